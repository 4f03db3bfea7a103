/*
 * Puts the art through a series of checks and gathers what they find as faults with a file and a
 * line; a fault in one check does not stop the next. checkArt loads the library, holds each text
 * to its box, adds the findings of checkLegibility, sizes the inventory icons and ends with
 * checkClasses, which compares the art with the rules and needs registered for each class. Texts
 * that code shows at run time reach the check through ShownTexts::Register objects. These enter
 * themselves in one shared list, so they must be alive when checkArt runs.
 */
#include "fr/ArtCheck.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>

#include "fr/Classes.h"
#include "fr/Fonts.h"
#include "fr/TextField.h"

namespace fr {
namespace {

// Whether the symbol's tree holds the path of instance names.
bool holds(const ArtLibrary& art, const Symbol& s, const std::string& path) {
    // Takes one name off the front and hands the rest on: for "a/b" it finds child a here, then
    // looks for "b" inside it. Without a slash, find gives npos, substr takes the whole path, and
    // finding the child is enough.
    size_t slash = path.find('/');
    std::string name = path.substr(0, slash);
    int i = s.childIndex(name);
    if (i < 0) return false;
    if (slash == std::string::npos) return true;
    auto& c = s.children[size_t(i)];
    if (c.inlineSymbol) return holds(art, *c.inlineSymbol, path.substr(slash + 1));
    // An instance keeps its children in the symbol it names. Any other child, such as a text, has
    // nothing inside it, so a path that goes on past it fails.
    if (c.kind == ChildSpec::Kind::Instance && art.has(c.symbolName))
        return holds(art, *art.symbol(c.symbolName), path.substr(slash + 1));
    return false;
}

// Checks the data-class names and gathers the inline art of each class.
void checkClasses(const Symbol& s, std::vector<ArtFault>& faults, std::map<std::string, std::vector<const Symbol*>>& drawn) {
    for (auto& c : s.children) {
        if (!c.className.empty() && c.kind == ChildSpec::Kind::Inline && !Classes::has(c.className))
            faults.push_back({s.file, c.line, "unknown data-class \"" + c.className + "\""});
        // Clips are gathered by class at every depth. The pointers are borrowed from the symbols,
        // so the map must not outlive the library.
        if (c.inlineSymbol && !c.className.empty()) drawn[c.className].push_back(c.inlineSymbol.get());
        if (c.inlineSymbol) checkClasses(*c.inlineSymbol, faults, drawn);
    }
}

// An inventory icon (l1_5) stays inside its slot: within 56 x 56 around its centre, the
// width of its strokes and a unit of slack allowed.
bool isIcon(const std::string& name) {
    // The index is shared with the lambda, which moves it past a run of digits and says whether
    // there was at least one. For l1_5 it goes 1, 2, 3, 4 and ends at the size; for l1_5b it stops
    // at 4 of 5 and the name is refused.
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
        return i > from;
    };
    if (name.empty() || name[i++] != 'l' || !digits() || i >= name.size() || name[i++] != '_' || !digits()) return false;
    return i == name.size();
}

void checkIconSize(const Symbol& s, std::vector<ArtFault>& faults) {
    // Half of 56 is 28, which leaves 4 units on each side for strokes and slack.
    constexpr double reach = 32;  // the slot's face is 66 wide
    Box drawn;
    for (auto& g : s.graphics) {
        // What the icon really draws, strokes included, one design unit at a time: its
        // mask, made now, is a bit a unit.
        g.makeMask();
        // Samples the middle of each unit: bounds that start at -33.4 give a first x of -33.5, the
        // unit from -34 to -33. Only units beyond the reach are united, so the box covers what
        // sticks out and not the whole icon.
        for (double y = std::floor(g.bounds.y) + 0.5; y < g.bounds.y + g.bounds.h; ++y)
            for (double x = std::floor(g.bounds.x) + 0.5; x < g.bounds.x + g.bounds.w; ++x)
                if ((std::abs(x) > reach || std::abs(y) > reach) && g.hit({x, y})) drawn = drawn.unite({x - 0.5, y - 0.5, 1, 1});
    }
    // Nothing was drawn beyond the reach.
    if (drawn.empty()) return;
    auto at = [](double v) { return std::to_string(int(std::lround(v))); };
    faults.push_back({s.file, s.line, "the icon draws out to x " + at(drawn.x) + " to " + at(drawn.x + drawn.w) + ", y " +
                                          at(drawn.y) + " to " + at(drawn.y + drawn.h) +
                                          ": an icon stays inside its slot, within -32 to 32 each way"});
}

// Holds one text to its box.
void measure(const std::string& text, const TextStyle& style, const std::string& file, int line,
             std::vector<ArtFault>& faults) {
    // Without a width there is no box to overflow, so this fault stands in place of the
    // measurement.
    if (style.width <= 0) {
        faults.push_back({file, line, "a text needs its box: data-width, and data-height when it takes more than one line"});
        return;
    }
    if (auto why = TextField(text, style).overflow(); !why.empty()) faults.push_back({file, line, "text overflows: " + why});
}

// Every text of a symbol and of its inline clips.
void measureTexts(const Symbol& s, std::vector<ArtFault>& faults) {
    // Static texts are kept apart from text fields, which are children. Instances are not
    // followed, because checkArt measures each symbol of the library under its own name.
    for (auto& t : s.texts) measure(t.text, t.style, s.file, t.line, faults);
    for (auto& c : s.children) {
        if (c.kind == ChildSpec::Kind::Text) measure(c.text, c.style, s.file, c.line, faults);
        if (c.inlineSymbol) measureTexts(*c.inlineSymbol, faults);
    }
}

// The text field at "symbol/name/.../name", or null.
const ChildSpec* fieldAt(const ArtLibrary& art, const std::string& path) {
    size_t slash = path.find('/');
    if (slash == std::string::npos || !art.has(path.substr(0, slash))) return nullptr;
    const Symbol* s = art.symbol(path.substr(0, slash)).get();
    // Each round resolves one name inside s. The last name must be a text field; each name before
    // it must lead to a symbol, inline or by instance, which becomes the next s.
    for (size_t start = slash + 1;;) {
        size_t next = path.find('/', start);
        int i = s->childIndex(path.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (i < 0) return nullptr;
        const ChildSpec& c = s->children[size_t(i)];
        if (next == std::string::npos) return c.kind == ChildSpec::Kind::Text ? &c : nullptr;
        if (c.inlineSymbol) s = c.inlineSymbol.get();
        else if (c.kind == ChildSpec::Kind::Instance && art.has(c.symbolName)) s = art.symbol(c.symbolName).get();
        else return nullptr;
        start = next + 1;
    }
}

// The line of a source file that writes the text as a literal; 0 when none does (or the
// file is not where the check runs, the source root).
int literalLine(const std::string& file, const std::string& text) {
    std::string literal = "\"";
    for (char c : text) {
        // Quotes and backslashes are escaped as source code writes them, so the search finds the
        // literal as it was typed.
        if (c == '"' || c == '\\') literal += '\\';
        literal += c;
    }
    literal += '"';
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (line.find(literal) != std::string::npos) return number;
    return 0;
}

void measureShownTexts(const ArtLibrary& art, std::vector<ArtFault>& faults) {
    for (const ShownTexts::Entry* entry : ShownTexts::all()) {
        const ShownTexts::Entry& e = *entry;
        std::string file = e.field;
        int line = 0;
        TextStyle style;
        // An entry with its own format needs no field in the art, and its faults then carry the
        // field string in place of a file. Otherwise the style, file and line come from the field.
        if (e.format) {
            style = *e.format;
        } else if (const ChildSpec* field = fieldAt(art, e.field)) {
            style = field->style;
            file = art.symbol(e.field.substr(0, e.field.find('/')))->file;
            line = field->line;
        } else {
            faults.push_back({e.field, 0, "the code shows texts in " + e.field + ", a text field the art lacks"});
            continue;
        }
        const std::vector<std::string> texts = e.texts();
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string source = e.source ? e.source(i) : "";
            // measure adds at most one fault a call, so a grown list means the last fault belongs
            // to this text, and its line can be replaced by that of the literal in the source.
            const size_t before = faults.size();
            measure(texts[i], style, source.empty() ? file : source, line, faults);
            if (!source.empty() && faults.size() > before) faults.back().line = literalLine(source, texts[i]);
        }
    }
}

}  // namespace

// The list is made on first use, so a Register that is a static object elsewhere finds it ready
// whatever the order of initialisation.
static std::vector<const ShownTexts::Entry*>& shownEntries() {
    static std::vector<const ShownTexts::Entry*> entries;
    return entries;
}

// The list holds the address of the entry inside this object, which is why the destructor has to
// take it out again.
ShownTexts::Register::Register(Entry e) : entry_(std::move(e)) { shownEntries().push_back(&entry_); }
ShownTexts::Register::~Register() { std::erase(shownEntries(), &entry_); }
const std::vector<const ShownTexts::Entry*>& ShownTexts::all() { return shownEntries(); }

namespace {
// Whether a class without art may belong to a symbol not read yet. An unread "door" answers for
// "door" and "door_left", but not for "doors".
bool drawnLater(const std::string& className, const std::vector<std::string>& unread) {
    for (auto& name : unread)
        if (className == name || className.rfind(name + "_", 0) == 0) return true;
    return false;
}
}  // namespace

// Works in two passes, since an inline clip in any symbol may draw any class: the first gathers
// the drawings, the second holds each class to them.
std::vector<ArtFault> checkClasses(const ArtLibrary& art) {
    std::vector<ArtFault> faults;
    // A class's art is its own symbol, or every inline clip that names it in data-class.
    std::map<std::string, std::vector<const Symbol*>> drawn;
    std::vector<std::string> unread;
    for (auto& name : art.names()) {
        if (!art.read(name)) {
            unread.push_back(name);
            continue;
        }
        checkClasses(*art.symbol(name), faults, drawn);
        drawn[name].push_back(art.symbol(name).get());
    }
    for (auto& name : Classes::names()) {
        // The rules run ahead of the test for needs, so a class that looks up nothing still has
        // its rules applied. For a class without art, drawn[name] is an empty list and no rule
        // runs.
        for (auto& rule : Classes::rules(name))
            for (const Symbol* symbol : drawn[name])
                for (auto& fault : rule(*symbol)) faults.push_back(fault);
        auto& needs = Classes::needs(name);
        if (needs.empty()) continue;
        if (drawn[name].empty()) {
            if (drawnLater(name, unread)) continue;
            faults.push_back({name + ".svg", 0, "class \"" + name + "\" has no art"});
            continue;
        }
        // Every drawing of the class must hold every name; one complete clip does not make up for
        // another.
        for (const Symbol* symbol : drawn[name])
            for (auto& n : needs)
                if (!holds(art, *symbol, n))
                    faults.push_back({symbol->file, symbol->line, "class \"" + name + "\" looks up \"" + n + "\", which the art lacks"});
    }
    return faults;
}

std::vector<ArtFault> checkArt(const std::vector<std::string>& files) {
    ArtLibrary art(files);
    // Everything is read up front, because checkClasses and checkLegibility pass over symbols that
    // are not read.
    art.readAll();
    std::vector<ArtFault> faults = art.faults();
    // Legibility is in the same branch as the measuring because it lays out texts too. Icons and
    // classes are checked with or without a font.
    if (!Fonts::at(12, 12, false)) {
        faults.push_back({"art", 0, "no font is open to measure the texts with"});
    } else {
        for (auto& name : art.names()) measureTexts(*art.symbol(name), faults);
        measureShownTexts(art, faults);
        for (auto& f : checkLegibility(art)) faults.push_back(std::move(f));
    }
    for (auto& name : art.names())
        if (isIcon(name)) checkIconSize(*art.symbol(name), faults);
    for (auto& f : checkClasses(art)) faults.push_back(std::move(f));
    return faults;
}

}  // namespace fr
