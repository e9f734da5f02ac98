// Glyph codes from files, the clipboard and the keyboard never lead outside the picture folders.
#include "glyphs/GlyphPicturePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "glyphs/GifSize.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

// CTest runs each case in a process of its own, side by side: every process gets its own tree.
fs::path TreeRoot() {
    return fs::path(::testing::TempDir()) / ("glyph-paths-" + std::to_string(::getpid()));
}

TEST(GlyphPicturePath, BuildsLibraryDirectionInitialAndCode) {
    EXPECT_EQ(GlyphPicturePath("/app", true, true, "G17"), "/app/Basic/Left/G/G17.GIF");
    EXPECT_EQ(GlyphPicturePath("/app", false, false, "Aa1"), "/app/Extended/Right/A/Aa1.GIF");
    EXPECT_EQ(GlyphPicturePath("/app", true, false, "a14a"), "/app/Basic/Right/a/a14a.GIF");
    EXPECT_EQ(GlyphPicturePath("/app", false, true, "A1", "@4x"), "/app/Extended/Left@4x/A/A1.GIF");
}

// A program folder with one real picture, and a decoy picture of another size beside it.
class HostileCodeTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        root_ = TreeRoot();
        fs::remove_all(root_);
        const fs::path data = GLYPHORA_TEST_DATA "/glyphs/app/Basic/Left";
        for (const char* library : {"Basic", "Extended"})
            for (const char* direction : {"Left", "Right"}) {
                fs::create_directories(root_ / "app" / library / direction / "A");
                fs::copy_file(data / "A/A1.GIF", root_ / "app" / library / direction / "A/A1.GIF");
            }
        for (const fs::path& decoy :
             {root_ / "decoy.GIF", root_ / "app/decoy.GIF", root_ / "app/Basic/decoy.GIF",
              root_ / "app/Basic/Left/decoy.GIF"})
            fs::copy_file(data / "G/G17.GIF", decoy);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }
    static std::string App() { return (root_ / "app").string(); }

    static fs::path root_;
};
fs::path HostileCodeTest::root_;

TEST_P(HostileCodeTest, IsShownAsAMissingPicture) {
    const std::string& code = GetParam();
    for (const bool basic : {true, false})
        for (const bool left : {true, false}) {
            EXPECT_FALSE(GlyphPicturePath(App(), basic, left, code));
            GifSizeCache cache(App());
            EXPECT_EQ(cache.Size(basic, left, code).width, 0) << "the decoy was opened";
        }
}

TEST_F(HostileCodeTest, RealPictureIsFoundInEveryFolder) {
    GifSizeCache cache(App());
    for (const bool basic : {true, false})
        for (const bool left : {true, false})
            EXPECT_EQ(cache.Size(basic, left, "A1").width, 600);
}

using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(Codes, HostileCodeTest,
                         ::testing::Values("../decoy"s, "../../decoy"s, "../../../decoy"s,
                                           "A/../../decoy"s, "A/../decoy"s, "..\\decoy"s,
                                           "A\\..\\..\\decoy"s, "/decoy"s,
                                           ::testing::TempDir() + "decoy", "C:decoy"s, "C:\\decoy"s,
                                           "c:/decoy"s, "A1\0/../../decoy"s, "\0"s, "A\0"s, ".."s,
                                           "."s, ""s, "A1\n"s, "\x7F"s, "..decoy"s, "decoy.."s));

} // namespace
} // namespace glyphora
