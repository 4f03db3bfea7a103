/*
 * Finds and reads assets by relative path under an ordered list of roots, and loads the index that
 * names the art files. Assets::read and Assets::has first refuse a path that would leave the root,
 * then try the roots in order; only a root where the file is missing passes the question to the
 * next. An empty root is read through SDL, the others through the file system. AssetIndex::read
 * goes through the same list, so setRoots has to be called before it.
 */
#include "fr/Assets.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <cstdio>

#include "fr/Art.h"
#include "fr/Files.h"
#include "fr/Log.h"

namespace fr {
namespace {
std::vector<std::filesystem::path>& rootList() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}

// The empty root is the phone's package, reached only through SDL: no pipe or device
// can stand there, but the size still is bounded.
FileRead readPackaged(const std::string& relative, std::size_t limit) {
    FileRead out;
    SDL_RWops* in = SDL_RWFromFile(relative.c_str(), "rb");
    if (!in) {
        out.why = "missing";
        return out;
    }
    std::string bytes;
    char chunk[16384];
    for (std::size_t got; (got = SDL_RWread(in, chunk, 1, sizeof chunk)) > 0;) {
        bytes.append(chunk, got);
        // Tested after each chunk, so no more than the limit and one chunk are ever held. A file
        // of exactly the limit passes.
        if (bytes.size() > limit) {
            out.why = "it is larger than " + sizeText(limit);
            break;
        }
    }
    SDL_RWclose(in);
    // The bytes are handed over only when no reason was set, so a file cut off at the limit is not
    // mistaken for a whole one.
    if (out.why.empty()) out.bytes = std::move(bytes);
    return out;
}

FileRead readFrom(const std::filesystem::path& root, std::string_view relative, std::size_t limit) {
    if (root.empty()) return readPackaged(std::string(relative), limit);
    return readFileWithin(root / relative, limit);
}
}  // namespace

// Asks the given root alone, whether or not it is in the list.
FileRead Assets::readIn(const std::filesystem::path& root, std::string_view relative, std::size_t limit) {
    return readFrom(root, relative, limit);
}

void Assets::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Assets::roots() { return rootList(); }

// Empty when the path may be used, otherwise the reason, worded to follow a colon in the callers'
// messages.
std::string Assets::outsideTheRoot(std::string_view relative) {
    const std::filesystem::path path(relative);
    if (relative.empty()) return "it names no file";
    // c_str() would end at the NUL, and the file opened would not be the one named.
    if (relative.find('\0') != std::string_view::npos) return "it holds a NUL byte";
    // The leading slash is tested as well, since on Windows "/x" does not count as absolute.
    if (path.is_absolute() || relative.front() == '/') return "it is an absolute path";
    // Compares whole parts: "a/../b" is refused, "a..b" is not.
    for (auto& part : path)
        if (part == "..") return "it climbs out of the asset folder";
    return "";
}

bool Assets::has(std::string_view relative) {
    if (!outsideTheRoot(relative).empty()) return false;
    std::string why;
    for (auto& r : rootList()) {
        if (r.empty()) {
            SDL_RWops* in = SDL_RWFromFile(std::string(relative).c_str(), "rb");
            if (in) SDL_RWclose(in);
            if (in) return true;
            continue;
        }
        if (isPlainFile(r / relative, why)) return true;
        // As in read(), anything but a missing file ends the search.
        if (why != "missing") return false;
    }
    return false;
}

std::optional<std::string> Assets::read(std::string_view relative, std::size_t limit, std::string* why) {
    if (const std::string outside = outsideTheRoot(relative); !outside.empty()) {
        if (why) *why = "\"" + readable(relative) + "\" is no asset: " + outside;
        return std::nullopt;
    }
    for (auto& r : rootList()) {
        FileRead got = readFrom(r, relative, limit);
        // The first root that has the file wins, so earlier roots override later ones.
        if (got.bytes) return std::move(got.bytes);
        // A root that has something there, but no asset, answers for the others.
        if (!got.missing()) {
            if (why) *why = (r / relative).string() + ": " + got.why;
            return std::nullopt;
        }
    }
    if (why) *why = "missing";
    return std::nullopt;
}

AssetIndex::AssetIndex(std::vector<std::string> files) : files_(std::move(files)) {}

AssetIndex AssetIndex::read() {
    std::string why;
    auto text = Assets::read(kFile, sizeLimit::kIndex, &why);
    // Assets::read gives exactly this word when every root lacks the file, and other reasons are
    // longer, so the two must be changed together.
    if (!text && why == "missing") {
        std::string searched;
        for (auto& r : Assets::roots()) searched += (searched.empty() ? "" : ", ") + (r / kFile).string();
        throw ArtError(std::string("the art index ") + kFile + " is missing (looked for " + searched + ")");
    }
    if (!text) throw ArtError("the art index " + why);
    std::vector<std::string> files;
    std::size_t number = 0;
    // Takes LF or CRLF and a last line without an end. Blank lines are skipped but counted, so the
    // number in the error matches the file. One refused entry stops the whole index.
    for (std::size_t start = 0; start < text->size();) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (const std::string outside = Assets::outsideTheRoot(line); !outside.empty())
            throw ArtError(std::string(kFile) + ":" + std::to_string(number) + ": the entry \"" + readable(line) +
                           "\" is refused: " + outside);
        files.push_back(line);
    }
    return AssetIndex(std::move(files));
}

std::vector<std::string> AssetIndex::under(std::string_view folder) const {
    std::string prefix(folder);
    // The closing slash keeps "art/a" from matching "art/ab/x". An empty folder matches every
    // file.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    std::copy_if(files_.begin(), files_.end(), std::back_inserter(out),
                 [&](const std::string& f) { return f.compare(0, prefix.size(), prefix) == 0; });
    return out;
}

std::vector<std::string> AssetIndex::level(int number) const {
    char folder[32];
    // Pads to two digits: 3 gives level03, 12 gives level12.
    std::snprintf(folder, sizeof folder, "art/levels/level%02d", number);
    return under(folder);
}

}  // namespace fr
