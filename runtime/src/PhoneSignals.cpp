#include "fr/PhoneSignals.h"

#include <atomic>
#include <mutex>

#if defined(__ANDROID__)
#include <jni.h>
#endif

namespace fr::phone {
namespace {

std::mutex guard;
Insets told;
std::atomic<bool> focus{true};

// Before SDL's events are started the push fails; the runtime reads what was told as it starts.
void wake() {
    SDL_Event e{};
    e.type = event();
    SDL_PushEvent(&e);
}

}  // namespace

void tellInsets(const Insets& insets) {
    {
        std::lock_guard lock(guard);
        told = insets;
    }
    wake();
}

void tellAudioFocus(bool held) {
    focus = held;
    wake();
}

Insets insets() {
    std::lock_guard lock(guard);
    return told;
}

bool audioFocus() { return focus; }

Uint32 event() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace fr::phone

#if defined(__ANDROID__)
// Called by FifteenRoomsActivity on the phone's UI thread. They live in this file, which
// the runtime always links, so that the linker keeps them in the game's library.
extern "C" {

JNIEXPORT void JNICALL Java_com_fifteenrooms_game_FifteenRoomsActivity_nativeSafeArea(JNIEnv*, jclass, jint left,
                                                                                        jint top, jint right,
                                                                                        jint bottom) {
    fr::phone::tellInsets({int(left), int(top), int(right), int(bottom)});
}

JNIEXPORT void JNICALL Java_com_fifteenrooms_game_FifteenRoomsActivity_nativeAudioFocus(JNIEnv*, jclass,
                                                                                         jboolean held) {
    fr::phone::tellAudioFocus(held == JNI_TRUE);
}

}
#endif
