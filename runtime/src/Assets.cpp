#include "fr/Assets.h"

namespace fr {
namespace {
std::vector<std::filesystem::path>& rootList() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}
}  // namespace

void Assets::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Assets::roots() { return rootList(); }

std::optional<std::filesystem::path> Assets::find(const std::filesystem::path& relative) {
    std::error_code ec;
    for (auto& r : rootList())
        if (std::filesystem::is_regular_file(r / relative, ec)) return r / relative;
    return std::nullopt;
}

}  // namespace fr
