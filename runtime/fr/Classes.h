#pragma once
// Clip classes by name: the art of a class is the symbol of the same name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fr/Clip.h"

namespace fr {

class ArtLibrary;

class Classes {
public:
    using Factory = std::function<std::unique_ptr<Clip>()>;
    // `needs` are the instance names (paths joined by '/') the class looks up in its art;
    // the art checker holds the art to them.
    static void add(const std::string& name, Factory factory, std::vector<std::string> needs = {});
    static bool has(const std::string& name);
    static std::vector<std::string> names();
    static const std::vector<std::string>& needs(const std::string& name);
    // What the class's art must keep besides its names (a piece placed below another):
    // the faults of one symbol drawn for the class, none when it keeps it.
    using ArtRule = std::function<std::vector<ArtFault>(const Symbol&)>;
    static void addRule(const std::string& name, ArtRule rule);
    static const std::vector<ArtRule>& rules(const std::string& name);

    // The art library clips are built from.
    static void useArt(const ArtLibrary* art);
    static const ArtLibrary& art();

    // A clip of the class (or a plain clip when no class has the name) on the symbol of
    // the same name; ArtError when neither a class nor a symbol has it. A class without
    // art of its own is built empty.
    static std::unique_ptr<Clip> make(const std::string& name);
    // A clip of the class on the given art (inline clips with data-class).
    static std::unique_ptr<Clip> make(const std::string& className, std::shared_ptr<const Symbol> art);

    // While it lives, a factory stands in for the class of that name; then what was
    // registered before (or nothing) is back; an empty factory makes the class missing
    // meanwhile. Tests put small classes in place of the classes of other layers.
    class StandIn {
    public:
        StandIn(std::string name, Factory factory, std::vector<std::string> needs = {});
        ~StandIn();
        StandIn(const StandIn&) = delete;
        StandIn& operator=(const StandIn&) = delete;

    private:
        std::string name_;
        Factory before_;
        std::vector<std::string> needsBefore_;
    };
};

template <class T>
struct RegisterClass {
    explicit RegisterClass(const char* name, std::vector<std::string> needs = {}) {
        Classes::add(name, [] { return std::unique_ptr<Clip>(new T()); }, std::move(needs));
    }
};

struct RegisterArtRule {
    RegisterArtRule(const char* name, Classes::ArtRule rule) { Classes::addRule(name, std::move(rule)); }
};

}  // namespace fr

// Registers a clip class under its own name, with the instance names it looks up.
#define FR_CLASS(T, ...) static const ::fr::RegisterClass<T> fr_class_##T(#T, {__VA_ARGS__})
// Registers a rule the art checker holds the class's art to.
#define FR_ART_RULE(T, rule) static const ::fr::RegisterArtRule fr_art_rule_##T(#T, rule)
