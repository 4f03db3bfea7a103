#pragma once
// A named local key-value store: one JSON object per store name in the store folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace fr {

// Writes a temporary file of a name of its own beside `file` (`<file>.tmp-XXXXXX`), syncs
// it and renames it over `file`: a crash leaves the old file or the new one, never a
// torn one, and two writers never share a temporary. False with the reason when the
// write failed; the old file is then untouched.
bool replaceFile(const std::filesystem::path& file, const std::string& bytes, std::string& why);

class LocalStore {
public:
    // The largest store file, read or written: far more than any record the game keeps.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    // Opens `<folder>/<name>.json`. A file that cannot be read as a JSON object (or is
    // not a file, too large, nested too deep for a record, or names a key twice) is
    // moved aside under a new name, reported on standard error, and the store starts
    // empty.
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

    // What another game on the same store wrote since: its object as on disk. The merge
    // takes what it keeps of it into this store with set().
    using Merge = std::function<void(const nlohmann::json& onDisk)>;

    // Writes the store with replaceFile, holding the store folder's lock so that two
    // games on one store write one after the other: first the file as it is now is read,
    // keys this store lacks are taken from it and `merge` is given it (a damaged file is
    // moved aside instead). Compact JSON, never more than kLargestFile: if the keys found
    // in the file outgrow it, a copy of the file is kept aside and only the keys set in
    // this run are written. False when the write failed.
    bool flush(const Merge& merge = {});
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
    void moveAside(const std::string& why);

    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    std::set<std::string> setHere_;  // the keys set in this run
    std::optional<std::filesystem::path> setAside_;
    std::string lastError_;
};

}  // namespace fr
