#include "fr/Platform.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

#include <nlohmann/json.hpp>

namespace fr {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t deviceIdLength = 32;

bool isDeviceId(const std::string& text) {
    return text.size() == deviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string freshDeviceId() {
    static const char* const digits = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    while (id.size() < deviceIdLength) id += digits[digit(source)];
    return id;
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
    try {
        const fs::path file = folder_ / "device_id";
        {
            std::ifstream in(file, std::ios::binary);
            const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (isDeviceId(kept)) return kept;
        }
        std::error_code ec;
        fs::create_directories(folder_, ec);
        const std::string id = freshDeviceId();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << id;
        out.close();
        // An identifier that cannot be kept would change every run: better none.
        return out ? id : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

void Analytics::log(const std::string& kind, const std::string& value) {
    events_.push_back({kind, value});
    try {
        const nlohmann::json line = {{"time", utcNow()}, {"app", appKey_}, {"kind", kind}, {"value", value}};
        std::error_code ec;
        fs::create_directories(folder_, ec);
        std::ofstream out(folder_ / "analytics.jsonl", std::ios::binary | std::ios::app);
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } catch (const std::exception&) {
        // The game never hears of the analytics client's troubles.
    }
}

}  // namespace fr
