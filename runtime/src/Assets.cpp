/*
 * Finds assets by trying the root folders in order, so a file in an earlier root hides its
 * namesake in a later one. Reads go through open, and the art index is itself read as an asset,
 * then filtered by folder. The roots are shared by the whole program and must be set before the
 * first lookup.
 */
#include "fr/Assets.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "fr/Art.h"

namespace fr {
namespace {
std::vector<std::filesystem::path>& rootList() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}

// A folder opens too on the desktop, then fails its first read: it is no asset.
SDL_RWops* openFile(const std::filesystem::path& path) {
    SDL_RWops* in = SDL_RWFromFile(path.string().c_str(), "rb");
    // An empty file is returned as it is, since the one-byte trial below would take it for a
    // folder.
    if (!in || SDL_RWsize(in) == 0) return in;
    char first;
    // The trial read moved the position, so it goes back to the start for the caller.
    if (SDL_RWread(in, &first, 1, 1) == 1 && SDL_RWseek(in, 0, RW_SEEK_SET) == 0) return in;
    SDL_RWclose(in);
    return nullptr;
}

// Every byte, read in chunks; the size only checks that nothing was cut short.
std::optional<std::string> readAll(SDL_RWops* in) {
    const Sint64 size = SDL_RWsize(in);
    std::string bytes;
    char chunk[4096];
    for (std::size_t got; (got = SDL_RWread(in, chunk, 1, sizeof chunk)) > 0;) bytes.append(chunk, got);
    SDL_RWclose(in);
    // A read of 0 means the end or an error alike, and the size tells them apart. A negative size
    // is unknown and skips the test. The handle is closed either way.
    if (size >= 0 && static_cast<Sint64>(bytes.size()) != size) return std::nullopt;
    return bytes;
}
}  // namespace

void Assets::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Assets::roots() { return rootList(); }

// The caller owns the handle and must close it.
SDL_RWops* Assets::open(std::string_view relative) {
    for (auto& r : rootList())
        if (SDL_RWops* in = openFile(r / relative)) return in;
    return nullptr;
}

bool Assets::has(std::string_view relative) {
    SDL_RWops* in = open(relative);
    if (in) SDL_RWclose(in);
    return in != nullptr;
}

std::optional<std::string> Assets::read(std::string_view relative) {
    SDL_RWops* in = open(relative);
    return in ? readAll(in) : std::nullopt;
}

AssetIndex::AssetIndex(std::vector<std::string> files) : files_(std::move(files)) {}

AssetIndex AssetIndex::read() {
    auto text = Assets::read(kFile);
    if (!text) {
        std::string searched;
        for (auto& r : Assets::roots()) searched += (searched.empty() ? "" : ", ") + (r / kFile).string();
        throw ArtError(std::string("the art index ") + kFile + " is missing (looked for " + searched + ")");
    }
    std::vector<std::string> files;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // Lines ended by CR LF keep the CR after getline; it goes first, so that a blank line
        // counts as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) files.push_back(line);
    }
    return AssetIndex(std::move(files));
}

std::vector<std::string> AssetIndex::under(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps "level01" from matching "level010/"; an empty folder matches all files.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    std::copy_if(files_.begin(), files_.end(), std::back_inserter(out),
                 [&](const std::string& f) { return f.compare(0, prefix.size(), prefix) == 0; });
    return out;
}

std::vector<std::string> AssetIndex::level(int number) const {
    char folder[32];
    std::snprintf(folder, sizeof folder, "art/levels/level%02d", number);
    return under(folder);
}

}  // namespace fr
