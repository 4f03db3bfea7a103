#include "fr/ArtCheck.h"

#include <map>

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

// Checks the data-class names and gathers the inline art of each class.
void checkClasses(const Symbol& s, std::vector<ArtFault>& faults, std::map<std::string, std::vector<const Symbol*>>& drawn) {
    for (auto& c : s.children) {
        if (!c.className.empty() && c.kind == ChildSpec::Kind::Inline && !Classes::has(c.className))
            faults.push_back({s.file, c.line, "unknown data-class \"" + c.className + "\""});
        if (c.inlineSymbol && !c.className.empty()) drawn[c.className].push_back(c.inlineSymbol.get());
        if (c.inlineSymbol) checkClasses(*c.inlineSymbol, faults, drawn);
    }
}

}  // namespace

std::vector<ArtFault> checkArt(const std::vector<std::string>& files) {
    ArtLibrary art(files);
    std::vector<ArtFault> faults = art.faults();
    // A class's art is its own symbol, or every inline clip that names it in data-class.
    std::map<std::string, std::vector<const Symbol*>> drawn;
    for (auto& name : art.names()) {
        checkClasses(*art.symbol(name), faults, drawn);
        drawn[name].push_back(art.symbol(name).get());
    }
    for (auto& name : Classes::names()) {
        auto& needs = Classes::needs(name);
        if (needs.empty()) continue;
        if (drawn[name].empty()) {
            faults.push_back({name + ".svg", 0, "class \"" + name + "\" has no art"});
            continue;
        }
        for (const Symbol* symbol : drawn[name])
            for (auto& n : needs)
                if (!holds(art, *symbol, n))
                    faults.push_back({symbol->file, symbol->line, "class \"" + name + "\" looks up \"" + n + "\", which the art lacks"});
    }
    return faults;
}

}  // namespace fr
