/*
 * Makes clips by name, joining a registered factory with the symbol of the same name in the
 * current art library. Factories, needs and rules sit in process-wide maps keyed by class name,
 * and StandIn swaps a factory and its needs for as long as it lives. The library has to be set
 * through useArt before art() or anything that builds from named art.
 */
#include "fr/Classes.h"

#include <map>

namespace fr {
namespace {
// Created on first call, so a static initialiser in another source file can register a class
// before this file's own statics are set up.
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
// Not owned: whoever calls useArt keeps the library alive until another, or null, takes its place.
const ArtLibrary* library = nullptr;
}  // namespace

void Classes::add(const std::string& name, Factory factory, std::vector<std::string> needs) {
    registry()[name] = std::move(factory);
    needList()[name] = std::move(needs);
}

const std::vector<std::string>& Classes::needs(const std::string& name) {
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

// Either half is enough: art without a class becomes a plain Clip, and a class without art is
// returned unbuilt. Only a name with neither throws.
std::unique_ptr<Clip> Classes::make(const std::string& name) {
    bool hasClass = has(name);
    bool hasArt = library && library->has(name);
    if (!hasClass && !hasArt) throw ArtError("neither a class nor the art has \"" + name + "\"");
    std::unique_ptr<Clip> c = hasClass ? registry()[name]() : std::make_unique<Clip>();
    if (hasArt) c->build(library->symbol(name));
    return c;
}

// An empty factory hides the class, so make(name) falls back to a plain Clip if the art has that
// name. Rules are left as they were.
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
    if (before_) {
        add(name_, before_, needsBefore_);
        return;
    }
    registry().erase(name_);
    needList().erase(name_);
}

// Here the caller picks the class, whatever the symbol is called. An empty name means a plain
// Clip, but an unregistered one throws. The art must not be null.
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
