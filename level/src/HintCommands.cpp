/*
 * Checks the hints on behalf of playtest commands. A command answers with an empty string when all
 * is well and otherwise with the reason, so the checks return as soon as one fails.
 * readPictureMoment turns a step and an optional path into a PictureMoment, whose ringed box can
 * then be measured; the expect commands compare a hint window, or the running and saved tip
 * entries, with the values asked for.
 */
#include "fr/HintCommands.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "fr/Assets.h"
#include "fr/Clip.h"
#include "fr/HintPicture.h"
#include "fr/HintWindow.h"
#include "fr/LevelCommands.h"
#include "fr/Store.h"
#include "fr/TextField.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr {

// Samples a grid 2 apart over the bounds and keeps the smallest box around the points that hit.
// Hits at x 10, 12 and 14 give left 10 and width 4. The box is empty when there is nothing to
// ring.
Box PictureMoment::ringed() const {
    if (!around) return {};
    // From the masks, made now if no worker has yet: the shapes answer a hair differently
    // at the edges, and the ring is to be the same in every replay.
    if (auto* clip = dynamic_cast<const Clip*>(around)) clip->makeHitMasks();
    const Box b = around->stageBounds();
    constexpr double kStep = 2;
    // Starts inside out, left at the far edge and right at the near one, so the first hit sets all
    // four sides.
    double left = b.x + b.w, top = b.y + b.h, right = b.x, bottom = b.y;
    for (double y = b.y; y <= b.y + b.h; y += kStep)
        for (double x = b.x; x <= b.x + b.w; x += kStep)
            if (around->hitTestPoint(x, y, true)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Still inside out means no sample hit, as can happen with a shape thinner than the grid, so
    // the whole bounds serve.
    if (right < left) return b;
    return {left, top, right - left, bottom - top};
}
namespace {

using Args = Playtest::Args;

std::vector<const HintPicture*> picturesOf(const HintWindow& window) {
    std::vector<const HintPicture*> out;
    for (size_t i = 0; i < window.numChildren(); ++i)
        if (auto* p = dynamic_cast<const HintPicture*>(&window.childAt(i))) out.push_back(p);
    return out;
}

// What a hint window shows, in the words of the command: "step M" or "no step".
std::string shownStep(const HintWindow& window) {
    auto pictures = picturesOf(window);
    if (pictures.empty()) return "no step";
    std::string out = "the picture " + pictures[0]->file;
    for (size_t i = 1; i < pictures.size(); ++i) out += " and " + pictures[i]->file;
    if (window.txt) out += " with \"" + window.txt->text + "\"";
    return out;
}

// Whether the window shows step m (from 1) of its level: its one picture, the player's
// language's own or else the shared one, loaded when the assets hold it, and its line in
// the player's language.
std::string checkStep(const HintWindow& window, int m) {
    if (!window.steps || m > int(window.steps->size()))
        return "level " + std::to_string(window.curLevel) + " has no step " + std::to_string(m);
    // curLevel and m count from 1, seen from 0: step 3 of level 2 asks for 1 and 2.
    const std::string name = HintPicture::seen(main::inst->language, window.curLevel - 1, m - 1);
    const std::string& line = (*window.steps)[size_t(m - 1)];
    auto pictures = picturesOf(window);
    if (pictures.size() != 1 || pictures[0]->file != name || !window.txt || window.txt->text != line)
        return "it shows " + shownStep(window);
    if (!pictures[0]->loaded())
        return Assets::has("hints/" + name) ? name + " is in the assets but did not load" : name + " is missing";
    return "";
}

}  // namespace

// Returns the reason on failure; out may then be partly filled, so use it only after an empty
// answer.
std::string readPictureMoment(Playtest& playtest, const Args& a, PictureMoment& out) {
    long long m = 0;
    if (a.empty() || a.size() > 2 || !parseInt(a[0], m) || m < 1) return "expects M, a step number from 1, and an optional PATH";
    simpleLevel* level = runningLevel();
    if (!level) return "no level is running";
    if (m > int(level->getCurAnswerState().size()))
        return "level " + std::to_string(level->levelNumber + 1) + " has no step " + a[0];
    // The step is kept from 0, so M 3 is stored as 2.
    out = {int(m) - 1, nullptr};
    if (a.size() == 2) {
        std::string why;
        out.around = playtest.resolve(a[1], why);
        if (!out.around) return why;
        if (!out.around->shown()) return a[1] + " is not shown";
    }
    return "";
}

void addHintCommands(Playtest& playtest) {
    // Checks the arguments and the running level only; the moment is dropped afterwards.
    playtest.add("picture", [&playtest](const Args& a) -> std::string {
        PictureMoment moment;
        return readPictureMoment(playtest, a, moment);
    });
    playtest.add("expect hint", [&playtest](const Args& a) -> std::string {
        long long m = 0;
        if (a.size() != 2 || (a[1] != "none" && (!parseInt(a[1], m) || m < 1)))
            return "expects WINDOW and a step number from 1, or none";
        std::string why;
        DisplayObject* object = playtest.resolve(a[0], why);
        if (!object) return why;
        auto* window = dynamic_cast<const HintWindow*>(object);
        if (!window) return a[0] + " is not a hint window";
        // None means neither a picture nor a line, so a leftover text field alone fails.
        if (a[1] == "none") return picturesOf(*window).empty() && !window->txt ? "" : "it shows " + shownStep(*window);
        return checkStep(*window, int(m));
    });
    playtest.add("expect tips", [&playtest](const Args& a) -> std::string {
        std::array<int, kLevelCount> want{};
        if (a.size() != want.size())
            return "expects " + std::to_string(kLevelCount) + " entries, found " + std::to_string(a.size());
        for (size_t i = 0; i < want.size(); ++i) {
            long long v;
            if (!parseInt(a[i], v) || v < 0 || v > 1) return "\"" + a[i] + "\" is not an entry 0 or 1";
            want[i] = int(v);
        }
        if (!main::inst) return "the controller is not on the screen";
        // Compared before the saved record, so a mismatch reported from the disk means that memory
        // already agreed.
        if (main::inst->tipsState != want) return "the entries are " + nlohmann::json(main::inst->tipsState).dump();
        // Read back as a new start of the app would find it.
        std::string damage;
        const auto disk = LocalStore::read(LocalStore::fileOf(playtest.host().runtime().storeFolder(), main::storeName), damage);
        if (!disk) return damage.empty() ? "no record is saved" : "the saved record is damaged: " + damage;
        // A record without the entry reads as null, which differs from the wanted array and is
        // reported.
        const nlohmann::json saved = disk->value("tipsState", nlohmann::json());
        if (saved != nlohmann::json(want)) return "the saved entries are " + saved.dump();
        return "";
    });
}

}  // namespace fr
