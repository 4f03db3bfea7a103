#include "fr/Classes.h"

#include <map>

namespace fr {
namespace {
std::map<std::string, Classes::Factory>& registry() {
    static std::map<std::string, Classes::Factory> r;
    return r;
}
const ArtLibrary* library = nullptr;
}  // namespace

void Classes::add(const std::string& name, Factory factory) { registry()[name] = std::move(factory); }
bool Classes::has(const std::string& name) { return registry().count(name) != 0; }

std::vector<std::string> Classes::names() {
    std::vector<std::string> out;
    for (auto& [n, f] : registry()) out.push_back(n);
    return out;
}

void Classes::useArt(const ArtLibrary* art) { library = art; }

const ArtLibrary& Classes::art() {
    if (!library) throw ArtError("no art library is loaded");
    return *library;
}

std::unique_ptr<Clip> Classes::make(const std::string& name) {
    bool hasClass = has(name);
    bool hasArt = library && library->has(name);
    if (!hasClass && !hasArt) throw ArtError("neither a class nor the art has \"" + name + "\"");
    std::unique_ptr<Clip> c = hasClass ? registry()[name]() : std::make_unique<Clip>();
    if (hasArt) c->build(library->symbol(name));
    return c;
}

std::unique_ptr<Clip> Classes::make(const std::string& className, std::shared_ptr<const Symbol> art) {
    std::unique_ptr<Clip> c;
    if (className.empty()) {
        c = std::make_unique<Clip>();
    } else {
        auto it = registry().find(className);
        if (it == registry().end()) throw ArtError(art->name + ": no class \"" + className + "\"");
        c = it->second();
    }
    c->build(std::move(art));
    return c;
}

}  // namespace fr
