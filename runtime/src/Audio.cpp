#include "fr/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <stdexcept>

#include "fr/Assets.h"
#include "fr/Files.h"
#include "fr/Log.h"

namespace fr {
namespace {

// Enough for every effect of a busy scene plus the music; more are added when all are taken.
constexpr int firstChannelCount = 32;

double clampVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0.0;
}

int mixLevel(double volume) {
    return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

double secondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return frameBytes > 0 && frequency > 0 ? double(bytes) / frameBytes / frequency : 0.0;
}

// Without a device the samples are kept as the file holds them, so the sound still has its
// length and the game can go on as if it played.
Mix_Chunk* loadUnconverted(SDL_RWops* file, double& seconds) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &samples, &bytes)) {
        return nullptr;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_FreeWAV(samples);
        return nullptr;
    }
    *chunk = Mix_Chunk{1, samples, bytes, MIX_MAX_VOLUME};
    seconds = secondsOf(bytes, spec.freq, spec.format, spec.channels);
    return chunk;
}

// Ogg Vorbis at least this long plays as the mixer's one streamed music: decoding it
// whole would hold up the start.
constexpr double kStreamedSeconds = 10;

// The length of an Ogg Vorbis stream without decoding it: the last page's sample count
// over the rate in the stream's first header; negative when the bytes are no such stream.
double oggSeconds(const std::string& bytes) {
    auto le = [&](size_t at, int n) {
        std::uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + size_t(i)]);
        return v;
    };
    const size_t id = bytes.find("\x01vorbis"), last = bytes.rfind("OggS");
    if (id == std::string::npos || last == std::string::npos || id + 16 > bytes.size() || last + 14 > bytes.size()) return -1;
    const std::uint64_t rate = le(id + 12, 4), samples = le(last + 6, 8);
    return rate > 0 ? double(samples) / double(rate) : -1;
}

std::uint32_t le32(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + size_t(i)]);
    return v;
}

// How a sound file ends before its own headers say it does, or empty when it is whole.
// SDL and the mixer play what there is of a cut file without a word.
std::string cutShort(const std::string& bytes, bool ogg) {
    if (ogg) {
        // Page by page: each page's header gives its length, and the last page is marked.
        size_t at = 0;
        bool last = false;
        while (at < bytes.size()) {
            if (bytes.compare(at, 4, "OggS") != 0 || at + 27 > bytes.size()) return "a page breaks off at byte " + std::to_string(at);
            const size_t segments = static_cast<unsigned char>(bytes[at + 26]);
            if (at + 27 + segments > bytes.size()) return "a page breaks off at byte " + std::to_string(at);
            size_t length = 27 + segments;
            for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(bytes[at + 27 + i]);
            if (at + length > bytes.size())
                return "its last page needs " + std::to_string(at + length) + " bytes, the file holds " + std::to_string(bytes.size());
            last = (static_cast<unsigned char>(bytes[at + 5]) & 4) != 0;
            at += length;
        }
        return last ? "" : "it stops before the page that ends its stream";
    }
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return "";
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = le32(bytes, at + 4);
        if (bytes.compare(at, 4, "data") == 0) {
            const size_t held = bytes.size() - at - 8;
            return held < size ? "its header says " + std::to_string(size) + " bytes of samples, the file holds " +
                                     std::to_string(held)
                               : "";
        }
        at += 8 + size + (size & 1);
    }
    return "";
}

// A silent chunk of no samples: what a sound is without a device, or when it streams.
Mix_Chunk* silentChunk() {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (chunk) *chunk = Mix_Chunk{1, nullptr, 0, MIX_MAX_VOLUME};
    return chunk;
}

Mix_Chunk* loadForMixer(SDL_RWops* file, double& seconds) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (chunk && Mix_QuerySpec(&frequency, &format, &channels)) {
        seconds = secondsOf(chunk->alen, frequency, format, channels);
    }
    return chunk;
}

// A sound folder given as a relative path is the package's own ("sounds" of the empty
// root on a phone), read through SDL as the art is; any other is a folder on the disk.
FileRead readSound(const std::string& path) {
    if (std::filesystem::path(path).is_relative()) return Assets::readIn("", path, sizeLimit::kSound);
    return readFileWithin(path, sizeLimit::kSound);
}

}  // namespace

Sound::Sound(std::string asset, std::string label, Mix_Chunk* chunk, double seconds)
    : asset_(std::move(asset)), label_(std::move(label)), chunk_(chunk), seconds_(seconds) {}

Sound::Sound(std::string asset, std::string label, std::string bytes, double seconds)
    : asset_(std::move(asset)), label_(std::move(label)), chunk_(silentChunk()), seconds_(seconds), bytes_(std::move(bytes)) {
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
}

Sound::~Sound() {
    if (music_) Mix_FreeMusic(music_);
    Mix_FreeChunk(chunk_);
}

void SoundChannel::setVolume(double volume) {
    volume_ = clampVolume(volume);
    if (playing()) {
        audio_->applyVolume(channel_, volume_);
    }
}

bool SoundChannel::playing() const {
    return audio_ && audio_->owns(channel_, serial_);
}

Audio::Audio(std::vector<std::string> soundFolders) : folders_(std::move(soundFolders)) {
    // The game's sounds are made at 22050 Hz: mixing at their rate loads them without
    // resampling (the music alone took a quarter of a second to resample at 44100 Hz).
    open_ = Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) {
        SDL_Log("No sound device, the game plays silently: %s", Mix_GetError());
        return;
    }
    channelSerial_.assign(Mix_AllocateChannels(firstChannelCount), 0);
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

Audio::~Audio() {
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        ending_ = true;
    }
    queued_.notify_all();
    // The sound being loaded is finished; those not started stay unloaded.
    if (loader_) SDL_WaitThread(loader_, nullptr);
    for (auto& load : queue_) {
        std::lock_guard<std::mutex> lock(load->m_);
        load->audio_ = nullptr;
    }
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
}

std::shared_ptr<Sound> Audio::load(const std::string& asset, const std::string& label) {
    std::lock_guard<std::mutex> lock(decoding_);
    return loadNow(asset, label);
}

std::shared_ptr<SoundLoad> Audio::loadAhead(const std::string& asset, const std::string& label) {
    std::shared_ptr<SoundLoad> load(new SoundLoad(*this, asset, label));
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        queue_.push_back(load);
        // Without a thread each sound is loaded when it is first wanted.
        if (!loader_) loader_ = SDL_CreateThread(loadLoop, "sounds", this);
    }
    queued_.notify_one();
    return load;
}

int Audio::loadLoop(void* self) {
    auto& audio = *static_cast<Audio*>(self);
    for (;;) {
        std::shared_ptr<SoundLoad> load;
        {
            std::unique_lock<std::mutex> lock(audio.queueLock_);
            audio.queued_.wait(lock, [&] { return audio.ending_ || !audio.queue_.empty(); });
            if (audio.ending_) return 0;
            load = std::move(audio.queue_.front());
            audio.queue_.pop_front();
        }
        // Nobody may ask for this sound for a long time: its fault is told now.
        if (load->loadUnlessTaken() && !load->failed_.empty()) logError(load->failed_);
    }
}

bool SoundLoad::loadUnlessTaken() {
    {
        std::lock_guard<std::mutex> lock(m_);
        if (state_ != kQueued || !audio_) return false;
        state_ = kLoading;
    }
    std::shared_ptr<Sound> sound;
    std::string failed;
    try {
        sound = audio_->load(asset_, label_);
    } catch (const std::exception& e) {
        failed = e.what();
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        sound_ = std::move(sound);
        failed_ = std::move(failed);
        state_ = kDone;
    }
    done_.notify_all();
    return true;
}

std::shared_ptr<Sound> SoundLoad::get() {
    loadUnlessTaken();
    std::unique_lock<std::mutex> lock(m_);
    if (state_ == kQueued) throw std::runtime_error("sound asset " + asset_ + " was not loaded before the audio ended");
    done_.wait(lock, [&] { return state_ == kDone; });
    if (!failed_.empty()) throw std::runtime_error(failed_);
    return sound_;
}

std::shared_ptr<Sound> Audio::loadNow(const std::string& asset, const std::string& label) {
    for (const std::string& folder : folders_) {
        // Long sounds ship as Ogg Vorbis, short ones as WAV.
        bool ogg = true;
        std::string path = folder + "/" + asset + ".ogg";
        FileRead read = readSound(path);
        if (read.missing()) {
            ogg = false;
            path = folder + "/" + asset + ".wav";
            read = readSound(path);
        }
        if (read.missing()) {
            continue;
        }
        if (!read.bytes) throw std::runtime_error("sound asset " + asset + " cannot be read from " + path + ": " + read.why);
        std::string& bytes = *read.bytes;
        if (const std::string cut = cutShort(bytes, ogg); !cut.empty())
            logError("the sound " + asset + " (" + path + ") is cut short: " + cut);
        double seconds = 0;
        SDL_RWops* file = nullptr;
        if (ogg) {
            seconds = oggSeconds(bytes);
            if (seconds < 0) throw std::runtime_error("sound asset " + asset + " in " + path + " is not Ogg Vorbis");
            if (open_ && seconds >= kStreamedSeconds) {
                auto sound = std::make_shared<Sound>(asset, label, std::move(bytes), seconds);
                if (!sound->music()) throw std::runtime_error("sound asset " + asset + " cannot be read from " + path + ": " + Mix_GetError());
                return sound;
            }
            file = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
            Mix_Chunk* chunk = open_ ? loadForMixer(file, seconds) : silentChunk();
            if (!chunk) throw std::runtime_error("sound asset " + asset + " cannot be read from " + path + ": " + SDL_GetError());
            return std::make_shared<Sound>(asset, label, chunk, seconds);
        }
        file = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Chunk* chunk = open_ ? loadForMixer(file, seconds) : loadUnconverted(file, seconds);
        if (!chunk) {
            throw std::runtime_error("sound asset " + asset + " cannot be read from " + path + ": " +
                                     SDL_GetError());
        }
        return std::make_shared<Sound>(asset, label, chunk, seconds);
    }
    std::string searched;
    for (const std::string& folder : folders_) {
        searched += (searched.empty() ? "" : ", ") + folder;
    }
    throw std::runtime_error("sound asset " + asset + " is in none of the sound folders (" + searched + ")");
}

SoundChannel Audio::play(const Sound& sound, double volume, int loops) {
    SoundChannel handle;
    handle.audio_ = this;
    handle.volume_ = clampVolume(volume);
    loops = std::max(loops, 0);
    const int channel = !open_ ? -1 : sound.music() ? kMusicChannel : freeChannel();
    if (channel == kMusicChannel) {
        musicVolume_ = handle.volume_;
        applyVolume(kMusicChannel, handle.volume_);
        // The music's count is of plays, not of repeats.
        if (Mix_PlayMusic(sound.music(), loops + 1) == 0) {
            if (musicHeld_) Mix_PauseMusic();
            handle.channel_ = kMusicChannel;
            handle.serial_ = nextSerial_++;
            musicSerial_ = handle.serial_;
        } else {
            SDL_Log("Music %s did not start: %s", sound.asset().c_str(), Mix_GetError());
        }
    } else if (channel >= 0) {
        // The volume goes on before the start, so not one sample plays at the channel's old volume.
        applyVolume(channel, handle.volume_);
        if (Mix_PlayChannel(channel, sound.chunk(), loops) == channel) {
            handle.channel_ = channel;
            handle.serial_ = nextSerial_++;
            channelSerial_[channel] = handle.serial_;
        } else {
            SDL_Log("Sound %s did not start: %s", sound.asset().c_str(), Mix_GetError());
        }
    }
    const SoundStart start{sound.label(), handle.volume_, loops};
    auto observers = observers_;
    for (const auto& [id, observer] : observers) {
        observer(start);
    }
    return handle;
}

void Audio::stopAll() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    musicSerial_ = 0;
    std::fill(channelSerial_.begin(), channelSerial_.end(), 0);
}

void Audio::setGlobalVolume(double volume) {
    globalVolume_ = clampVolume(volume);
    if (open_) {
        Mix_MasterVolume(mixLevel(globalVolume_));
        // The master volume leaves the streamed music alone.
        Mix_VolumeMusic(mixLevel(musicVolume_ * globalVolume_));
    }
}

void Audio::holdMusic(bool held) {
    musicHeld_ = held;
    if (!open_) return;
    if (held) Mix_PauseMusic();
    else Mix_ResumeMusic();
}

int Audio::addObserver(Observer observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void Audio::removeObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

bool Audio::owns(int channel, unsigned long long serial) const {
    if (channel == kMusicChannel) return open_ && serial == musicSerial_ && Mix_PlayingMusic();
    return open_ && channel >= 0 && channel < int(channelSerial_.size()) && channelSerial_[channel] == serial &&
           Mix_Playing(channel);
}

int Audio::freeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
        return channel;
    }
    const int taken = int(channelSerial_.size());
    channelSerial_.resize(std::max(taken, Mix_AllocateChannels(taken * 2)), 0);
    return int(channelSerial_.size()) > taken ? taken : -1;
}

void Audio::applyVolume(int channel, double volume) {
    if (channel != kMusicChannel) {
        Mix_Volume(channel, mixLevel(volume));
        return;
    }
    musicVolume_ = volume;
    Mix_VolumeMusic(mixLevel(volume * globalVolume_));
}

}  // namespace fr
