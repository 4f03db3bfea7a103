#include "fr/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fr {

namespace fs = std::filesystem;

namespace {

fs::path temporaryOf(const fs::path& file) { return fs::path(file).concat(".tmp"); }

std::optional<std::string> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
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

LocalStore::LocalStore(fs::path folder, std::string name) : file_(std::move(folder) / (name + ".json")) {
    std::error_code ec;
    // A flush cut short leaves its temporary behind; the record itself is still whole.
    fs::remove(temporaryOf(file_), ec);
    if (!fs::exists(file_, ec)) return;
    if (const auto bytes = readBytes(file_)) {
        auto parsed = nlohmann::json::parse(*bytes, nullptr, false);
        if (parsed.is_object()) {
            data_ = std::move(parsed);
            return;
        }
    }
    const fs::path aside = asideName("damaged");
    fs::rename(file_, aside, ec);
    if (ec) {
        std::cerr << "Damaged store file " << file_.string() << " could not be moved to " << aside.string()
                  << ": " << ec.message() << '\n';
        return;
    }
    setAside_ = aside;
    std::cerr << "Damaged store file " << file_.string() << " moved to " << aside.string() << '\n';
}

bool LocalStore::has(const std::string& key) const { return data_.contains(key); }

nlohmann::json LocalStore::get(const std::string& key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? nlohmann::json() : *found;
}

void LocalStore::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

bool LocalStore::failed(const std::string& why) {
    lastError_ = "could not write " + file_.string() + ": " + why;
    return false;
}

bool LocalStore::flush() {
    const fs::path folder = file_.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return failed(ec.message());
    const fs::path temporary = temporaryOf(file_);
    const std::string bytes = data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!writeSynced(temporary, bytes)) {
        const std::string why = std::strerror(errno);
        fs::remove(temporary, ec);
        return failed(why);
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        fs::remove(temporary, ec);
        return failed(why);
    }
    if (!syncFolder(folder)) return failed(std::strerror(errno));
    return true;
}

std::optional<fs::path> LocalStore::keepAside(const std::string& why) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return std::nullopt;
    const fs::path aside = asideName(why);
    if (!fs::copy_file(file_, aside, fs::copy_options::none, ec)) {
        std::cerr << "Could not keep " << file_.string() << " as " << aside.string() << ": " << ec.message() << '\n';
        return std::nullopt;
    }
    return aside;
}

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
