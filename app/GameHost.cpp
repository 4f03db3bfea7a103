/*
 * Ties the game to the scripts and tools that drive it: clip paths start at the controller, a
 * restart reuses the running runtime, and every layer's commands are registered in one call.
 */
#include "GameHost.h"

#include "BuildSettings.h"
#include "fr/HintCommands.h"
#include "fr/LevelCommands.h"
#include "fr/MenuCommands.h"
#include "fr/ShellCommands.h"
#include "fr/main.h"

namespace fr {

GameHost::GameHost(Runtime& runtime, GameOptions options) : runtime_(runtime), options_(options) {}

Clip& GameHost::pathRoot() {
    if (!main::inst) throw std::runtime_error("the controller is not on the screen");
    return *main::inst;
}

// Only the game is replaced: the runtime and its store folder stay, and the options are those
// given at construction.
void GameHost::restart() {
    stopGame(runtime_);
    startGame(runtime_, options_);
}

void addGameCommands(Playtest& playtest) {
    addShellCommands(playtest);
    addLevelCommands(playtest);
    addHintCommands(playtest);
    addMenuCommands(playtest);
}

RuntimeOptions appRuntimeOptions(bool headless, const std::filesystem::path& storeFolder) {
    RuntimeOptions o;
    o.headless = headless;
    o.assets = {build::assetRoot};
    o.fullScreen = build::phone;
    o.phoneSignals = build::phone;
    o.font = build::font;
    o.storeFolder = storeFolder;
    return o;
}

}  // namespace fr
