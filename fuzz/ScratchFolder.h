#pragma once
// A folder of the fuzz run's own, in memory where the machine has a tmpfs: every input
// writes files, and a disk would make each run wait for its syncs. It goes when the run
// ends.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace fr::fuzz {

class ScratchFolder {
public:
    explicit ScratchFolder(const char* what) {
        for (const std::filesystem::path base : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
            std::string pattern = (base / (std::string("fr-fuzz-") + what + "-XXXXXX")).string();
            if (mkdtemp(pattern.data())) {
                path_ = pattern;
                return;
            }
        }
        throw std::runtime_error("cannot make a scratch folder");
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Empties the folder for the next input.
    void clear() const {
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(e.path(), ec);
    }

private:
    std::filesystem::path path_;
};

}  // namespace fr::fuzz
