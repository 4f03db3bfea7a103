#pragma once
// The moment of escape: "Room N escaped!" laid over the first second of the next level,
// fading out, taking no taps.
#include "fr/Clip.h"
#include "fr/Rules.h"

namespace fr {

class EscapeBanner : public Clip {
public:
    static constexpr int kFrames = 30;      // one second on the stage clock
    static constexpr int kFadeFrames = 12;  // the last part of it fades
    // Lays the banner of the level number just escaped over the level that follows.
    static void lay(Clip& level, int escaped, Language language);
    // "第 N 间密室，逃脱！" or "Room N escaped!".
    static std::string line(int escaped, Language language);
    void setup() override;

private:
    int shown_ = 0;
    int tick_ = 0;
};

}  // namespace fr
