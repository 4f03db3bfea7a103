// The channel identifier: read whole from its file, and cleaned of what is not part of it.
#include "fr/Platform.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "fr/Assets.h"
#include "fr/Files.h"

namespace fr {
namespace {

using test::writeBytes;

TEST(Channel, ByteOrderMarkAndSurroundingSpaceAreNotPartOfTheIdentifier) {
    // An identifier may hold inner spaces and Chinese, but one control character or a 65th byte
    // turns the whole text into "" instead of being cut out. Only a full three-byte mark is
    // dropped: the two bytes EF BB stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF" "taptap", "taptap"},
        {"taptap\n", "taptap"},
        {"\xEF\xBB\xBF" "taptap\r\n", "taptap"},
        {"  \t taptap  ", "taptap"},
        {"tap tap", "tap tap"},
        {"渠道一\n", "渠道一"},
        {"", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF \r\n", ""},
        {"\xEF\xBB" "taptap", "\xEF\xBB" "taptap"},
        {"tap\x01tap", ""},
        {std::string(65, 'a'), ""},
    };
    for (const auto& [bytes, channel] : cases) {
        EXPECT_EQ(channelFromText(bytes), channel) << "from \"" << bytes << '"';
    }
}

TEST(Channel, ReadsEveryByteOfTheFileAndNothingWhenItIsNoFile) {
    test::TempFolder temp;
    // The length is given because a NUL sits in the middle, where a plain literal would end: 3
    // bytes of mark, 3 of "one", 1 NUL, 3 of "two", 2 of line end make 12.
    const std::string bytes("\xEF\xBB\xBF" "one\0two\r\n", 12);
    writeBytes(temp.path() / "channel.txt", bytes);
    writeBytes(temp.path() / "empty.txt", "");

    // The roots are shared by the whole process, so they are put back at the end.
    const auto roots = Assets::roots();
    Assets::setRoots({temp.path()});
    EXPECT_EQ(Assets::read("channel.txt", sizeLimit::kChannel), bytes);
    EXPECT_EQ(Assets::read("empty.txt", sizeLimit::kChannel), "");
    EXPECT_EQ(Assets::read("missing.txt", sizeLimit::kChannel), std::nullopt);
    EXPECT_EQ(Assets::read("", sizeLimit::kChannel), std::nullopt) << "the root itself is no file";
    Assets::setRoots(roots);
}

}  // namespace
}  // namespace fr
