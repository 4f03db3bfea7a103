#pragma once
// A named local key-value store: one JSON object per store name in the store folder.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace fr {

class LocalStore {
public:
    // Opens `<folder>/<name>.json`. A file that cannot be read as a JSON object is moved
    // aside under a new name (reported on standard error) and the store starts empty.
    LocalStore(std::filesystem::path folder, std::string name);

    bool has(const std::string& key) const;
    // The stored value, or null when the key is absent.
    nlohmann::json get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);

    // Writes a temporary file, syncs it and renames it over the old one: a crash leaves
    // the old record or the new one, never a torn one. False when the write failed; the
    // old file is then untouched.
    bool flush();
    // Why the last failed flush failed.
    const std::string& lastError() const { return lastError_; }

    // Copies the current file aside under a new name before the caller replaces a record
    // it found unusable; returns the copy's path.
    std::optional<std::filesystem::path> keepAside(const std::string& why);

    // Where a damaged file was moved when the store was opened, if it was.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path asideName(const std::string& why) const;
    bool failed(const std::string& why);

    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    std::optional<std::filesystem::path> setAside_;
    std::string lastError_;
};

}  // namespace fr
