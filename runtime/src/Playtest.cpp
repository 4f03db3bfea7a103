/*
 * Plays a text script against a running game, one command a line, and stops at the first line that
 * fails. A line is cut into words, its first two words or its first word pick a handler from a
 * table, and the handler returns an empty text for success or the reason for failure. After each
 * handler that succeeds, the stage is settled and the visible text fields are checked before the
 * next line is read. Path commands find their object by names from the host's path root, and taps
 * on a path look for a point where the stage would really deliver them. Sounds are gathered by an
 * audio observer as they start, until a command takes or clears them.
 */
#include "fr/Playtest.h"

#include <cerrno>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fr/Classes.h"
#include "fr/Files.h"
#include "fr/Fonts.h"
#include "fr/Log.h"
#include "fr/Random.h"
#include "fr/TextField.h"

namespace fr {

// Takes the whole text or nothing: "12" gives 12, while "12x" stops at the x and fails. strtoll
// reports overflow through errno alone, so errno is cleared first. `out` is written even when the
// result is false, so callers must test the result before using it.
bool parseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == 0 && errno != ERANGE;
}

// isfinite turns away "inf", "nan" and values too large for a double, such as "1e999", so range
// checks in the commands deal with finite numbers only.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == 0 && std::isfinite(out);
}

std::string joinWords(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
    return out;
}

Playtest::Playtest(Host& host) : host_(host) {
    // The observer holds `this`, so it has to be removed before the object goes; the destructor
    // does that.
    soundObserver_ = host_.runtime().audio().addObserver([this](const SoundStart& s) { sounds_.push_back(s.label); });
    addGeneric();
}

Playtest::~Playtest() { host_.runtime().audio().removeObserver(soundObserver_); }

// Adding a name again replaces the earlier command, so a generic one can be overridden. A name may
// be one word or two joined by a single space, because `run` looks up no more than the first two
// words.
void Playtest::add(const std::string& name, Command command) { commands_[name] = std::move(command); }

// Splits at white space. A '#' starts a comment only where a word would begin, so a#b stays one
// word; a quote likewise opens a quoted text only there. For example, expect text menu/title
// "Hello there" # note gives four words, the last being Hello there without its quotes. There are
// no escapes, so a quoted text cannot contain a quote, but "" gives an empty word.
Playtest::Args Playtest::words(const std::string& line) {
    Args out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) throw std::invalid_argument("a quoted text is not closed");
            w = line.substr(i + 1, close - i - 1);
            i = close + 1;
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                throw std::invalid_argument("a quoted text must stand alone");
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
        }
        out.push_back(w);
    }
    return out;
}

int Playtest::run(const std::filesystem::path& file, std::ostream& err) {
    const FileRead script = readFileWithin(file, sizeLimit::kScript);
    if (!script.bytes) {
        err << file.string() << ":0: script: cannot be read: " << script.why << "\n";
        return 1;
    }
    return run(*script.bytes, file.string(), err);
}

// Returns 0 when every line passes and 1 at the first that does not, after writing one message to
// `err`. Lines count from 1, with blank and comment lines included.
int Playtest::run(const std::string& text, const std::string& fileName, std::ostream& err) {
    // An editor's byte-order mark is no part of the first command.
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? text.substr(byteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    const Classes::Watch lookups;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF ending on the line, where it would otherwise be shown
        // in messages and handed on with the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reason, shownCommand;
        if (const size_t nul = line.find('\0'); nul != std::string::npos) {
            err << fileName << ":" << number << ": " << readable(line) << ": a NUL byte at column " << nul + 1
                << " (a script is text)\n";
            return 1;
        }
        try {
            Args w = words(line);
            if (w.empty()) continue;
            shownCommand = joinWords(w);
            currentLine_ = line;
            Args args;
            // The two-word name is tried first, so "expect frame door 3" finds "expect frame" with
            // the arguments door and 3. "tap door" finds no such pair and falls back to "tap" with
            // the argument door.
            auto it = w.size() >= 2 ? commands_.find(w[0] + " " + w[1]) : commands_.end();
            if (it != commands_.end()) {
                args.assign(w.begin() + 2, w.end());
            } else {
                it = commands_.find(w[0]);
                args.assign(w.begin() + 1, w.end());
            }
            if (it == commands_.end()) {
                reason = "unknown command \"" + readable(w[0] + (w.size() > 1 && w[0] == "expect" ? " " + w[1] : ""), 40) + "\"";
            } else if (stage().quitRequested() && it->first != "expect quit") {
                reason = "the app has ended";
            } else {
                reason = it->second(args);
                // A command is a handler of its own: what it started sets up before the next line.
                stage().settle();
                // The checks run only after a command that passed, so its own reason is the one
                // reported.
                if (reason.empty()) reason = unreadableText(stage().root());
                if (reason.empty() && afterLine) reason = afterLine();
            }
        } catch (const std::exception& e) {
            // `words` throws before `shownCommand` is set, so for a badly quoted line the raw text
            // is shown instead.
            reason = e.what();
            if (shownCommand.empty()) shownCommand = line;
        }
        if (!reason.empty()) {
            // A line of megabytes shows its start: enough to find it.
            err << fileName << ":" << number << ": " << readable(shownCommand) << ": " << readable(reason, 2000) << "\n";
            return 1;
        }
    }
    return 0;
}

// Walks the tree depth first and returns the first fault found, or an empty text. An invisible
// object ends the walk for everything beneath it.
std::string Playtest::unreadableText(const DisplayObject& object) {
    if (!object.visible) return "";
    if (auto* field = dynamic_cast<const TextField*>(&object)) {
        if (!field->shown()) return "";
        // Texts whose glyphs were all found are remembered, since this walk repeats after each
        // passing command. The overflow check below is not remembered: it depends on the field,
        // and the same text may fit one box and not another.
        if (!printable_.count(field->text)) {
            const auto lacks = Fonts::lacks(field->text);
            if (!lacks.empty()) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", unsigned(lacks.front()));
                return "the font has no glyph for " + std::string(code) + " in \"" + field->text + "\" shown at " +
                       pathOf(field);
            }
            printable_.insert(field->text);
        }
        if (auto why = field->overflow(); !why.empty()) return pathOf(field) + " runs out of its box: " + why;
        return "";
    }
    if (auto* clip = dynamic_cast<const Clip*>(&object))
        for (size_t i = 0; i < clip->numChildren(); ++i)
            if (auto why = unreadableText(clip->childAt(i)); !why.empty()) return why;
    return "";
}

// Follows a path such as a/b one name at a time: "a" is sought in the root, then "b" in a. An
// empty path, a doubled slash or a trailing one gives an empty name and fails. Each null result
// comes with a filled `why`, which lets callers tell a missing object from one of the wrong type
// after a dynamic_cast.
DisplayObject* Playtest::resolve(const std::string& path, std::string& why) {
    DisplayObject* at = &host_.pathRoot();
    std::string sofar;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto* clip = dynamic_cast<Clip*>(at);
        DisplayObject* next = clip && !name.empty() ? clip->find(name) : nullptr;
        if (!next) {
            why = "no object \"" + name + "\"" + (sofar.empty() ? "" : " in " + sofar);
            return nullptr;
        }
        sofar += (sofar.empty() ? "" : "/") + name;
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The reverse of `resolve`, for messages: the names from below the root down to the object, joined
// by slashes. A null object, or one with no named holder below the root, gives "(nothing)".
std::string Playtest::pathOf(const DisplayObject* object) {
    std::string out;
    const DisplayObject* root = &host_.pathRoot();
    // Unnamed parts (static text, drawn shapes) are named by the object they belong to.
    while (object && object != root && object->name.empty()) object = object->parent();
    for (const DisplayObject* o = object; o && o != root; o = o->parent())
        out = out.empty() ? o->name : o->name + "/" + out;
    return out.empty() ? "(nothing)" : out;
}

// Whether a tap that reaches `target` is a tap on `object`: the object itself, a part of
// it, or an ancestor that takes the input for it.
static bool reaches(const DisplayObject* target, const DisplayObject* object) {
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == object) return true;
    // An ancestor counts only if it takes input in place of its children, through `mouseChildren`
    // being off or a hit area being set. Without that condition, a tap falling through to a plain
    // parent would pass as a tap on the object.
    for (const Clip* a = object->parent(); a; a = a->parent())
        if (a == target && (!a->mouseChildren || a->hitArea)) return true;
    return false;
}

// On success returns an empty text and sets `point` to a stage position that reaches the object;
// on failure returns the reason and leaves `point` alone.
std::string Playtest::find(const std::string& path, Point& point) {
    std::string why;
    DisplayObject* object = resolve(path, why);
    if (!object) return why;
    if (!object->shown()) return path + " is not shown";
    DisplayObject* shapeOwner = object;
    // With a hit area set, the clip's own drawing does not decide where it is tapped, so the
    // search runs over the area's shape and bounds.
    if (auto* c = dynamic_cast<Clip*>(object); c && c->hitArea) shapeOwner = c->hitArea;
    Box b = shapeOwner->stageBounds();
    if (b.empty()) return path + " draws nothing to tap";
    Matrix g = shapeOwner->globalMatrix();
    DisplayObject* blocker = nullptr;
    // Gives a grid of 49 by 49 points. Offsets are in 49ths of the box, at most 24/49 from the
    // centre, so the points stay inside the edges: in a box 98 wide they are 2 apart and reach 48
    // either side.
    const int steps = 24;
    // Rings around the centre, nearest first.
    for (int ring = 0; ring <= steps; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            for (int j = -ring; j <= ring; ++j) {
                // Keeps only the rim of the square, as its inside was tried by smaller rings: ring
                // 1 tries 8 points, not 9.
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                Point p{b.x + b.w / 2 + i * b.w / (2.0 * steps + 1), b.y + b.h / 2 + j * b.h / (2.0 * steps + 1)};
                if (p.x < 0 || p.y < 0 || p.x >= Stage::kWidth || p.y >= Stage::kHeight) continue;
                if (!shapeOwner->hitsShape(p, g, true)) continue;
                DisplayObject* target = stage().targetAt(p);
                if (target && reaches(target, object)) {
                    point = p;
                    return "";
                }
                // The first other target met is kept for the message; being found on the earliest
                // ring, it is what covers the object nearest its centre.
                if (!blocker) blocker = target;
            }
        }
    }
    if (blocker) return "the tap would reach " + pathOf(blocker);
    return path + " takes no taps here";
}

std::string Playtest::tap(const std::string& path) {
    Point p;
    std::string why = find(path, p);
    if (!why.empty()) return why;
    // The hook runs after the point is found but before the pointer goes down, so it sees the
    // stage as it was before the tap.
    if (beforeTap) beforeTap(currentLine_, p);
    stage().pointerDown(p);
    stage().pointerUp(p);
    return "";
}

std::vector<std::string> Playtest::takeSounds() {
    auto out = std::move(sounds_);
    // A moved-from vector has no promised content, so it is emptied explicitly before the observer
    // adds to it again.
    sounds_.clear();
    return out;
}

void Playtest::addGeneric() {
    // The helper lambdas are captured by value below, because the commands outlive this function.
    auto number = [](const Args& a, size_t i, double& v) { return i < a.size() && parseNumber(a[i], v); };
    auto needs = [](const Args& a, size_t n, const char* form) -> std::string {
        return a.size() == n ? "" : std::string("expects ") + form;
    };

    add("tap", [this, number](const Args& a) -> std::string {
        double x, y;
        // Coordinates skip the search in `find`: the tap goes to that point whatever lies there,
        // and no object is required to receive it.
        if (a.size() == 2 && number(a, 0, x) && number(a, 1, y)) {
            if (beforeTap) beforeTap(currentLine_, {x, y});
            stage().pointerDown({x, y});
            stage().pointerUp({x, y});
            return "";
        }
        if (a.size() != 1) return "expects PATH or X Y";
        return tap(a[0]);
    });
    for (bool down : {true, false}) {
        // The point is searched afresh for each half, so press on one path and release on another
        // lifts the pointer over the second.
        add(down ? "press" : "release", [this, down, needs](const Args& a) -> std::string {
            if (auto bad = needs(a, 1, "PATH"); !bad.empty()) return bad;
            Point p;
            if (auto why = find(a[0], p); !why.empty()) return why;
            if (down) stage().pointerDown(p);
            else stage().pointerUp(p);
            return "";
        });
    }
    // One line moves the clock by ten minutes of play at most, so that a script ends.
    constexpr double longestWait = 10 * 60 * 1000;
    add("wait", [this, number](const Args& a) -> std::string {
        double ms;
        if (a.size() != 1 || !number(a, 0, ms) || ms < 0) return "expects MS, a number of milliseconds";
        if (ms > longestWait) return "more than " + std::to_string(int(longestWait)) + " ms, ten minutes of play";
        stage().advance(ms);
        return "";
    });
    add("frames", [this](const Args& a) -> std::string {
        long long n;
        if (a.size() != 1 || !parseInt(a[0], n) || n < 0) return "expects N, a number of frames";
        // The same limit as for "wait", counted in frames. Checking it before the call also keeps
        // the narrowing to int within range.
        const long long most = std::lround(longestWait / Stage::kFrameMs);
        if (n > most) return "more than " + std::to_string(most) + " frames, ten minutes of play";
        stage().advanceFrames(int(n));
        return "";
    });
    add("key back", [this, needs](const Args& a) -> std::string {
        if (auto bad = needs(a, 0, "no arguments"); !bad.empty()) return bad;
        stage().key(Key::Back);
        return "";
    });
    add("background", [this](const Args&) -> std::string {
        stage().deactivate();
        return "";
    });
    add("foreground", [this](const Args&) -> std::string {
        stage().activate();
        return "";
    });
    add("restart", [this](const Args&) -> std::string {
        // Cleared before the restart, so sounds that start during it are kept for the next "expect
        // sounds".
        sounds_.clear();
        host_.restart();
        return "";
    });
    add("seed", [](const Args& a) -> std::string {
        long long n;
        if (a.size() != 1 || !parseInt(a[0], n)) return "expects N, a whole number";
        // A negative seed wraps modulo 2^64, so -1 becomes the largest 64-bit value; the same text
        // gives the same seed each time.
        Random::game().seed(std::uint64_t(n));
        return "";
    });
    add("random", [](const Args& a) -> std::string {
        if (a.empty()) return "expects one or more values in [0, 1)";
        // All values are checked before the first is queued, so a bad one leaves the queue as it
        // was.
        for (auto& w : a) {
            double u;
            if (!parseNumber(w, u) || u < 0 || u >= 1) return "\"" + w + "\" is not a value in [0, 1)";
        }
        for (auto& w : a) Random::game().queue(std::strtod(w.c_str(), nullptr));
        return "";
    });
    add("shot", [this, needs](const Args& a) -> std::string {
        if (auto bad = needs(a, 1, "FILE"); !bad.empty()) return bad;
        std::string why;
        return host_.runtime().shot(a[0], &why) ? "" : "cannot write " + a[0] + ": " + why;
    });
    add("dialog", [this](const Args& a) -> std::string {
        if (a.size() != 1 || (a[0] != "1" && a[0] != "2")) return "expects 1 or 2";
        if (!host_.runtime().native().answer(a[0] == "1" ? 1 : 2)) return "no dialog is open";
        stage().settle();
        return "";
    });

    for (bool shown : {true, false}) {
        // Both forms need the object to exist: "expect hidden" on a path that resolves to nothing
        // fails rather than passes.
        add(shown ? "expect shown" : "expect hidden", [this, shown, needs](const Args& a) -> std::string {
            if (auto bad = needs(a, 1, "PATH"); !bad.empty()) return bad;
            std::string why;
            DisplayObject* o = resolve(a[0], why);
            if (!o) return why;
            if (o->shown() != shown) return a[0] + (shown ? " is hidden" : " is shown");
            return "";
        });
    }
    add("expect frame", [this](const Args& a) -> std::string {
        long long n;
        if (a.size() != 2 || !parseInt(a[1], n)) return "expects PATH N";
        std::string why;
        auto* c = dynamic_cast<Clip*>(resolve(a[0], why));
        if (!c) return why.empty() ? a[0] + " is not a clip" : why;
        if (c->currentFrame() != n) return "frame " + std::to_string(c->currentFrame());
        return "";
    });
    add("expect text", [this](const Args& a) -> std::string {
        if (a.size() != 2) return "expects PATH \"TEXT\"";
        std::string why;
        auto* t = dynamic_cast<TextField*>(resolve(a[0], why));
        if (!t) return why.empty() ? a[0] + " is not a text field" : why;
        if (t->text != a[1]) return "the text is \"" + t->text + "\"";
        return "";
    });
    add("expect colour", [this](const Args& a) -> std::string {
        unsigned long want = 0;
        char* end = nullptr;
        // Written without '#', which starts a comment.
        if (a.size() == 2 && a[1].size() == 6 && std::isxdigit((unsigned char)a[1][0]))
            want = std::strtoul(a[1].c_str(), &end, 16);
        // `end` stays null unless the argument has six characters and begins with a hexadecimal
        // digit, so this one test covers a wrong form and a stray later character. The first-digit
        // test matters because strtoul would accept a leading sign or blank. FF8000 gives
        // 16744448.
        if (!end || *end) return "expects PATH RRGGBB, six hexadecimal digits";
        std::string why;
        auto* t = dynamic_cast<TextField*>(resolve(a[0], why));
        if (!t) return why.empty() ? a[0] + " is not a text field" : why;
        if (t->format.color == want) return "";
        char seen[8];
        std::snprintf(seen, sizeof seen, "%06X", unsigned(t->format.color & 0xffffff));
        return std::string("the colour is ") + seen;
    });
    add("expect sounds", [this](const Args& a) -> std::string {
        // Takes the sounds even when they do not match, so each check covers only what started
        // since the last one or a restart. Order and repeats count, and no arguments means that
        // silence is expected.
        auto heard = takeSounds();
        if (heard == a) return "";
        return "heard " + (heard.empty() ? std::string("none") : joinWords(heard));
    });
    add("expect quit", [this](const Args&) -> std::string {
        return stage().quitRequested() ? "" : "the app is still running";
    });
    add("expect dialog", [this, needs](const Args& a) -> std::string {
        if (auto bad = needs(a, 1, "\"TEXT\""); !bad.empty()) return bad;
        auto& open = host_.runtime().native().openDialog();
        if (!open) return "no dialog is open";
        if (*open != a[0]) return "the dialog says \"" + *open + "\"";
        return "";
    });
    add("expect mail", [this, needs](const Args& a) -> std::string {
        if (auto bad = needs(a, 1, "ADDRESS"); !bad.empty()) return bad;
        auto& last = host_.runtime().native().lastMailAddress();
        if (!last) return "no mail was asked for";
        if (*last != a[0]) return "the mail went to " + *last;
        return "";
    });
}

}  // namespace fr
