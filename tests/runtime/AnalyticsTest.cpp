// The analytics log: one JSON line a call, a device identifier kept between runs, bounded
// files, and nothing that can hold the game up.
#include "fr/Platform.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "TempFolder.h"

namespace fr {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

// A line that is not whole JSON makes parse throw, which fails the calling test. The newline that
// ends the log adds no empty line to the result.
std::vector<nlohmann::json> logLines(const fs::path& file) {
    std::istringstream in(readBytes(file));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Analytics, EveryCallIsOneJsonLineInOrder) {
    test::TempFolder temp;
    const fs::path folder = temp.path() / "pref";
    // The rows follow the calls below. A call without a value, such as pause, is logged with an
    // empty one, and the last row belongs to the second run.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"start", "channel-a"},      {"account", "id-1"},          {"account_type", "anonymous"},
        {"mission_begin", "3"},      {"mission_completed", "3"},   {"pause", ""},
        {"start", "channel-b"},
    };
    {
        // This object lives in its own block so that the first run has ended before a second
        // Analytics opens the same folder.
        Analytics analytics(folder);
        // Without this call events() stays empty, because events are otherwise dropped once
        // written.
        analytics.keepEvents();
        analytics.start("6A3F1C9E0B7D4E2A8C5F1B3D7E9A0C42", "channel-a");
        analytics.setAccount("id-1");
        analytics.setAccountTypeAnonymous();
        analytics.missionBegin("3");
        analytics.missionCompleted("3");
        analytics.pause();
        // One fewer than expected, since the second run has not happened yet; the loop leaves out
        // that last row for the same reason.
        ASSERT_EQ(analytics.events().size(), expected.size() - 1);
        for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
            EXPECT_EQ(analytics.events()[i].kind, expected[i].first);
            EXPECT_EQ(analytics.events()[i].value, expected[i].second);
        }
    }
    // The next run appends to the same log.
    Analytics(folder).start("6A3F1C9E0B7D4E2A8C5F1B3D7E9A0C42", "channel-b");

    const auto lines = logLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].dump());
        EXPECT_EQ(lines[i].at("kind"), expected[i].first);
        EXPECT_EQ(lines[i].at("value"), expected[i].second);
        // Only start() is given the app key, yet the lines of all the calls after it must carry it
        // too.
        EXPECT_EQ(lines[i].at("app"), "6A3F1C9E0B7D4E2A8C5F1B3D7E9A0C42");
        // The time differs in each run, so only its length is compared, with a sample of the same
        // form: 20 characters.
        EXPECT_EQ(lines[i].at("time").get<std::string>().size(), std::string("2024-01-31T12:00:00Z").size());
    }
}

TEST(Analytics, TextThatIsNotUtf8StillMakesAValidLine) {
    test::TempFolder temp;
    Analytics analytics(temp.path());
    // 0xC3 opens a two-byte character, but 0x28 is a plain "(" and cannot finish it. The JSON
    // library throws on such text when dumping with its default settings, so the log has to handle
    // it another way. Only the kind is checked, which leaves open how the bad byte is shown.
    analytics.missionBegin("\xC3\x28");
    const auto lines = logLines(temp.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("kind"), "mission_begin");
}

// The identifier is 32 lowercase hex digits, stored as the whole content of device_id. Another
// folder has its own, so the identifier belongs to the folder and not to the process.
TEST(Analytics, DeviceIdIsMadeOnceAndKeptForLaterRuns) {
    test::TempFolder temp;
    const std::string id = Analytics(temp.path() / "one").deviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(readBytes(temp.path() / "one" / "device_id"), id);
    EXPECT_EQ(Analytics(temp.path() / "one").deviceId(), id);
    EXPECT_NE(Analytics(temp.path() / "two").deviceId(), id);

    // Four characters cannot be an identifier. The bad file must be replaced on disk too, or the
    // next run would make yet another one.
    writeBytes(temp.path() / "one" / "device_id", "torn");
    const std::string replaced = Analytics(temp.path() / "one").deviceId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(readBytes(temp.path() / "one" / "device_id"), replaced);
}

TEST(Analytics, FolderThatCannotBeWrittenIsSwallowed) {
    test::TempFolder temp;
    const fs::path notAFolder = temp.path() / "pref";
    // An ordinary file where the folder should be means the folder cannot be made and nothing can
    // be written inside it.
    writeBytes(notAFolder, "a file");

    Analytics analytics(notAFolder);
    analytics.keepEvents();
    analytics.start("KEY", "channel");
    analytics.missionBegin("1");
    // An identifier that cannot be stored is reported as empty, not as a new one for each run.
    EXPECT_EQ(analytics.deviceId(), "");
    // Events are still kept in memory when the log cannot be written. The ASSERT guards the index
    // on the next line.
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[1].kind, "mission_begin");
    EXPECT_EQ(readBytes(notAFolder), "a file");
}

// Hours of play: the log moves aside past its limit (the one before it goes), so the
// newest lines are kept and the two files stay bounded; the client keeps nothing in memory.
TEST(Analytics, TheLogStaysBoundedKeepingTheNewestLines) {
    test::TempFolder temp;
    Analytics analytics(temp.path());
    const std::string mission(200, 'm');
    // Each line holds the 200 letters plus its number and the JSON around them, so more than three
    // times the limit gets written. Two files within the limit cannot hold that, so older lines
    // must have been dropped.
    const std::size_t lines = 3 * Analytics::kLargestLog / mission.size();
    for (std::size_t i = 0; i < lines; ++i) analytics.missionBegin(mission + std::to_string(i));
    EXPECT_TRUE(analytics.events().empty()) << "nothing kept once written";
    const auto newest = fs::file_size(temp.path() / "analytics.jsonl");
    const auto older = fs::file_size(temp.path() / "analytics.jsonl.1");
    EXPECT_LE(newest, Analytics::kLargestLog);
    EXPECT_LE(older, Analytics::kLargestLog);
    // Together the two files hold more than one limit's worth, so a move does not throw away
    // almost everything at once.
    EXPECT_GT(newest + older, Analytics::kLargestLog);
    const auto kept = logLines(temp.path() / "analytics.jsonl");
    ASSERT_FALSE(kept.empty());
    // The last call must be the last line of the current file, not of the one moved aside.
    EXPECT_EQ(kept.back().at("value"), mission + std::to_string(lines - 1));
}

// A pipe in the place of the log or the identifier holds nothing up, and is no identifier.
TEST(Analytics, PipesInThePlaceOfItsFilesAreNeverWaitedOn) {
    test::TempFolder temp;
    // Opening a pipe in the usual blocking way waits for someone at the other end, and here nobody
    // is. Code that opened either file without care would hang this test instead of failing it.
    for (const char* name : {"analytics.jsonl", "device_id"})
        ASSERT_EQ(::mkfifo((temp.path() / name).c_str(), 0600), 0) << name;
    Analytics analytics(temp.path());
    analytics.missionBegin("1");
    const std::string id = analytics.deviceId();
    EXPECT_EQ(id.size(), 32u) << "a fresh identifier in the pipe's place";
    // The plain read works only because the pipe is gone; a pipe still in place would hold up this
    // line too.
    EXPECT_EQ(readBytes(temp.path() / "device_id"), id);
}

// Without a folder (an empty store path) nothing lands in the working folder.
TEST(Analytics, WithoutAFolderNothingIsWritten) {
    test::TempFolder temp;
    // The working folder belongs to the whole process, so it is put back before the last check to
    // keep later tests out of the temporary folder.
    const fs::path before = fs::current_path();
    fs::current_path(temp.path());
    // Joining an empty path with a file name gives a relative path, which would land in the
    // working folder. That is why the test moves into an empty folder first and then looks for
    // anything left there.
    Analytics analytics("");
    analytics.missionBegin("1");
    EXPECT_EQ(analytics.deviceId(), "");
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

}  // namespace
}  // namespace fr
