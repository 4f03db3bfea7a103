#include "fr/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "fr/Files.h"
#include "fr/Log.h"

namespace fr {

namespace fs = std::filesystem;

namespace {

// Deeper than any record nests its values, shallow enough for the JSON library's
// recursive copies and writes.
constexpr int kDeepest = 16;

// Another game writes its record in a few milliseconds; one that holds the lock longer
// is stuck, and this one goes on without writing rather than wait with it.
constexpr int kLockTries = 100;
constexpr useconds_t kLockPause = 10000;

// The store folder's lock, held while a store file is read for a change or written.
// Locking the folder itself leaves no lock file that could stand in a later game's way.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int i = 0; fd_ >= 0 && i < kLockTries; ++i) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            ::usleep(kLockPause);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

// The temporaries of `file` start so: `record.json.tmp-a81KxZ` (and the older `record.json.tmp`).
std::string temporaryStem(const fs::path& file) { return file.filename().string() + ".tmp"; }

// Temporaries left by flushes cut short; called with the lock held, so none is being written.
void removeLeftovers(const fs::path& file) {
    std::error_code ec;
    const std::string stem = temporaryStem(file);
    std::vector<fs::path> leftovers;
    for (auto& e : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.compare(0, stem.size(), stem) == 0 && fs::is_regular_file(e.symlink_status(ec))) leftovers.push_back(e.path());
    }
    for (auto& f : leftovers) fs::remove(f, ec);
}

// Parses a store file: a JSON object that names no key twice in one object (the JSON
// library would keep the last one, and the other would be lost without a word).
std::optional<nlohmann::json> parseObject(const std::string& bytes, std::string& why) {
    std::vector<std::set<std::string>> open;
    std::string twice;
    const nlohmann::json::parser_callback_t keys = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        else if (event == Event::object_end && !open.empty()) open.pop_back();
        else if (event == Event::key && !open.empty() && !open.back().insert(parsed.get<std::string>()).second &&
                 twice.empty())
            twice = parsed.get<std::string>();
        return true;
    };
    auto parsed = nlohmann::json::parse(bytes, keys, false);
    if (!parsed.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    if (!twice.empty()) {
        why = "it names the key \"" + readable(twice, 40) + "\" twice";
        return std::nullopt;
    }
    return parsed;
}

std::string compact(const nlohmann::json& data) {
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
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

// Writes a temporary of a name no other writer has, beside `file`; its name, or empty.
std::string writeTemporary(const fs::path& file, const std::string& bytes) {
    std::string name = fs::path(file.parent_path() / temporaryStem(file)).string() + "-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return {};
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) == 0 && written) return name;
    const int error = errno;
    ::unlink(name.c_str());
    errno = error;
    return {};
}

// Without this the rename itself may be lost on a power cut.
bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

std::optional<nlohmann::json> LocalStore::read(const fs::path& file, std::string& why) {
    why.clear();
    FileRead got = readFileWithin(file, kLargestFile);
    if (got.missing()) return std::nullopt;
    if (!got.bytes) {
        why = got.why;
        return std::nullopt;
    }
    if (nesting(*got.bytes) > kDeepest) {
        why = "its values nest deeper than " + std::to_string(kDeepest);
        return std::nullopt;
    }
    return parseObject(*got.bytes, why);
}

LocalStore::LocalStore(fs::path folder, std::string name) : file_(fileOf(folder, name)) {
    // Held while the file is read and, if damaged, moved aside: another game's flush
    // could otherwise put a whole record in its place in between.
    const FolderLock lock(folder);
    // A flush cut short leaves its temporary behind; the record itself is still whole.
    if (lock.held()) removeLeftovers(file_);
    std::string why;
    if (auto found = read(file_, why)) {
        data_ = std::move(*found);
        return;
    }
    if (!why.empty()) moveAside(why);
}

void LocalStore::moveAside(const std::string& why) {
    std::error_code ec;
    const fs::path aside = asideName("damaged");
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

void LocalStore::set(const std::string& key, nlohmann::json value) {
    data_[key] = std::move(value);
    setHere_.insert(key);
}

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
    const std::string temporary = writeTemporary(file, bytes);
    if (temporary.empty()) {
        why = std::strerror(errno);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        why = std::strerror(errno);
        fs::remove(temporary, ec);
        return false;
    }
    if (!syncFolder(folder)) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

bool LocalStore::flush(const Merge& merge) {
    const fs::path folder = file_.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return failed(ec.message());
    const FolderLock lock(folder);
    if (!lock.held()) return failed("the store folder cannot be locked: another game holds it, or it is no folder");
    std::string why;
    if (auto onDisk = read(file_, why)) {
        for (auto& [key, value] : onDisk->items())
            if (!data_.contains(key)) data_[key] = value;
        if (merge) merge(*onDisk);
    } else if (!why.empty()) {
        moveAside(why);
    }
    std::string bytes = compact(data_);
    if (bytes.size() > kLargestFile) {
        // The file's other keys grew in the writing (numbers and replaced characters can):
        // they are kept aside whole, and the game's own keys are what the record keeps.
        const auto copy = keepAside("trimmed");
        nlohmann::json own = nlohmann::json::object();
        for (const std::string& key : setHere_)
            if (data_.contains(key)) own[key] = data_[key];
        bytes = compact(own);
        if (bytes.size() > kLargestFile) return failed("the record would be larger than " + sizeText(kLargestFile));
        logError("the store file " + file_.string() + " would grow past " + sizeText(kLargestFile) +
                 "; only the game's own keys are written" + (copy ? ", the whole file is kept as " + copy->string() : ""));
        data_ = std::move(own);
    }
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
