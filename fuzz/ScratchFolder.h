#pragma once
// A folder of the fuzz run's own, in memory where the machine has a tmpfs: every input
// writes files, and a disk would make each run wait for its syncs.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace fr::fuzz {

inline std::filesystem::path scratchFolder(const char* what) {
    for (const std::filesystem::path base : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        std::string pattern = (base / (std::string("fr-fuzz-") + what + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) return pattern;
    }
    throw std::runtime_error("cannot make a scratch folder");
}

// Empties the folder for the next input.
inline void clear(const std::filesystem::path& folder) {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(e.path(), ec);
}

}  // namespace fr::fuzz
