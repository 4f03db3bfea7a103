#pragma once
// The game's shipped files, read through SDL_RWops by a path relative to the asset root.
// On Android the root is the package's own assets (the empty root); on the desktop it is
// a folder laid out the same way. Nothing here lists or tests a folder: an Android
// package has none, so the art is listed by an index made at build time.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fr/Files.h"

namespace fr {

class Assets {
public:
    // The roots, searched in order: a test may lay a folder of its own over the package.
    static void setRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();
    // Whether a root holds the asset as a plain file.
    static bool has(std::string_view relative);
    // Every byte of the asset from the first root holding anything at that path, when it
    // is a plain file of at most `limit` bytes (sizeLimit in Files.h). Else nullopt, and
    // in `why` the reason naming the file (or "missing" when no root has it). A path
    // that is absolute or climbs out of the root with ".." is no asset.
    static std::optional<std::string> read(std::string_view relative, std::size_t limit, std::string* why = nullptr);
    // Every byte of the file at `relative` in one root, as `read` takes it from there; the
    // empty root is the package.
    static FileRead readIn(const std::filesystem::path& root, std::string_view relative, std::size_t limit);
    // Why `relative` cannot name an asset, or empty when it can.
    static std::string outsideTheRoot(std::string_view relative);
};

// The list of the package's art files, made at build time: "art.index" at the asset
// root, one path relative to the root a line, sorted.
class AssetIndex {
public:
    static constexpr const char* kFile = "art.index";

    explicit AssetIndex(std::vector<std::string> files);
    // The index from the asset roots; an ArtError naming the file when none holds it or
    // it cannot be read, and naming the line of an entry that is no asset path.
    static AssetIndex read();

    const std::vector<std::string>& files() const { return files_; }
    // The files below a folder, in index order: under("art"), under("art/levels/level04").
    std::vector<std::string> under(std::string_view folder) const;
    // The art of one level, by level number 1 to 15.
    std::vector<std::string> level(int number) const;

private:
    std::vector<std::string> files_;
};

}  // namespace fr
