#pragma once
// The platform components behind the game's facade: channel SDK, analytics client,
// native dialogs and mail, the channel file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fr {

// Runs a call later on the game's one thread (the stage's queue).
using Poster = std::function<void(std::function<void()>)>;

class ChannelSdk {
public:
    void init() { initialised_ = true; }
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

// The channel identifier from a channel file's bytes: without a UTF-8 byte-order mark
// and without surrounding white space. Empty when nothing is left, or when what is left
// is no short name on one line.
std::string channelFromText(const std::string& bytes);
// The identifier of the channel file shipped as that asset; empty when it is missing,
// unreadable, larger than a channel file or no identifier.
std::string channelOfFile(std::string_view asset);

// Analytics client: every call appends one JSON line to `<folder>/analytics.jsonl`;
// past kLargestLog the log moves to `analytics.jsonl.1` (the one before goes) and starts
// anew, so the newest lines are kept and the two files stay within twice that. The
// device identifier is generated once and kept in `<folder>/device_id`. A failure is
// swallowed: the game never hears of it. Without a folder nothing is written.
class Analytics {
public:
    // A month of play a day at a few hundred lines a session, at 100 bytes a line.
    static constexpr std::size_t kLargestLog = 1u << 20;

    explicit Analytics(std::filesystem::path folder);
    void start(const std::string& appKey, const std::string& channel);
    void pause();
    std::string deviceId();  // empty when it cannot be had
    void setAccount(const std::string& id);
    void setAccountTypeAnonymous();
    void missionBegin(const std::string& mission);
    void missionCompleted(const std::string& mission);

    struct Event {
        std::string kind;  // "start", "pause", "account", "account_type", "mission_begin", "mission_completed"
        std::string value;
    };
    // Keeps every later event of the run in memory as well, for a playtest or a test to
    // read back; the game itself keeps none once it is written.
    void keepEvents() { keepEvents_ = true; }
    // The kept events, in order, as logged.
    const std::vector<Event>& events() const { return events_; }

private:
    void log(const std::string& kind, const std::string& value);

    std::filesystem::path folder_;
    std::string appKey_;  // of the latest start; every line carries it
    std::vector<Event> events_;
    bool keepEvents_ = false;
};

// The native utility: a two-button dialog whose answer comes back later as a status
// reply, and the mail composer. In a window the dialog is the system message box;
// headless it stays open until answer() is called (by a playtest).
class NativeUtility {
public:
    NativeUtility(Poster post, bool headless);

    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;
    void onStatus(StatusListener listener);

    void showDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no);
    // Headless: answers the open dialog with button 1 or 2; false when none is open.
    bool answer(int button);
    const std::optional<std::string>& openDialog() const { return openDialog_; }

    // Opens the mail composer with a mailto URL (subject and body percent-encoded).
    void email(const std::string& address, const std::string& subject, const std::string& body);
    const std::optional<std::string>& lastMailAddress() const { return lastMailAddress_; }
    const std::optional<std::string>& lastMailUrl() const { return lastMailUrl_; }

private:
    void reply(int button);

    Poster post_;
    bool headless_;
    std::vector<StatusListener> listeners_;
    std::optional<std::string> openDialog_;
    std::optional<std::string> lastMailAddress_;
    std::optional<std::string> lastMailUrl_;
};

// mailto:address?subject=...&body=... with RFC 3986 percent-encoding.
std::string mailtoUrl(const std::string& address, const std::string& subject, const std::string& body);

}  // namespace fr
