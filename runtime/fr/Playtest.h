#pragma once
// Playtest scripts: commands that play the game through real taps and check its state.
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fr/Runtime.h"

namespace fr {

class Playtest {
public:
    // What the runner plays: the game as the app runs it.
    struct Host {
        virtual ~Host() = default;
        virtual Runtime& runtime() = 0;
        // The object whose children the first name of a path names.
        virtual Clip& pathRoot() = 0;
        // Ends the app and starts it again on the same store.
        virtual void restart() = 0;
    };

    using Args = std::vector<std::string>;
    // A command's check: empty when it passed, else the reason it failed.
    using Command = std::function<std::string(const Args& args)>;

    explicit Playtest(Host& host);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    // Adds a command; the name is one word or two ("expect levels").
    void add(const std::string& name, Command command);

    // Runs a script; on the first failure prints "FILE:LINE: COMMAND: reason" and
    // returns 1, else 0. While it runs, the names the code looks up are held to the
    // classes' lists (Classes::Watch): one a list lacks fails its line.
    int run(const std::filesystem::path& file, std::ostream& err);
    int run(const std::string& text, const std::string& fileName, std::ostream& err);

    // Splits a line into words; a word in double quotes may hold spaces. Empty for a
    // blank or comment line; a malformed line throws std::invalid_argument.
    static Args words(const std::string& line);

    // Tools for commands.
    Host& host() { return host_; }
    Stage& stage() { return host_.runtime().stage(); }
    // The object a path names; null with the reason when there is none.
    DisplayObject* resolve(const std::string& path, std::string& why);
    // The path of an object from the path root, for messages.
    std::string pathOf(const DisplayObject* object);
    // Taps an object the way a finger would; the reason when it cannot.
    std::string tap(const std::string& path);
    // Sounds started since the previous call.
    std::vector<std::string> takeSounds();

    // Called just before every tap a command makes, with the script line and the stage
    // point: the hint picture tool draws its ring there.
    std::function<void(const std::string& line, Point tapPoint)> beforeTap;
    // Checked after every line that passed: a reason fails that line.
    std::function<std::string()> afterLine;

private:
    void addGeneric();
    std::string find(const std::string& path, Point& point);
    // A shown text the player could not read whole, as a reason: a character the font
    // has no glyph for, or a text that runs out of its box.
    std::string unreadableText(const DisplayObject& object);

    Host& host_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> sounds_;
    int soundObserver_;
    std::string currentLine_;
    std::set<std::string> printable_;  // texts already found whole in the font
};

// Parses whole numbers and numbers for commands; false when the text is not one.
bool parseInt(const std::string& text, long long& out);
bool parseNumber(const std::string& text, double& out);
std::string joinWords(const std::vector<std::string>& words, size_t from = 0);

}  // namespace fr
