/*
 * Opens a close-up from a tap on a scene's hotspot and closes it by its own button, giving back a
 * hotspot that opening hid.
 */
#include "fr/CloseUp.h"

#include "fr/Buttons.h"

namespace fr {

void CloseUp::setup() {
    makeButton(clip("close_bt"), [this] { close(); });
}

void CloseUp::openedBy(Scene& scene, const std::string& hotspot, const std::string& closeUp, Opener opener,
                       std::function<void()> opened) {
    scene.onTapOf(hotspot, [&scene, hotspot, closeUp, opener, opened] {
        scene.playSound("click");
        auto& view = scene.get<CloseUp>(closeUp);
        if (opener == Opener::Hides) {
            view.hiddenOpener_ = &scene.child(hotspot);
            scene.hide(hotspot);
        }
        view.visible = true;
        if (opened) opened();
    });
}

void CloseUp::close() {
    visible = false;
    if (hiddenOpener_) hiddenOpener_->visible = true;
    // Cleared so that closing after a later opening that hides nothing leaves this hotspot alone.
    hiddenOpener_ = nullptr;
    playSound("click");
    closed();
}

}  // namespace fr
