/*
 * Splits a failed start into two reports: the technical detail goes to the log, while the player
 * sees only a short fixed notice.
 */
#include "StartFailure.h"

#include <SDL.h>

#include "fr/Log.h"

namespace fr {

StartNotice startFailureNotice(Language language) {
    if (language == Language::English) return {"Fifteen Rooms", "The game could not start. Please reinstall it and try again."};
    return {"十五间密室", "游戏无法启动，请重新安装后再试。"};
}

void tellStartFailure(const std::string& detail, bool screen, Language language) {
    logError(detail);
    if (!screen) return;
    const StartNotice notice = startFailureNotice(language);
    // With no parent window given, the box can appear even if the game's own window was never
    // made.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, notice.title.c_str(), notice.message.c_str(), nullptr) != 0)
        logError(std::string("the start's failure cannot be shown: ") + SDL_GetError());
}

}  // namespace fr
