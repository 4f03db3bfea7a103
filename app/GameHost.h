#pragma once
// The game as playtests and tools drive it: start, restart, paths from the controller.
#include "fr/Game.h"
#include "fr/Playtest.h"

namespace fr {

class GameHost : public Playtest::Host {
public:
    GameHost(Runtime& runtime, GameOptions options);
    Runtime& runtime() override { return runtime_; }
    Clip& pathRoot() override;
    void restart() override;

private:
    Runtime& runtime_;
    GameOptions options_;
};

// Every layer's playtest commands.
void addGameCommands(Playtest& playtest);

// The runtime options of the app: the packaged assets, the game's font.
RuntimeOptions appRuntimeOptions(bool headless, const std::filesystem::path& storeFolder);

}  // namespace fr
