#include "fr/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>

#include <nlohmann/json.hpp>

#include "fr/Files.h"
#include "fr/Store.h"

namespace fr {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t deviceIdLength = 32;

bool isDeviceId(const std::string& text) {
    return text.size() == deviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Draws 32 digits of 4 random bits each from the system's source, apart from the game's Random, so
// a seeded or queued run keeps its sequence.
std::string freshDeviceId() {
    static const char* const digits = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    while (id.size() < deviceIdLength) id += digits[digit(source)];
    return id;
}

// The kept identifier; empty when the file is missing, no plain file or too long for one.
std::string readDeviceId(const fs::path& file) {
    return readFileWithin(file, deviceIdLength + 1).bytes.value_or(std::string());
}

// Appends a line to the log, a plain file opened without waiting on it; past the limit
// the log moves aside first. False when it cannot be written.
bool appendLine(const fs::path& log, const std::string& line) {
    std::error_code ec;
    const auto size = fs::file_size(log, ec);
    if (!ec && size + line.size() > Analytics::kLargestLog) fs::rename(log, fs::path(log).concat(".1"), ec);
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return false;
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    for (std::size_t at = 0; written && at < line.size();) {
        const ssize_t n = ::write(fd, line.data() + at, line.size() - at);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        at += written ? std::size_t(n) : 0;
    }
    return ::close(fd) == 0 && written;
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

Analytics::Analytics(fs::path folder) : folder_(std::move(folder)) {}

void Analytics::start(const std::string& appKey, const std::string& channel) {
    appKey_ = appKey;
    log("start", channel);
}

void Analytics::pause() { log("pause", ""); }

void Analytics::setAccount(const std::string& id) { log("account", id); }

void Analytics::setAccountTypeAnonymous() { log("account_type", "anonymous"); }

void Analytics::missionBegin(const std::string& mission) { log("mission_begin", mission); }

void Analytics::missionCompleted(const std::string& mission) { log("mission_completed", mission); }

std::string Analytics::deviceId() {
    if (folder_.empty()) return {};
    const fs::path file = folder_ / "device_id";
    std::string why;
    if (const auto kept = readDeviceId(file); isDeviceId(kept)) return kept;
    const std::string id = freshDeviceId();
    // An identifier that cannot be kept would change every run: better none.
    return replaceFile(file, id, why) ? id : std::string();
}

void Analytics::log(const std::string& kind, const std::string& value) {
    if (keepEvents_) events_.push_back({kind, value});
    if (folder_.empty()) return;
    try {
        const nlohmann::json line = {{"time", utcNow()}, {"app", appKey_}, {"kind", kind}, {"value", value}};
        std::error_code ec;
        fs::create_directories(folder_, ec);
        appendLine(folder_ / "analytics.jsonl", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    } catch (const std::exception&) {
        // The game never hears of the analytics client's troubles.
    }
}

}  // namespace fr
