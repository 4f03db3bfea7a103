/*
 * Keeps a local record of the game's analytics events and one device identifier, both in the
 * folder given at construction. The event calls all go through log(), which stores the event in
 * memory and appends a JSON line to analytics.jsonl. Each line carries the app key set by start(),
 * so start() comes before the others. deviceId() works apart from the log and returns an empty
 * string when no identifier can be kept.
 */
#include "fr/Platform.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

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

// The kept identifier, or what little of a damaged file it takes to see it is none.
std::string readDeviceId(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // One byte longer than an identifier: a file of 33 bytes or more yields 33 characters and
    // fails the length test in isDeviceId().
    char text[deviceIdLength + 1] = {};
    try {
        in.read(text, sizeof text);
    } catch (const std::ios_base::failure&) {
        return {};
    }
    return std::string(text, std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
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
    const fs::path file = folder_ / "device_id";
    std::string why;
    if (const auto kept = readDeviceId(file); isDeviceId(kept)) return kept;
    const std::string id = freshDeviceId();
    // An identifier that cannot be kept would change every run: better none.
    return replaceFile(file, id, why) ? id : std::string();
}

void Analytics::log(const std::string& kind, const std::string& value) {
    // Stored before the file is tried, so a failed write still leaves the event in memory.
    events_.push_back({kind, value});
    try {
        const nlohmann::json line = {{"time", utcNow()}, {"app", appKey_}, {"kind", kind}, {"value", value}};
        std::error_code ec;
        fs::create_directories(folder_, ec);
        std::ofstream out(folder_ / "analytics.jsonl", std::ios::binary | std::ios::app);
        // By default dump() throws on invalid UTF-8; the replace handler substitutes such bytes.
        // Line breaks inside values are escaped, so one event stays on one line.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } catch (const std::exception&) {
        // The game never hears of the analytics client's troubles.
    }
}

}  // namespace fr
