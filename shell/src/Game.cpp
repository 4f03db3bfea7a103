#include "fr/Game.h"

#include "fr/Classes.h"
#include "fr/SdkManager.h"
#include "fr/main.h"

namespace fr {
namespace {
GameOptions launched{2};
}

const GameOptions& gameOptions() { return launched; }

void startGame(Runtime& runtime, const GameOptions& options) {
    launched = options;
    auto& root = runtime.stage().root().addChild(Classes::make("GameRoot"));
    root.play();
    runtime.stage().settle();
    // The root plays on to its third frame, where the controller is placed.
    while (!main::inst && root.isPlaying()) runtime.stage().advanceFrames(1);
}

void stopGame(Runtime& runtime) {
    runtime.stage().reset();
    runtime.audio().stopAll();
    runtime.audio().setGlobalVolume(1);
    SdkManager::reset();
}

}  // namespace fr
