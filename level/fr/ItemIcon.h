#pragma once
// The icon clip of an inventory slot: it shows the icon labelled "l<level>_<item>",
// the art symbol of that name in the level's own folder.
#include <string>

#include "fr/Clip.h"

namespace fr {

class item_icon_mc : public Clip {
public:
    static std::string label(int levelIndex, int item) {
        return "l" + std::to_string(levelIndex + 1) + "_" + std::to_string(item);
    }
    void showIcon(const std::string& label);
    const std::string& shownLabel() const { return label_; }

private:
    std::string label_;
    Clip* icon_ = nullptr;
};

}  // namespace fr
