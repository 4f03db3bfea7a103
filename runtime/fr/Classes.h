#pragma once
// Clip classes by name: the art of a class is the symbol of the same name.
#include <functional>
#include <memory>
#include <set>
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

    // The names the code looks up, held to the lists. While a Watch lives (a playtest
    // runs), every child the art draws that the code looks up (Clip::child) is credited to
    // a listed name: that of the nearest class on the way up from the clip asked whose list
    // holds the path from its own clip down ("btns_mc/b1" in scene05_4; "goto1/hint_mc" in
    // scene01_1, since its arrow's class hint_button_mc lists no "hint_mc"). A lookup that
    // no class on the way lists is an ArtError there and then, naming the classes and the name.
    class Watch {
    public:
        Watch();
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
    };
    static bool watching();
    static void lookedUp(const Clip& owner, const std::string& name);
    struct Name {
        std::string className, name;
        auto operator<=>(const Name&) const = default;
    };
    // The listed names credited so far in this process.
    static const std::set<Name>& credited();
    // The listed names none of `used` is: names that no code looks up any more.
    static std::vector<Name> unused(const std::set<Name>& used);
    // Credited names as text, one "class name" a line, and back; a line that is not
    // that is an error naming its number.
    static std::string toText(const std::set<Name>& names);
    static std::set<Name> fromText(const std::string& text);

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
