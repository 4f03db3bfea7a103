#include "fr/Copies.h"

#include <array>
#include <cmath>
#include <memory>

#include "fr/Rules.h"
#include "fr/Runtime.h"
#include "fr/TextField.h"

namespace fr {
namespace {

// Held in a function: the levels' folders may register before this file's statics exist.
struct Table {
    std::vector<Copy> rows;
    std::string file;  // from the source root: "levels/level07/copies.cpp"
};
std::array<Table, kLevelCount>& tables() {
    static std::array<Table, kLevelCount> levels;
    return levels;
}

std::string levelName(const simpleLevel& level) { return "level " + std::to_string(level.levelNumber + 1); }

// The part a path names below `at`, one instance name after another. The table's parts
// are its own, held to the art by the copies test, not names of the scenes' lists.
DisplayObject& below(Clip& at, const std::string& path) {
    Clip* clip = &at;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        DisplayObject* found = clip->find(name);
        if (!found) throw ArtError(clip->describe() + " has no child \"" + name + "\"");
        DisplayObject& next = *found;
        if (slash == std::string::npos) return next;
        clip = dynamic_cast<Clip*>(&next);
        if (!clip) throw ArtError(path + ": " + next.name + " holds no parts");
        start = slash + 1;
    }
}

DisplayObject& resolve(simpleLevel& level, const Part& part) {
    if (part.scene < 0) throw ArtError("the part \"" + part.name + "\" names no scene");
    if (size_t(part.scene) >= level.scenesArray.size())
        throw ArtError("the part \"" + part.name + "\" names scene index " + std::to_string(part.scene) + "; the level has " +
                       std::to_string(level.scenesArray.size()) + " scenes");
    return below(level.returnScene(part.scene), part.name);
}

// Shown as the part itself stands, in its parent's frame: the scene may be out of view and a
// close-up's overlay closed, and its pieces stay as they were left.
bool shownItself(const DisplayObject& part) { return part.visible && part.present(); }

// The path of a part from its scene's name down, for messages.
std::string pathOf(const DisplayObject& part, const simpleLevel& level) {
    std::string out;
    for (const DisplayObject* o = &part; o && o != &level; o = o->parent()) out = out.empty() ? o->name : o->name + "/" + out;
    return out;
}

// A copy drawn with frames stands at its original's frame; one drawn with one frame only
// follows whether the original is shown.
const Clip* framed(const DisplayObject& part) {
    auto* clip = dynamic_cast<const Clip*>(&part);
    return clip && clip->totalFrames() > 1 ? clip : nullptr;
}

// How the art turns a part, before any code turned it.
double drawnTurn(const DisplayObject& part) {
    const Clip* parent = part.parent();
    const Symbol* art = parent ? parent->art() : nullptr;
    int i = art ? art->childIndex(part.name) : -1;
    return i < 0 ? 0 : Placement::of(art->children[size_t(i)].placement).rotation;
}

struct Bound {
    DisplayObject* copy;
    const DisplayObject* original;
    bool frames = false;
    double copyTurn = 0, originalTurn = 0;  // as drawn
};

// A row of the table as the level's parts; a row that names no part, or a copy with fewer
// frames than its original, is an error naming the table's file.
Bound bind(simpleLevel& level, const Copy& c) {
    const std::string& file = tables().at(size_t(level.levelNumber)).file;
    Bound b{};
    try {
        b = {&resolve(level, c.copy), &resolve(level, c.of)};
    } catch (const ArtError& e) {
        throw ArtError(file + ": " + e.what());
    }
    const Clip* original = framed(*b.original);
    const Clip* copy = framed(*b.copy);
    if (copy && (!original || copy->totalFrames() < original->totalFrames()))
        throw ArtError(file + ": the copy " + pathOf(*b.copy, level) + " has " + std::to_string(copy->totalFrames()) +
                       " frames, its original " + pathOf(*b.original, level) + " " +
                       std::to_string(original ? original->totalFrames() : 1));
    b.frames = copy != nullptr;
    b.copyTurn = drawnTurn(*b.copy);
    b.originalTurn = drawnTurn(*b.original);
    return b;
}

// A copy turns as far as its original has turned from how each is drawn.
double turned(const Bound& b) { return b.copyTurn + b.original->rotation - b.originalTurn; }

void stand(const Bound& b, const simpleLevel& level) {
    b.copy->visible = shownItself(*b.original);
    b.copy->rotation = turned(b);
    // A copy of a text field, such as a wheel's digit, reads what its original reads.
    if (auto* text = dynamic_cast<TextField*>(b.copy))
        if (auto* original = dynamic_cast<const TextField*>(b.original)) text->text = original->text;
    if (!b.frames) return;
    auto& copy = static_cast<Clip&>(*b.copy);
    int frame = static_cast<const Clip&>(*b.original).currentFrame();
    if (copy.currentFrame() != frame) copy.gotoAndStop(frame);
}

std::string state(bool shown, const Clip* frames, double turn) {
    std::string out = shown ? "shown" : "hidden";
    if (frames) out += " at frame " + std::to_string(frames->currentFrame());
    if (std::abs(turn) > 1e-6) out += " turned " + std::to_string(int(std::lround(turn))) + " degrees";
    return out;
}

// The copies the level's art draws, each with the original it names.
void drawnCopies(simpleLevel& level, Clip& clip, std::vector<Bound>& out) {
    if (const Symbol* art = clip.art())
        for (const ChildSpec& spec : art->children) {
            if (spec.copyOf.empty()) continue;
            size_t slash = spec.copyOf.find('/');
            Clip* scene = dynamic_cast<Clip*>(level.find(spec.copyOf.substr(0, slash)));
            DisplayObject* copy = clip.find(spec.id);
            if (!scene || slash == std::string::npos || !copy)
                throw ArtError(levelName(level) + ": " + pathOf(clip, level) + "/" + spec.id + " is drawn as a copy of \"" +
                               spec.copyOf + "\", which is no part of the level's scenes");
            out.push_back({copy, &below(*scene, spec.copyOf.substr(slash + 1))});
        }
    for (size_t i = 0; i < clip.numChildren(); ++i)
        if (auto* child = dynamic_cast<Clip*>(&clip.childAt(i))) drawnCopies(level, *child, out);
}

}  // namespace

void Copies::record(int levelIndex, CopyTable table) {
    tables().at(size_t(levelIndex)) = {std::move(table.rows), levelSource(table.file)};
}

std::vector<Copy>& Copies::of(int levelIndex) { return tables().at(size_t(levelIndex)).rows; }

void Copies::follow(simpleLevel& level) {
    // Bound once the scenes are built, on the first call after the level's setup.
    auto bound = std::make_shared<std::vector<Bound>>();
    auto table = std::make_shared<bool>(false);
    Runtime::get().stage().onSettled(
        [&level, bound, table] {
            // A table that does not bind is told once; the copies then stand as they are drawn.
            if (!*table) {
                *table = true;
                for (const Copy& c : of(level.levelNumber)) bound->push_back(bind(level, c));
            }
            for (const Bound& b : *bound) stand(b, level);
        },
        level.life());
}

std::string Copies::disagreement(simpleLevel& level) {
    std::vector<Bound> listed;
    for (const Copy& c : of(level.levelNumber)) listed.push_back(bind(level, c));
    std::vector<Bound> drawn;
    for (Clip* scene : level.scenesArray) drawnCopies(level, *scene, drawn);
    auto lookup = [](const std::vector<Bound>& in, const DisplayObject* copy) -> const Bound* {
        for (const Bound& b : in)
            if (b.copy == copy) return &b;
        return nullptr;
    };
    const std::string name = levelName(level);
    for (const Bound& d : drawn) {
        const Bound* l = lookup(listed, d.copy);
        if (!l)
            return name + ": " + pathOf(*d.copy, level) + " is drawn as a copy of " + pathOf(*d.original, level) +
                   ", but the level's table of copies lacks it";
        if (l->original != d.original)
            return name + ": " + pathOf(*d.copy, level) + " is drawn as a copy of " + pathOf(*d.original, level) +
                   ", but the level's table has it copy " + pathOf(*l->original, level);
    }
    for (const Bound& l : listed) {
        if (!lookup(drawn, l.copy))
            return name + ": " + pathOf(*l.copy, level) + " is in the table of copies as a copy of " +
                   pathOf(*l.original, level) + ", but its art does not say so with data-copy-of";
        const Clip* copyFrames = l.frames ? static_cast<const Clip*>(l.copy) : nullptr;
        const Clip* frames = l.frames ? static_cast<const Clip*>(l.original) : nullptr;
        bool shown = shownItself(*l.original);
        bool turnedAlike = std::abs(l.copy->rotation - turned(l)) < 1e-6;
        auto* text = dynamic_cast<const TextField*>(l.copy);
        auto* originalText = dynamic_cast<const TextField*>(l.original);
        if (text && originalText && text->text != originalText->text)
            return name + ": the copy " + pathOf(*l.copy, level) + " reads \"" + text->text + "\", its original " +
                   pathOf(*l.original, level) + " \"" + originalText->text + "\"";
        if (l.copy->visible != shown || (frames && copyFrames->currentFrame() != frames->currentFrame()) || !turnedAlike)
            return name + ": the copy " + pathOf(*l.copy, level) + " is " +
                   state(l.copy->visible, copyFrames, l.copy->rotation - l.copyTurn) + ", its original " +
                   pathOf(*l.original, level) + " " + state(shown, frames, l.original->rotation - l.originalTurn);
    }
    return "";
}

}  // namespace fr
