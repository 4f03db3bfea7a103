#pragma once
// A named local key-value store: one JSON object per store name in the store folder.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace fr {

// Writes a temporary file beside `file`, syncs it and renames it over `file`: a crash
// leaves the old file or the new one, never a torn one. False with the reason when the
// write failed; the old file is then untouched.
bool replaceFile(const std::filesystem::path& file, const std::string& bytes, std::string& why);

class LocalStore {
public:
    // Opens `<folder>/<name>.json`. A file that cannot be read as a JSON object (or is
    // not a file, too large, or nested too deep for a record) is moved aside under a new
    // name, reported on standard error, and the store starts empty.
    LocalStore(std::filesystem::path folder, std::string name);

    // The object a store file holds, read without changing anything; nullopt when there
    // is none, with the reason in `why` when the file is there but damaged.
    static std::optional<nlohmann::json> read(const std::filesystem::path& file, std::string& why);
    static std::filesystem::path fileOf(const std::filesystem::path& folder, const std::string& name) {
        return folder / (name + ".json");
    }

    bool has(const std::string& key) const;
    bool empty() const { return data_.empty(); }
    // The stored value, or null when the key is absent.
    nlohmann::json get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);

    // Writes the store with replaceFile. False when the write failed.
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
