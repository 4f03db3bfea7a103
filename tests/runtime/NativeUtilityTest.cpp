// The phone's own dialogs and mail, headless: answers come back later as status replies,
// and a mail is the mailto link the phone would open.
#include "fr/Platform.h"

#include <gtest/gtest.h>

namespace fr {
namespace {

// Drives NativeUtility without a phone and checks what it posts, reports and records. The fixture
// hands it a poster that stores each callback in posted_ and a status listener that stores replies
// in heard_. An accepted answer closes the dialog at once, but its reply waits in posted_ until
// runPosted() plays the part of the game's loop. The mail tests read back the recorded address and
// link, or call mailtoUrl directly.
class NativeUtilityTest : public ::testing::Test {
protected:
    NativeUtilityTest() : utility_([this](std::function<void()> call) { posted_.push_back(std::move(call)); }, true) {
        utility_.onStatus([this](const std::string& code, const std::string& level) { heard_.emplace_back(code, level); });
    }

    void runPosted() {
        // The batch is moved out first, so a call that posts another one adds to posted_ and not
        // to the vector being walked.
        auto calls = std::move(posted_);
        posted_.clear();
        for (auto& call : calls) call();
    }

    // Declared before the two vectors, so it is built before them: its callbacks may touch posted_
    // and heard_ once the fixture is complete, not during construction.
    NativeUtility utility_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::pair<std::string, std::string>> heard_;
};

TEST_F(NativeUtilityTest, AnswerComesBackLaterAsAStatusReply) {
    for (const auto& [button, level] : {std::pair{1, "btn1"}, std::pair{2, "btn2"}}) {
        SCOPED_TRACE(level);
        heard_.clear();
        utility_.showDialog("", "是否退出游戏？", "是", "否");
        ASSERT_EQ(utility_.openDialog(), "是否退出游戏？");
        EXPECT_TRUE(posted_.empty());

        EXPECT_TRUE(utility_.answer(button));
        EXPECT_FALSE(utility_.openDialog());
        EXPECT_TRUE(heard_.empty());
        ASSERT_EQ(posted_.size(), 1u);

        runPosted();
        ASSERT_EQ(heard_.size(), 1u);
        EXPECT_EQ(heard_[0].first, "AlertDialogFunction");
        EXPECT_EQ(heard_[0].second, level);
    }
}

TEST_F(NativeUtilityTest, AnswerNeedsAnOpenDialogAndAButtonOfIt) {
    EXPECT_FALSE(utility_.answer(1));
    utility_.showDialog("", "first", "是", "否");
    // A second dialog replaces the first instead of queueing behind it, so one answer leaves none
    // open.
    utility_.showDialog("", "second", "是", "否");
    EXPECT_EQ(utility_.openDialog(), "second");
    // A button the dialog does not have is refused and leaves it open, so button 2 still works
    // afterwards.
    EXPECT_FALSE(utility_.answer(3));
    EXPECT_EQ(utility_.openDialog(), "second");
    EXPECT_TRUE(utility_.answer(2));
    EXPECT_FALSE(utility_.answer(2));
    EXPECT_EQ(posted_.size(), 1u);
}

TEST_F(NativeUtilityTest, EmailIsRecordedHeadless) {
    utility_.email("support@fifteen-rooms.example", "", "");
    EXPECT_EQ(utility_.lastMailAddress(), "support@fifteen-rooms.example");
    EXPECT_EQ(utility_.lastMailUrl(), "mailto:support@fifteen-rooms.example?subject=&body=");
    EXPECT_TRUE(posted_.empty());
}

TEST_F(NativeUtilityTest, SubjectAndBodyArePercentEncodedUtf8) {
    const struct {
        std::string address, subject, body, url;
    } cases[] = {
        {"a@b.example", "反馈 意见", "hi there", "mailto:a@b.example?subject=%E5%8F%8D%E9%A6%88%20%E6%84%8F%E8%A7%81&body=hi%20there"},
        {"a@b.example", "a&b=c?d+e/f", "line one\r\nline two",
         "mailto:a@b.example?subject=a%26b%3Dc%3Fd%2Be%2Ff&body=line%20one%0D%0Aline%20two"},
        {"a@b.example", "A-Z_a.z~09", "", "mailto:a@b.example?subject=A-Z_a.z~09&body="},
        {"x?y@b.example", "", "", "mailto:x%3Fy@b.example?subject=&body="},
    };
    // A space becomes %20 because a plus sign is itself text here and becomes %2B. The address
    // keeps its @ but has its ? encoded, which would otherwise begin the query early.
    for (const auto& c : cases) EXPECT_EQ(mailtoUrl(c.address, c.subject, c.body), c.url);
}

}  // namespace
}  // namespace fr
