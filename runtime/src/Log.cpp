#include "fr/Log.h"

#include <cstdio>

#include <SDL_log.h>

namespace fr {

#ifdef __ANDROID__
// SDL's own output is the phone's log.
void useThePlatformLog() {}
#else
void useThePlatformLog() {
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) {
        std::fprintf(stderr, "fifteen-rooms: %s\n", message);
    }, nullptr);
}
#endif

void logError(const std::string& message) { SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str()); }

}  // namespace fr
