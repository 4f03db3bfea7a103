#include "fr/ArtCheck.h"

#include "fr/Classes.h"

namespace fr {
namespace {

// Whether the symbol's tree holds the path of instance names.
bool holds(const ArtLibrary& art, const Symbol& s, const std::string& path) {
    size_t slash = path.find('/');
    std::string name = path.substr(0, slash);
    int i = s.childIndex(name);
    if (i < 0) return false;
    if (slash == std::string::npos) return true;
    auto& c = s.children[size_t(i)];
    if (c.inlineSymbol) return holds(art, *c.inlineSymbol, path.substr(slash + 1));
    if (c.kind == ChildSpec::Kind::Instance && art.has(c.symbolName))
        return holds(art, *art.symbol(c.symbolName), path.substr(slash + 1));
    return false;
}

void checkClasses(const Symbol& s, std::vector<ArtFault>& faults) {
    for (auto& c : s.children) {
        if (!c.className.empty() && c.kind == ChildSpec::Kind::Inline && !Classes::has(c.className))
            faults.push_back({s.file, c.line, "unknown data-class \"" + c.className + "\""});
        if (c.inlineSymbol) checkClasses(*c.inlineSymbol, faults);
    }
}

}  // namespace

std::vector<ArtFault> checkArt(const std::filesystem::path& folder) {
    ArtLibrary art(folder);
    std::vector<ArtFault> faults = art.faults();
    for (auto& name : art.names()) checkClasses(*art.symbol(name), faults);
    for (auto& name : Classes::names()) {
        auto& needs = Classes::needs(name);
        if (needs.empty()) continue;
        if (!art.has(name)) {
            faults.push_back({folder / (name + ".svg"), 0, "class \"" + name + "\" has no art symbol"});
            continue;
        }
        auto symbol = art.symbol(name);
        for (auto& n : needs)
            if (!holds(art, *symbol, n))
                faults.push_back({symbol->file, symbol->line, "class \"" + name + "\" looks up \"" + n + "\", which the art lacks"});
    }
    return faults;
}

}  // namespace fr
