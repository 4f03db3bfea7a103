/*
 * Keeps a JSON object in memory and in a file that should stay whole through a crash or power cut.
 * The constructor loads the record, moving a file it cannot accept out of the way; get and set
 * touch only the copy in memory until flush is called. flush writes a synced temporary, renames it
 * over the record and syncs the folder, in that order, so the file name leads to either the old
 * contents or the new.
 */
#include "fr/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "fr/Log.h"

namespace fr {

namespace fs = std::filesystem;

namespace {

// The temporary sits in the record's own folder because rename cannot cross file systems.
fs::path temporaryOf(const fs::path& file) { return fs::path(file).concat(".tmp"); }

// Far more than any record the game writes; a file larger than this is not one of them.
constexpr std::size_t kLargestFile = 64 * 1024;
// Deeper than any record nests its values, shallow enough for the JSON library's
// recursive copies and writes.
constexpr int kDeepest = 16;

// The file's bytes, at most kLargestFile of them; the reason when it cannot be read so.
std::optional<std::string> readBytes(const fs::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the same file that is then read,
    // whatever happens to the name meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "it is not a file";
    } else {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                why = std::strerror(errno);
                break;
            }
            if (got == 0) break;
            bytes.append(chunk, std::size_t(got));
            // Tested after each chunk, so an oversized file is given up at most one chunk past the
            // limit: 65536 bytes pass, 65537 do not.
            if (bytes.size() > kLargestFile) {
                why = "it is larger than " + std::to_string(kLargestFile / 1024) + " KiB";
                break;
            }
        }
    }
    ::close(fd);
    // A reason that is not empty is the sign of failure, so it must be empty on entry; read clears
    // it first.
    if (!why.empty()) return std::nullopt;
    return bytes;
}

// How deep arrays and objects nest in JSON text, strings skipped.
int nesting(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the string and brackets behind it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For {"a":[1,[2]]} the depth goes 1, 2, 3, and 3 is returned.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Local time to the second: enough to tell kept-aside files apart by when they went wrong.
std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// write may take only part of the bytes, or be interrupted by a signal before taking any; the loop
// carries on from where it stopped.
bool writeAll(int fd, const std::string& bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The sync has to come before the caller's rename: otherwise the new name could reach the disk
// ahead of the contents. The file is closed even when writing failed, and an error from close
// counts as a failure too.
bool writeSynced(const fs::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// Without this the rename itself may be lost on a power cut.
bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

// No value with an empty reason means there is no file; no value with a reason means there is one
// that cannot be used. The link itself is examined, so a link to nothing counts as present and
// gets a reason when opening fails.
std::optional<nlohmann::json> LocalStore::read(const fs::path& file, std::string& why) {
    std::error_code ec;
    why.clear();
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    const auto bytes = readBytes(file, why);
    if (!bytes) return std::nullopt;
    // Measured on the text, before the parser builds any values from it.
    if (nesting(*bytes) > kDeepest) {
        why = "its values nest deeper than " + std::to_string(kDeepest);
        return std::nullopt;
    }
    // With exceptions off, bad syntax gives a discarded value, which is not an object either, so
    // the one test catches it along with a top-level array or number.
    auto parsed = nlohmann::json::parse(*bytes, nullptr, false);
    if (!parsed.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

LocalStore::LocalStore(fs::path folder, std::string name) : file_(fileOf(folder, name)) {
    std::error_code ec;
    // A flush cut short leaves its temporary behind; the record itself is still whole.
    fs::remove(temporaryOf(file_), ec);
    std::string why;
    if (auto found = read(file_, why)) {
        data_ = std::move(*found);
        return;
    }
    // No file yet, as on a first start: nothing to load and nothing to report.
    if (why.empty()) return;
    const fs::path aside = asideName("damaged");
    // Moved rather than deleted, so the next flush does not overwrite what might still be
    // recovered by hand.
    fs::rename(file_, aside, ec);
    if (ec) {
        logError("damaged store file " + file_.string() + " (" + why + ") could not be moved to " + aside.string() +
                 ": " + ec.message());
        return;
    }
    setAside_ = aside;
    logError("damaged store file " + file_.string() + " (" + why + ") moved to " + aside.string());
}

bool LocalStore::has(const std::string& key) const { return data_.contains(key); }

// A missing key and a stored null both come back as null; has tells them apart.
nlohmann::json LocalStore::get(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? nlohmann::json() : *found;
}

void LocalStore::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

bool LocalStore::failed(const std::string& why) {
    lastError_ = "could not write " + file_.string() + ": " + why;
    return false;
}

bool replaceFile(const fs::path& file, const std::string& bytes, std::string& why) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    const fs::path temporary = temporaryOf(file);
    if (!writeSynced(temporary, bytes) || ::rename(temporary.c_str(), file.c_str()) != 0) {
        why = std::strerror(errno);
        fs::remove(temporary, ec);
        return false;
    }
    // The new contents are already in place here: false means only that the rename might not
    // outlast a power cut.
    if (!syncFolder(folder)) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

bool LocalStore::flush() {
    // Text that is not valid UTF-8 is written with replacement characters; the default handler
    // would throw instead.
    const std::string bytes = data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    return replaceFile(file_, bytes, why) || failed(why);
}

// Copies, so the record stays in use, where the constructor moves it. Nothing is returned both
// when there is no file and when the copy fails, but only a failure is logged.
std::optional<fs::path> LocalStore::keepAside(const std::string& why) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return std::nullopt;
    const fs::path aside = asideName(why);
    if (!fs::copy_file(file_, aside, fs::copy_options::none, ec)) {
        logError("could not keep " + file_.string() + " as " + aside.string() + ": " + ec.message());
        return std::nullopt;
    }
    return aside;
}

// The stamp is only good to the second, so a name already taken gets "-2", then "-3", until one is
// free.
fs::path LocalStore::asideName(const std::string& why) const {
    const std::string base = file_.filename().string() + "." + why + "-" + stamp();
    fs::path candidate = file_.parent_path() / base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) {
        candidate = file_.parent_path() / (base + "-" + std::to_string(n));
    }
    return candidate;
}

}  // namespace fr
