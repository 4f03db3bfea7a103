/*
 * Shows a two-button dialog and opens the mail composer through SDL, and remembers the last mail
 * asked for. When headless it opens neither: the dialog's message is kept until answer() supplies
 * a button. Both ways of answering end in reply(), which posts the result instead of calling the
 * listeners at once.
 */
#include "fr/Platform.h"

#include <SDL.h>

#include "fr/Log.h"


namespace fr {

namespace {

// RFC 3986: everything outside the unreserved set (and `keep`) goes as %XX of its UTF-8 bytes.
std::string percentEncoded(const std::string& text, const std::string& keep = "") {
    static const char* const hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be signed, and a negative value would index `hex` out of range. The two
        // bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~' || keep.find(c) != std::string::npos;
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

std::string mailtoUrl(const std::string& address, const std::string& subject, const std::string& body) {
    // Only the address keeps its "@". An "&" in the subject turns into "%26", so it cannot start
    // another field.
    return "mailto:" + percentEncoded(address, "@") + "?subject=" + percentEncoded(subject) +
           "&body=" + percentEncoded(body);
}

NativeUtility::NativeUtility(Poster post, bool headless) : post_(std::move(post)), headless_(headless) {}

void NativeUtility::onStatus(StatusListener listener) { listeners_.push_back(std::move(listener)); }

void NativeUtility::showDialog(const std::string& title, const std::string& message, const std::string& yes,
                               const std::string& no) {
    if (headless_) {
        // A second dialog replaces the message of one still unanswered.
        openDialog_ = message;
        return;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, no.c_str()},
    };
    const SDL_MessageBoxData dialog = {SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(),
                                       static_cast<int>(SDL_arraysize(buttons)), buttons, nullptr};
    int button = -1;
    if (SDL_ShowMessageBox(&dialog, &button) != 0) {
        logError(std::string("could not show the dialog: ") + SDL_GetError());
        return;
    }
    // Closing the box without a button gives -1: no answer at all.
    if (button == 1 || button == 2) reply(button);
}

bool NativeUtility::answer(int button) {
    if (!openDialog_ || (button != 1 && button != 2)) return false;
    // Cleared before the reply, so one dialog takes one answer and a repeated call returns false.
    openDialog_.reset();
    reply(button);
    return true;
}

void NativeUtility::email(const std::string& address, const std::string& subject, const std::string& body) {
    lastMailAddress_ = address;
    lastMailUrl_ = mailtoUrl(address, subject, body);
    if (headless_) return;
#if SDL_VERSION_ATLEAST(2, 0, 14)
    // SDL_OpenURL came with SDL 2.0.14; with an older SDL the URL is only recorded.
    if (SDL_OpenURL(lastMailUrl_->c_str()) != 0) logError(std::string("could not open the mail composer: ") + SDL_GetError());
#endif
}

// The answer reaches the listeners on a later turn of the game's thread, as it would from the device.
void NativeUtility::reply(int button) {
    const std::string level = button == 1 ? "btn1" : "btn2";
    // The task owns a copy of the listeners, so it does not touch this object when it runs, and
    // listeners added later miss this answer.
    post_([listeners = listeners_, level] {
        for (const auto& listener : listeners) listener("AlertDialogFunction", level);
    });
}

}  // namespace fr
