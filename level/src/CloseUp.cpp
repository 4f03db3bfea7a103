/*
 * Opening and closing only toggle `visible`, so the pieces inside keep their state between visits.
 * The tap handler notes in the close-up which hotspot it hid, and close() uses that note to bring
 * it back.
 */
#include "fr/CloseUp.h"

#include "fr/Buttons.h"

namespace fr {

void CloseUp::setup() {
    Clip& closeButton = clip("close_bt");
    makeButton(closeButton);
    closeButton.onTap([this] { close(); });
}

void CloseUp::openedBy(Scene& scene, const std::string& hotspot, const std::string& closeUp, Opener opener) {
    scene.onTapOf(hotspot, [&scene, hotspot, closeUp, opener] {
        scene.playSound("click");
        auto& view = scene.get<CloseUp>(closeUp);
        if (opener == Opener::Hides) {
            view.hiddenOpener_ = &scene.child(hotspot);
            scene.hide(hotspot);
        }
        view.visible = true;
    });
}

void CloseUp::close() {
    visible = false;
    if (hiddenOpener_) hiddenOpener_->visible = true;
    hiddenOpener_ = nullptr;
    playSound("click");
    // Runs last, so an override finds the opener already back and can still hide it.
    closed();
}

}  // namespace fr
