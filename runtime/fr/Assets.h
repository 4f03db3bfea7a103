#pragma once
// Where assets are found: the build's generated assets first, then the shipped ones.
#include <filesystem>
#include <optional>
#include <vector>

namespace fr {

class Assets {
public:
    static void setRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();
    // The first root holding the relative path.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& relative);
};

}  // namespace fr
