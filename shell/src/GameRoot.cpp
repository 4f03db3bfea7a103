#include "fr/GameRoot.h"

#include <stdexcept>

#include "fr/Art.h"
#include "fr/Classes.h"
#include "fr/Runtime.h"

namespace fr {
namespace {
GameRoot* running = nullptr;
constexpr const char* music = "music";
}  // namespace

FR_CLASS(GameRoot);

GameRoot::GameRoot() {
    // Exact fit: the canvas stretches the 960 x 540 stage to the screen with independent
    // horizontal and vertical factors, so there is nothing to set here.
    running = this;
    addFrameScript(2, [this] { buildSoundBank(); });
    addFrameScript(3, [this] { stop(); });
}

GameRoot::~GameRoot() {
    if (running == this) running = nullptr;
}

GameRoot& GameRoot::get() {
    if (!running) throw std::logic_error("the game's root clip is not on the stage");
    return *running;
}

const std::map<std::string, std::string>& GameRoot::soundTable() {
    static const std::map<std::string, std::string> table{
        {"click", "s_click"},
        {"take", "s_take"},
        {"place", "s_place"},
        {"win", "s_win"},
        {"ok", "s_ok"},
        {"music", "s_music"},
        {"wooden_door", "s_wooden_door"},
        {"take_some_items", "s_take_some_items"},
        {"stone_efx", "s_stone_efx_puzzles"},
        {"stone_door", "s_stone_door"},
        {"metal_knife", "s_metal_knife_some_metal"},
        {"open_chest", "s_open_chest"},
        {"stone_broken", "s_stone_broken"},
        {"open_door", "s_open_door"},
        {"screwdriver", "s_screwdriver_some_action"},
        {"level_switch", "s_lever_switch"},
        {"click_puzzle_btn", "s_click_puzzle_btn"},
        {"click_btn_01", "s_click_btn_01"},
        {"click_btn_morze", "s_click_btn_morze"},
        {"find", "s_shade"},
        {"boom", "s_explosion"},
    };
    return table;
}

void GameRoot::buildSoundBank() {
    // Until the first music and effect start, the volume toggle works on these.
    channel = SoundChannel();
    channel.setVolume(volume);
    channel2 = SoundChannel();
    channel2.setVolume(volume);
    // Loaded on the audio's own thread while the title is drawn, the title's music first:
    // a sound wanted before its turn is loaded when it is wanted.
    Audio& audio = Runtime::get().audio();
    bank_[music] = audio.loadAhead(soundTable().at(music), music);
    for (const auto& [name, asset] : soundTable())
        if (name != music) bank_[name] = audio.loadAhead(asset, name);
    soundVolume = 1;
    musicVolume = 1;
}

void GameRoot::playSound(const std::string& name) {
    // A name the table lacks is a slip in the code, not a quiet sound.
    if (!soundTable().count(name)) throw ArtError("there is no sound named \"" + name + "\"");
    const auto found = bank_.find(name);
    if (found == bank_.end()) return;
    std::shared_ptr<Sound> loaded;
    try {
        loaded = found->second->get();
    } catch (const std::runtime_error& e) {
        // The sounds are part of the game's files, like its art.
        throw ArtError(e.what());
    }
    const Sound& sound = *loaded;
    Audio& audio = Runtime::get().audio();
    if (name == music) {
        // Started once; a second request never restarts or doubles it.
        if (current_snd == &sound) return;
        current_snd = &sound;
        channel = audio.play(sound, volume, 999);
        return;
    }
    channel2 = audio.play(sound, volume);
}

void GameRoot::setSnd(const std::string& kind, double value) {
    const int whole = static_cast<int>(value);
    if (kind == "sound") soundVolume = whole;
    if (kind == "music") musicVolume = whole;
    channel2.setVolume(soundVolume);
    volume = soundVolume;
    channel.setVolume(musicVolume);
}

}  // namespace fr
