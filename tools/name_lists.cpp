// name-lists RECORD...: every art name a class lists (FR_CLASS) that no playtest's code
// looked up, as "CLASS lists "NAME", which no playtest looks up". The records are the
// playtests' --names-used files: together they play every level start to exit and every
// edge case, so a name none of them credits is a name the code no longer looks up. A
// name looked up but not listed fails its playtest line at the lookup itself.
#include <iostream>

#include "fr/Classes.h"
#include "fr/Files.h"

namespace {
// A record lists a few hundred names.
constexpr std::size_t kRecordLimit = 1u << 20;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: name-lists RECORD...\n";
        return 2;
    }
    std::set<fr::Classes::Name> used;
    for (int i = 1; i < argc; ++i) {
        const fr::FileRead read = fr::readFileWithin(argv[i], kRecordLimit);
        if (!read.bytes) {
            std::cout << "name-lists: " << argv[i] << ": "
                      << (read.missing() ? "no record: its playtest has not passed since it was built" : read.why) << "\n";
            return 1;
        }
        try {
            used.merge(fr::Classes::fromText(*read.bytes));
        } catch (const std::exception& e) {
            std::cout << "name-lists: " << argv[i] << ": " << e.what() << "\n";
            return 1;
        }
    }
    const auto unused = fr::Classes::unused(used);
    for (auto& n : unused)
        std::cout << "name-lists: class \"" << n.className << "\" lists \"" << n.name
                  << "\", which no playtest's code looks up\n";
    if (unused.empty()) std::cout << "name-lists: every listed name is looked up, in " << argc - 1 << " playtests\n";
    return unused.empty() ? 0 : 1;
}
