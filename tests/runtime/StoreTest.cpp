/*
 * Checks how LocalStore keeps a JSON record on disk through damage, interrupted writes and
 * competing writers. Each test works in a temporary folder of its own, usually writes a good or a
 * broken record there, constructs a store, which reads the file at once, and then inspects both
 * the store and the raw bytes. Values set in a store reach the disk only through flush, so tests
 * open a second store to see what was really saved. Where a file is unusable, the tests demand
 * that its bytes survive under another name.
 */
#include "fr/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace fr {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

const nlohmann::json levels = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

class StoreTest : public ::testing::Test {
protected:
    // A folder the store has to create on its first flush.
    fs::path folder() const { return temp_.path() / "pref"; }
    // Built here independently of the store, from the folder and the name given to its
    // constructor.
    fs::path file() const { return folder() / "record.json"; }

    // A store file on disk holding levels under "saveGame".
    void writeRecord() {
        LocalStore store(folder(), "record");
        store.set("saveGame", levels);
        // A failed assert leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(store.flush());
    }

private:
    test::TempFolder temp_;
};

TEST_F(StoreTest, RecordSurvivesIntoTheNextStore) {
    {
        LocalStore first(folder(), "record");
        EXPECT_FALSE(first.has("saveGame"));
        EXPECT_TRUE(first.get("saveGame").is_null());
        first.set("saveGame", levels);
        first.set("note", "是否退出游戏？");
        ASSERT_TRUE(first.flush());
        // Never flushed, so the next store must still read the earlier note: destroying a store
        // doesn't save it.
        first.set("note", "changed after the flush");
    }
    // Parsed straight from the bytes, so that a mistake shared by the store's reading and writing
    // can't hide.
    EXPECT_EQ(nlohmann::json::parse(readBytes(file())).at("saveGame"), levels);

    LocalStore second(folder(), "record");
    EXPECT_EQ(second.file(), file());
    EXPECT_FALSE(second.setAside());
    EXPECT_TRUE(second.has("saveGame"));
    EXPECT_EQ(second.get("saveGame"), levels);
    EXPECT_EQ(second.get("note"), "是否退出游戏？");
}

TEST_F(StoreTest, TornTemporaryFromAnInterruptedFlushIsNeverTheRecord) {
    writeRecord();
    // Half a record under the temporary's name, as a flush cut off midway would leave it. It must
    // neither be read nor hinder the next flush.
    writeBytes(fs::path(file()).concat(".tmp"), R"({"saveGame": [2, 2, 2)");

    LocalStore store(folder(), "record");
    EXPECT_FALSE(store.setAside());
    EXPECT_EQ(store.get("saveGame"), levels);

    store.set("saveGame", nlohmann::json::array({2}));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder(), "record").get("saveGame"), nlohmann::json::array({2}));
}

TEST_F(StoreTest, DamagedFileIsMovedAsideWithItsBytesAndTheStoreStartsEmpty) {
    // The first entry gives its length because a leading zero byte would otherwise end the string.
    // In the last, the "a" inside "b" is legal, being in another object; the second "a" directly
    // in "note" is the repeat.
    const std::pair<const char*, std::string> damages[] = {
        {"garbage bytes", std::string("\x00\xFF\xFE garbage", 11)},
        {"truncated object", R"({"saveGame": [1, 0, 0)"},
        {"array", "[1, 0, 0]"},
        {"empty file", ""},
        {"invalid UTF-8 in a string", "{\"note\": \"\xC3\x28\"}"},
        {"values nested 100000 deep", "{\"note\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"larger than any record", "{\"note\": \"" + std::string(100 * 1024, 'x') + "\"}"},
        {"a key twice", R"({"saveGame": [2, 2], "saveGame": [1, 0]})"},
        {"a key twice in an inner object", R"({"note": {"a": 1, "b": {"a": 2}, "a": 3}})"},
    };
    fs::create_directories(folder());
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        writeBytes(file(), bytes);

        ::testing::internal::CaptureStderr();
        // The constructor does the reading and the moving, so its report is caught around this
        // line.
        LocalStore store(folder(), "record");
        const std::string report = ::testing::internal::GetCapturedStderr();

        ASSERT_TRUE(store.setAside());
        const fs::path aside = *store.setAside();
        EXPECT_EQ(aside.parent_path(), folder());
        EXPECT_NE(aside.filename().string().find("record.json.damaged-"), std::string::npos);
        EXPECT_EQ(readBytes(aside), bytes);
        // Moved, not copied: the record's own name is free again.
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_FALSE(store.has("saveGame"));
        EXPECT_FALSE(store.has("note"));
        EXPECT_NE(report.find(file().string()), std::string::npos) << report;
        EXPECT_NE(report.find(aside.string()), std::string::npos) << report;
        // The first line break is also the last character, so the report is a single line.
        EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    }
    // Damaged files within moments of each other: separate copies, none overwritten.
    std::size_t kept = 0;
    // The nine damages share one folder, so nine entries besides the record mean that no copy took
    // another's name.
    for (const auto& entry : fs::directory_iterator(folder())) kept += entry.path() != file();
    EXPECT_EQ(kept, std::size(damages));
}

TEST_F(StoreTest, AFolderInThePlaceOfTheFileIsMovedAsideWhole) {
    // The folder has contents, to show that it is moved with everything in it and not emptied or
    // replaced.
    fs::create_directories(file() / "inside");
    writeBytes(file() / "inside" / "kept", "kept");
    ::testing::internal::CaptureStderr();
    LocalStore store(folder(), "record");
    const std::string report = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.setAside()) << report;
    EXPECT_NE(report.find("not a file"), std::string::npos) << report;
    EXPECT_EQ(readBytes(*store.setAside() / "inside" / "kept"), "kept");
    store.set("saveGame", levels);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder(), "record").get("saveGame"), levels);
}

TEST_F(StoreTest, ReadingAFileLeavesItAsItIs) {
    std::string why;
    EXPECT_FALSE(LocalStore::read(file(), why));
    // An empty reason with no result tells a missing file from a damaged one.
    EXPECT_EQ(why, "") << "no file is no damage";
    fs::create_directories(folder());
    writeBytes(file(), "[1, 0");
    EXPECT_FALSE(LocalStore::read(file(), why));
    EXPECT_EQ(why, "it is not a JSON object");
    // Unlike the constructor, read moves nothing aside.
    EXPECT_EQ(readBytes(file()), "[1, 0");
    // The store constructed in here sets the damaged file aside first, then writes a good one in
    // its place.
    writeRecord();
    const auto whole = LocalStore::read(file(), why);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->at("saveGame"), levels);
}

TEST_F(StoreTest, AFolderAtATemporarysNameStopsNoFlush) {
    writeRecord();
    LocalStore store(folder(), "record");
    // A folder with something in it can't be replaced by a file or removed by a plain delete, so
    // the flush has to get past it and leave it standing.
    fs::create_directories(fs::path(file()).concat(".tmp") / "left");
    store.set("saveGame", nlohmann::json::array({2}));
    EXPECT_TRUE(store.flush()) << store.lastError();
    EXPECT_EQ(LocalStore(folder(), "record").get("saveGame"), nlohmann::json::array({2}));
    EXPECT_TRUE(fs::exists(fs::path(file()).concat(".tmp") / "left")) << "a folder is no temporary of ours";
}

TEST_F(StoreTest, FlushWhileAnotherGameHoldsTheLockKeepsTheOldFile) {
    writeRecord();
    const std::string before = readBytes(file());
    LocalStore store(folder(), "record");
    store.set("saveGame", nlohmann::json::array({2}));
    // The lock is on the folder itself. flock belongs to the open file description, so this
    // separate descriptor shuts out the store's own, even within one process, just as another game
    // would.
    const int held = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_FALSE(store.flush());
    EXPECT_NE(store.lastError().find("locked"), std::string::npos) << store.lastError();
    ::close(held);
    EXPECT_EQ(readBytes(file()), before);
}

TEST_F(StoreTest, ARecordThatIsNoFileIsSetAsideWithoutWaitingOnIt) {
    fs::create_directories(folder());
    // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
    // opened the record would hang this test.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    LocalStore store(folder(), "record");
    const std::string report = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.setAside()) << report;
    EXPECT_NE(report.find("it is not a file"), std::string::npos) << report;
    store.set("saveGame", levels);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder(), "record").get("saveGame"), levels);
}

// Numbers written as 1e9 come back as 1000000000.0: a record within the limit as read can
// outgrow it as written. The game's own keys are written, the whole file kept aside, and
// the next start reads the record whole.
TEST_F(StoreTest, ARecordNeverOutgrowsWhatTheNextStartReads) {
    // As written here the numbers take about 60,000 bytes; as 1000000000.0 they would take about
    // 195,000.
    std::string grows = "[";
    for (int i = 0; i < 15000; ++i) grows += i ? ",1e9" : "1e9";
    const std::string bytes = R"({"saveGame": [2, 1], "extra": )" + grows + "]}";
    // The record must be acceptable on reading, otherwise the store would set it aside and the
    // flush would have nothing to trim.
    ASSERT_LT(bytes.size(), LocalStore::kLargestFile);
    fs::create_directories(folder());
    writeBytes(file(), bytes);

    LocalStore store(folder(), "record");
    ASSERT_FALSE(store.setAside());
    store.set("saveGame", levels);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(store.flush()) << store.lastError();
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("only the game's own keys are written"), std::string::npos) << report;

    EXPECT_LE(fs::file_size(file()), LocalStore::kLargestFile);
    // "extra", which was only read from disk, is gone; "saveGame", set in this run, stays.
    EXPECT_EQ(readBytes(file()), "{\"saveGame\":" + levels.dump() + "}\n") << "compact";
    LocalStore next(folder(), "record");
    EXPECT_FALSE(next.setAside());
    EXPECT_EQ(next.get("saveGame"), levels);
    bool keptWhole = false;
    for (auto& e : fs::directory_iterator(folder()))
        keptWhole |= e.path().filename().string().find("record.json.trimmed-") == 0 && readBytes(e.path()) == bytes;
    EXPECT_TRUE(keptWhole);
}

// Two games flush the same store at once, each raising its own count a hundred times and
// taking in the other's through the merge: under the lock no count is lost, and no
// reader ever finds the file torn or missing.
TEST_F(StoreTest, TwoWritersAtOnceLoseNothing) {
    writeRecord();
    constexpr int kFlushes = 100;
    auto play = [&](const std::string& mine) {
        LocalStore store(folder(), "record");
        for (int n = 1; n <= kFlushes; ++n) {
            store.set(mine, n);
            // The merge gets what is on disk before the store writes. If disk has b at 7 and this
            // store has it at 3, it takes 7; its own key is skipped, since its own count is the
            // newer one. The integer check passes over the "saveGame" array.
            const bool flushed = store.flush([&](const nlohmann::json& onDisk) {
                for (auto& [key, value] : onDisk.items())
                    if (key != mine && value.is_number_integer() && value > store.get(key).get<int>())
                        store.set(key, value);
            });
            if (!flushed) return false;
            std::string why;
            // Reads while the other process may be writing, so a torn or missing file would fail
            // here.
            if (!LocalStore::read(file(), why)) return false;
        }
        return true;
    };
    {
        // Both counts must exist before the race, because the merge converts the store's value to
        // int and a missing key gives null, which would throw.
        LocalStore both(folder(), "record");
        both.set("a", 0);
        both.set("b", 0);
        ASSERT_TRUE(both.flush());
    }
    const pid_t other = ::fork();
    // The child leaves through _exit so that it doesn't run the test framework's remaining tests
    // or the fixture's cleanup. Its exit status is the only result the parent sees.
    if (other == 0) ::_exit(play("b") ? 0 : 1);
    const bool mine = play("a");
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(mine);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    LocalStore after(folder(), "record");
    EXPECT_EQ(after.get("a"), kFlushes);
    EXPECT_EQ(after.get("b"), kFlushes);
    EXPECT_EQ(after.get("saveGame"), levels);
    for (auto& e : fs::directory_iterator(folder()))
        EXPECT_EQ(e.path().filename().string().find("record.json.tmp"), std::string::npos) << e.path();
}

TEST_F(StoreTest, FlushIntoAFolderThatBecameAFileFails) {
    writeRecord();
    LocalStore store(folder(), "record");
    // The folder goes after the store was constructed, so flush itself has to notice; it must
    // report failure and leave the file at that path alone.
    fs::remove_all(folder());
    writeBytes(folder(), "not a folder");

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readBytes(folder()), "not a folder");
}

TEST_F(StoreTest, KeepAsideCopiesTheFileUnderANewNameEachTime) {
    LocalStore empty(folder(), "record");
    // With no record on disk there is nothing to copy, and the result is empty.
    EXPECT_FALSE(empty.keepAside("wrong-length"));

    writeRecord();
    LocalStore store(folder(), "record");
    const std::string bytes = readBytes(file());
    const auto first = store.keepAside("wrong-length");
    const auto second = store.keepAside("wrong-length");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const auto& copy : {*first, *second}) {
        EXPECT_EQ(copy.parent_path(), folder());
        EXPECT_NE(copy.filename().string().find("wrong-length"), std::string::npos);
        EXPECT_EQ(readBytes(copy), bytes);
    }
    // Copying leaves the record in place, unlike the move made for a damaged one.
    EXPECT_EQ(readBytes(file()), bytes);
}

}  // namespace
}  // namespace fr
