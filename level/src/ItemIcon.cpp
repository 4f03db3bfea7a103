/*
 * Shows one item's picture at a time and rebuilds it only when the label changes.
 */
#include "fr/ItemIcon.h"

#include "fr/Classes.h"

namespace fr {

FR_CLASS(item_icon_mc);

void item_icon_mc::showIcon(const std::string& label) {
    if (label == label_) return;
    if (icon_) removeChild(*icon_);
    icon_ = &addChild(Classes::make(label));
    label_ = label;
}

}  // namespace fr
