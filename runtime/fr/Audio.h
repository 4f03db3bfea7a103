#pragma once
// Sound playback on SDL2_mixer: loaded sounds, playing-sound handles with their own
// volume, one global volume for the whole app, and an observer of every started sound.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_Thread;

namespace fr {

// One loaded sound asset, kept for the life of the app.
class Sound {
public:
    Sound(std::string asset, std::string label, Mix_Chunk* chunk, double seconds);
    // A long sound streamed from its Ogg Vorbis bytes as the mixer's music.
    Sound(std::string asset, std::string label, std::string bytes, double seconds);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& asset() const { return asset_; }
    // The name the game knows the sound by; reported to the observer.
    const std::string& label() const { return label_; }
    double seconds() const { return seconds_; }
    Mix_Chunk* chunk() const { return chunk_; }
    Mix_Music* music() const { return music_; }

private:
    std::string asset_;
    std::string label_;
    Mix_Chunk* chunk_;
    double seconds_;
    std::string bytes_;
    Mix_Music* music_ = nullptr;
};

struct SoundStart {
    std::string label;
    double volume;  // the handle's volume at start, 0 to 1
    int loops;      // extra repeats after the first play
};

class Audio;

// A sound asked to be loaded on the audio's loading thread. Wanted before the thread has
// come to it, it is loaded there and then; while the thread is at it, it is waited for.
// Either way it is loaded once, and kept by whoever holds it.
class SoundLoad {
public:
    // The loaded sound; throws std::runtime_error naming the asset when it cannot be loaded.
    std::shared_ptr<Sound> get();
    const std::string& asset() const { return asset_; }

private:
    friend class Audio;
    enum State { kQueued, kLoading, kDone };
    SoundLoad(Audio& audio, std::string asset, std::string label)
        : audio_(&audio), asset_(std::move(asset)), label_(std::move(label)) {}
    // Loads it unless another thread has started to; true when this call loaded it.
    bool loadUnlessTaken();

    Audio* audio_;  // null once the audio has ended with the load not started
    std::string asset_, label_;
    std::mutex m_;
    std::condition_variable done_;
    State state_ = kQueued;
    std::shared_ptr<Sound> sound_;
    std::string failed_;
};

// Handle of one playing sound. A default-made handle is a silent placeholder: it keeps
// a volume but plays nothing. A handle whose sound has ended keeps its volume too, and
// never touches the mixer channel that a newer sound may have taken over.
class SoundChannel {
public:
    SoundChannel() = default;
    void setVolume(double volume);
    double volume() const { return volume_; }
    bool playing() const;

private:
    friend class Audio;
    Audio* audio_ = nullptr;
    int channel_ = -1;
    unsigned long long serial_ = 0;
    double volume_ = 1.0;
};

class Audio {
public:
    // Opens the mixer on the current SDL audio driver (the dummy one when headless).
    // When no device can be opened, sounds still load, start and report, silently. A
    // folder given as a relative path is in the package, as a phone's "sounds" is.
    explicit Audio(std::vector<std::string> soundFolders);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Loads `<asset>.ogg` or `<asset>.wav` from the first sound folder that has it; throws
    // std::runtime_error naming the asset when none has.
    std::shared_ptr<Sound> load(const std::string& asset, const std::string& label);
    // The same on the loading thread, in the order asked, while the game goes on; a load
    // that fails is logged there, and its `get` throws.
    std::shared_ptr<SoundLoad> loadAhead(const std::string& asset, const std::string& label);

    // Starts a sound from its beginning; loops extra repeats (0 plays once).
    SoundChannel play(const Sound& sound, double volume, int loops = 0);

    // Silences every playing sound at once: the app ends.
    void stopAll();

    void setGlobalVolume(double volume);
    double globalVolume() const { return globalVolume_; }

    // Another app has the phone's audio focus: the music waits, paused where it was (and a
    // music started meanwhile waits from its start), until the focus is back. The effects
    // and the volumes are left as they are.
    void holdMusic(bool held);
    bool musicHeld() const { return musicHeld_; }

    using Observer = std::function<void(const SoundStart&)>;
    // Returns the observer's number, for removeObserver.
    int addObserver(Observer observer);
    void removeObserver(int id);

private:
    friend class SoundChannel;
    friend class SoundLoad;
    static int loadLoop(void* self);
    std::shared_ptr<Sound> loadNow(const std::string& asset, const std::string& label);
    // The handle's channel of the streamed music.
    static constexpr int kMusicChannel = -2;
    bool owns(int channel, unsigned long long serial) const;
    int freeChannel();
    void applyVolume(int channel, double volume);

    std::vector<std::string> folders_;
    bool open_ = false;
    double globalVolume_ = 1.0;
    bool musicHeld_ = false;
    unsigned long long nextSerial_ = 1;
    unsigned long long musicSerial_ = 0;
    double musicVolume_ = 1.0;
    std::vector<unsigned long long> channelSerial_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserver_ = 1;
    // One sound is decoded at a time, on whichever thread: the mixer's decoders share state.
    std::mutex decoding_;
    std::mutex queueLock_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<SoundLoad>> queue_;
    bool ending_ = false;
    SDL_Thread* loader_ = nullptr;  // an SDL thread: on a phone it may read the package
};

}  // namespace fr
