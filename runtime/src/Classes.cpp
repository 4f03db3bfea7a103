/*
 * Keeps process-wide tables from class name to factory, needed names and art rules, and makes
 * clips from them and the art library. Registration fills the tables; make runs a factory, stamps
 * the class name on the clip and then builds its art. While a Watch exists, lookups made by code
 * are held against the needs lists through those stamps, and the matches collect in one set, which
 * can be saved as text and subtracted from the lists. The library is a borrowed pointer, so it
 * must outlive its use here.
 */
#include "fr/Classes.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fr {
namespace {
// A function-local static is built on first use, so add works during static initialisation,
// whatever order the source files start in.
std::map<std::string, Classes::Factory>& registry() {
    static std::map<std::string, Classes::Factory> r;
    return r;
}
std::map<std::string, std::vector<std::string>>& needList() {
    static std::map<std::string, std::vector<std::string>> r;
    return r;
}
std::map<std::string, std::vector<Classes::ArtRule>>& ruleList() {
    static std::map<std::string, std::vector<Classes::ArtRule>> r;
    return r;
}
const ArtLibrary* library = nullptr;
// A count rather than a flag, so overlapping watches work: watching() stays true until the last
// one is destroyed.
int watches = 0;
std::set<Classes::Name>& creditedNames() {
    static std::set<Classes::Name> names;
    return names;
}

bool lists(const std::string& className, const std::string& name) {
    auto& needs = Classes::needs(className);
    return std::find(needs.begin(), needs.end(), name) != needs.end();
}
}  // namespace

Classes::Watch::Watch() { ++watches; }
Classes::Watch::~Watch() { --watches; }
bool Classes::watching() { return watches > 0; }

void Classes::lookedUp(const Clip& owner, const std::string& name) {
    // The classes on the way up, each with the path from its clip: the way runs through
    // the art's own children, not into what the code placed (a scene in its level).
    std::vector<Name> way;
    // For "eye" looked up in a clip "head" that a Hero clip draws, the loop tries "eye" against
    // the class of head, if it has one, then "head/eye" against Hero.
    std::string path = name;
    for (const Clip* c = &owner;; c = c->parent()) {
        if (!c->className_.empty()) {
            if (lists(c->className_, path)) {
                // The nearest class that lists the path takes the credit; classes further up are
                // not tried.
                creditedNames().insert({c->className_, path});
                return;
            }
            way.push_back({c->className_, path});
        }
        const Clip* parent = c->parent();
        if (!parent || !parent->drawsChild(*c)) break;
        path = c->name + "/" + path;
    }
    // Art that no class draws has no list to hold it to.
    if (way.empty()) return;
    // With two classes on the way this reads: the code looks up "eye" in Head ("head/eye" in
    // Hero), which no FR_CLASS list there names.
    std::string message = "the code looks up \"" + way[0].name + "\" in " + way[0].className;
    for (size_t i = 1; i < way.size(); ++i) message += (i == 1 ? " (" : ", ") + ("\"" + way[i].name + "\" in " + way[i].className);
    if (way.size() > 1) message += ")";
    throw ArtError(message + ", which " + (way.size() > 1 ? "no FR_CLASS list there names" : "its FR_CLASS list lacks"));
}

const std::set<Classes::Name>& Classes::credited() { return creditedNames(); }

std::vector<Classes::Name> Classes::unused(const std::set<Name>& used) {
    std::vector<Name> out;
    for (auto& [className, needs] : needList())
        for (auto& name : needs)
            if (!used.count({className, name})) out.push_back({className, name});
    return out;
}

std::string Classes::toText(const std::set<Name>& names) {
    std::string out;
    for (auto& n : names) out += n.className + " " + n.name + "\n";
    return out;
}

// Reads back what toText writes. Each line needs exactly one space with text on both sides, so
// "Hero head/eye" splits into class and path, and a name may not hold a space. A blank line throws
// as well.
std::set<Classes::Name> Classes::fromText(const std::string& text) {
    std::set<Name> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t space = line.find(' ');
        if (space == 0 || space == std::string::npos || space + 1 == line.size() || line.find(' ', space + 1) != std::string::npos)
            throw std::invalid_argument("line " + std::to_string(number) + " is not \"class name\"");
        out.insert({line.substr(0, space), line.substr(space + 1)});
    }
    return out;
}

// A second call for the same name replaces both the factory and the needs.
void Classes::add(const std::string& name, Factory factory, std::vector<std::string> needs) {
    registry()[name] = std::move(factory);
    needList()[name] = std::move(needs);
}

const std::vector<std::string>& Classes::needs(const std::string& name) {
    // One shared empty list lets the function return a reference for unknown names, which callers
    // can iterate without a check.
    static const std::vector<std::string> none;
    auto it = needList().find(name);
    return it == needList().end() ? none : it->second;
}
void Classes::addRule(const std::string& name, ArtRule rule) { ruleList()[name].push_back(std::move(rule)); }

const std::vector<Classes::ArtRule>& Classes::rules(const std::string& name) {
    static const std::vector<ArtRule> none;
    auto it = ruleList().find(name);
    return it == ruleList().end() ? none : it->second;
}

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

// A name may have a class, art or both: art alone gives a plain Clip, a class alone gives a clip
// with no art built here. It throws only when both are absent.
std::unique_ptr<Clip> Classes::make(const std::string& name) {
    bool hasClass = has(name);
    bool hasArt = library && library->has(name);
    if (!hasClass && !hasArt) throw ArtError("neither a class nor the art has \"" + name + "\"");
    std::unique_ptr<Clip> c = hasClass ? registry()[name]() : std::make_unique<Clip>();
    if (hasClass) c->className_ = name;
    if (hasArt) c->build(library->symbol(name));
    return c;
}

Classes::StandIn::StandIn(std::string name, Factory factory, std::vector<std::string> needs) : name_(std::move(name)) {
    if (auto it = registry().find(name_); it != registry().end()) {
        before_ = it->second;
        needsBefore_ = needList()[name_];
    }
    if (factory) {
        add(name_, std::move(factory), std::move(needs));
        return;
    }
    registry().erase(name_);
    needList().erase(name_);
}

Classes::StandIn::~StandIn() {
    // An empty before_ means the name was not registered earlier, so it is removed again.
    if (before_) {
        add(name_, before_, needsBefore_);
        return;
    }
    registry().erase(name_);
    needList().erase(name_);
}

// Here the art is given and must not be null. An empty class name asks for a plain Clip, but a
// named class that is not registered throws rather than falling back.
std::unique_ptr<Clip> Classes::make(const std::string& className, std::shared_ptr<const Symbol> art) {
    std::unique_ptr<Clip> c;
    if (className.empty()) {
        c = std::make_unique<Clip>();
    } else {
        auto it = registry().find(className);
        if (it == registry().end()) throw ArtError(art->name + ": no class \"" + className + "\"");
        c = it->second();
        c->className_ = className;
    }
    c->build(std::move(art));
    return c;
}

}  // namespace fr
