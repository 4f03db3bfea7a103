// Files from outside: only plain files are read, never waited on, never past their kind's
// limit; asset paths stay inside the asset folder.
#include "fr/Files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "fr/Art.h"
#include "fr/Assets.h"

namespace fr {
namespace {

namespace fs = std::filesystem;

// A named pipe with no writer, a device of endless bytes, a folder: each would hang the
// start in open() or read without end if read as a file.
struct NotFiles {
    test::TempFolder folder;
    NotFiles() {
        // Throwing here fails the test at once, rather than letting it run without the pipe it is
        // about.
        if (::mkfifo((folder.path() / "pipe").c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
        // The link itself lies inside the folder, so it is the kind of its target that must be
        // judged.
        fs::create_symlink("/dev/zero", folder.path() / "zero");
        fs::create_directories(folder.path() / "folder");
        test::writeBytes(folder.path() / "five", "12345");
    }
};

// Things that are not files, in the asset folder while a test runs.
struct FilesTest : ::testing::Test {
    NotFiles files;
    // Read before the constructor's body replaces the roots. The destructor's body restores them
    // before the members go, so the roots never name a deleted folder.
    std::vector<fs::path> saved = Assets::roots();
    FilesTest() { Assets::setRoots({files.folder.path()}); }
    ~FilesTest() override { Assets::setRoots(saved); }
    // Gives the message with which the index is refused, or "" when it is accepted. Errors other
    // than ArtError pass through and fail the test.
    std::string indexError(const std::string& index) {
        test::writeBytes(files.folder.path() / AssetIndex::kFile, index);
        try {
            AssetIndex::read();
        } catch (const ArtError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(FilesTest, OnlyPlainFilesWithinTheLimitAreRead) {
    // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4. The device is
    // refused for its kind, not its size, so it is never read up to the limit.
    struct Case {
        const char* name;
        std::size_t limit;
        std::optional<std::string> bytes;
        std::string why;
    } cases[] = {
        {"five", 5, "12345", ""},
        {"five", 4, std::nullopt, "it is larger than 4 bytes"},
        {"pipe", 1024, std::nullopt, "it is not a file"},
        {"zero", 1u << 20, std::nullopt, "it is not a file"},
        {"folder", 1024, std::nullopt, "it is a folder, not a file"},
        {"none", 1024, std::nullopt, "missing"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead got = readFileWithin(files.folder.path() / c.name, c.limit);
        EXPECT_EQ(got.bytes, c.bytes);
        EXPECT_EQ(got.why, c.why);
    }
}

TEST_F(FilesTest, AnAssetThatIsNoFileIsAnErrorNamingIt) {
    for (const char* name : {"pipe", "zero", "folder"}) {
        SCOPED_TRACE(name);
        std::string why;
        EXPECT_FALSE(Assets::read(name, sizeLimit::kArt, &why));
        EXPECT_FALSE(Assets::has(name));
        EXPECT_NE(why.find((files.folder.path() / name).string()), std::string::npos) << why;
    }
    std::vector<ArtFault> faults;
    // Parsing adds to `faults` instead of throwing, so a bad file costs one entry that carries the
    // reader's own reason.
    ArtLibrary::parse("pipe", faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].message().find("it is not a file"), std::string::npos) << faults[0].message();
}

TEST_F(FilesTest, AnIndexThatIsNoFileIsAnArtErrorNamingIt) {
    fs::create_symlink("/dev/zero", files.folder.path() / AssetIndex::kFile);
    try {
        AssetIndex::read();
        FAIL() << "an endless index was read";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("art.index: it is not a file"), std::string::npos) << e.what();
    }
}

TEST_F(FilesTest, AnIndexEntryOutsideTheAssetFolderIsRefusedNamingIt) {
    // The number after "art.index:" is the entry's line, counted from 1. The first bad path goes
    // down one folder and up four, ending three above the asset folder. The NUL entry needs its
    // length of 21: 10 bytes for the first line, 5 for "art/b", the NUL, and 5 for ".svg" and its
    // line feed.
    struct Case {
        std::string index;
        std::string error;
    } cases[] = {
        {"art/a.svg\nart/../../../../elsewhere/scene02_1.svg\n",
         "art.index:2: the entry \"art/../../../../elsewhere/scene02_1.svg\" is refused: it climbs out of the asset folder"},
        {"/etc/passwd\n", "art.index:1: the entry \"/etc/passwd\" is refused: it is an absolute path"},
        {std::string("art/a.svg\nart/b\0.svg\n", 21), "art.index:2: the entry \"art/b\\x00.svg\" is refused: it holds a NUL byte"},
    };
    for (auto& c : cases) EXPECT_EQ(indexError(c.index), c.error);
    EXPECT_EQ(indexError("art/a..b.svg\n"), "") << "two dots inside a name climb nowhere";
    std::string why;
    // The same rule holds for a path that code asks for directly, with no index involved.
    EXPECT_FALSE(Assets::read("../five", sizeLimit::kArt, &why));
    EXPECT_EQ(why, "\"../five\" is no asset: it climbs out of the asset folder");
}

}  // namespace
}  // namespace fr
