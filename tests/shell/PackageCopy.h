#pragma once
// An asset package of a test's own: every entry of the built one linked in, but for the
// ones the test writes itself or leaves out.
#include <filesystem>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "TempFolder.h"

namespace fr::test {

class PackageCopy {
public:
    explicit PackageCopy(const std::set<std::string>& without) {
        for (auto& entry : std::filesystem::directory_iterator(build::buildAssets)) {
            const auto name = entry.path().filename();
            if (!without.count(name.string())) std::filesystem::create_symlink(entry.path(), root() / name);
        }
    }
    const std::filesystem::path& root() const { return folder_.path(); }

private:
    TempFolder folder_;
};

}  // namespace fr::test
