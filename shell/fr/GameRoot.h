#pragma once
// The outermost clip of the game: exact-fit scaling, the sound bank, the two volumes.
#include <map>
#include <memory>
#include <string>

#include "fr/Audio.h"
#include "fr/Clip.h"

namespace fr {

class GameRoot : public Clip {
public:
    GameRoot();
    ~GameRoot() override;
    // The root of the running game; scenes and puzzle clips play their sounds here.
    static GameRoot& get();

    void playSound(const std::string& name);
    void setSnd(const std::string& kind, double volume);

    int soundVolume = 1;
    int musicVolume = 1;
    SoundChannel channel;   // the music, once started
    SoundChannel channel2;  // the newest effect
    const Sound* current_snd = nullptr;
    double volume = 1;      // the root clip's own volume, which sounds start with

    // The sound bank's names and their assets.
    static const std::map<std::string, std::string>& soundTable();

private:
    void buildSoundBank();
    std::map<std::string, std::shared_ptr<SoundLoad>> bank_;
};

}  // namespace fr
