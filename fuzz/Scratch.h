#pragma once
// The fuzz run's own folder for the files every input writes (scripts/fuzz points TMPDIR
// at a tmpfs where there is one, so that no input waits for a disk's syncs).
#include "TempFolder.h"

namespace fr::fuzz {

// Empties the folder for the next input.
inline void clear(const test::TempFolder& folder) {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(folder.path(), ec)) std::filesystem::remove_all(e.path(), ec);
}

}  // namespace fr::fuzz
