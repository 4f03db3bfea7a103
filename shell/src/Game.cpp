#include "fr/Game.h"

#include "fr/ArtCheck.h"
#include "fr/Classes.h"
#include "fr/SdkManager.h"
#include "fr/main.h"

namespace fr {

void startGame(Runtime& runtime, const GameOptions& options) {
    main::launchLanguage = options.language;
    // Art a class looks up and lacks is found now, not when its window first opens; the
    // levels' art is held to its classes by the art checker, and read when a level starts.
    if (auto faults = checkClasses(runtime.art()); !faults.empty()) throw ArtError(faults.front().message());
    auto& root = runtime.stage().root().addChild(Classes::make("GameRoot"));
    root.play();
    runtime.stage().settle();
    // The root plays on to its third frame, where it stops and the controller starts.
    for (int frame = 1; frame < root.totalFrames() && root.isPlaying(); ++frame) runtime.stage().advanceFrames(1);
    if (!main::inst) throw ArtError("the art of GameRoot places no controller \"main\"");
}

void stopGame(Runtime& runtime) {
    runtime.stage().reset();
    runtime.audio().stopAll();
    runtime.audio().setGlobalVolume(1);
    SdkManager::reset();
}

}  // namespace fr
