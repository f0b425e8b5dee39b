#include <gtest/gtest.h>

#include "FakeServices.h"
#include "TempFolder.h"
#include "platform/desktop/DesktopStoragePermission.h"
#include "platform/desktop/PicturesFolderGallery.h"
#include "platform/desktop/RenderCapture.h"
#include "platform/desktop/UserFolders.h"
#include "render/Png.h"

namespace fw::platform {
namespace {

using testing::namesIn;
using testing::ScopedEnv;
using testing::TempFolder;
using testing::writeText;

TEST(platform_UserFolders, ReadsAnEntryOfUserDirsAsXdgUserDirDoes) {
    const std::filesystem::path home = "/home/ann";
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> pictures;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/pics\"", "/srv/pics"},
        {"  XDG_PICTURES_DIR = \"$HOME/Pics/\"\n", "/home/ann/Pics"},
        {"XDG_PICTURES_DIR=\"$HOME\"", "/home/ann"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/ann"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\" \\\\ all\"", "/home/ann/My \"Pics\" \\ all"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n",
         "/home/ann/B"},
        // Forms xdg-user-dir does not take.
        {"XDG_PICTURES_DIR=\"Pics\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEPICS/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"\\$HOME/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Pics", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/Pics", std::nullopt},
        {"# XDG_PICTURES_DIR=\"/srv/pics\"", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/srv/pics\"", std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"/srv/docs\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userDirsEntry(c.text, "PICTURES", home), c.pictures) << c.text;
    EXPECT_EQ(userDirsEntry("XDG_PICTURES_DIR=\"$HOME/x\"", "PICTURES", {}), std::nullopt)
        << "no home, no folder relative to it";
}

TEST(platform_UserFolders, FindTheFileThroughXdgConfigHomeElseFallBackInTheHomeFolder) {
    TempFolder temp;
    const auto home = temp.path() / "home";
    ScopedEnv homeVar("HOME", home.string());
    writeText(home / ".config" / "user-dirs.dirs",
              "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    writeText(temp.path() / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pics\"\n");
    {
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(PicturesFolderGallery::defaultFolder(), home / "Bilder" / "Facewright");
        EXPECT_EQ(DesktopStoragePermission::defaultDocumentsFolder(), home / "Dokumente");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", "relative/config");  // ignored, as the XDG rules say
        EXPECT_EQ(userDirectory("PICTURES", "Pictures"), home / "Bilder");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", (temp.path() / "config").string());
        EXPECT_EQ(userDirectory("PICTURES", "Pictures"), "/srv/pics");
        EXPECT_EQ(DesktopStoragePermission::defaultDocumentsFolder(), home / "Documents") << "no entry";
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", (temp.path() / "nowhere").string());
        EXPECT_EQ(PicturesFolderGallery::defaultFolder(), home / "Pictures" / "Facewright") << "no file";
    }
}

TEST(platform_UserFolders, FileUrlsEncodeEveryByteButUnreservedOnesAndSlashes) {
    EXPECT_EQ(fileUrl("/home/ann/Documents/somefile.txt"), "file:///home/ann/Documents/somefile.txt");
    EXPECT_EQ(fileUrl("/home/a b/Dokumente/\xC3\xA9t\xC3\xA9 #1%.txt"),
              "file:///home/a%20b/Dokumente/%C3%A9t%C3%A9%20%231%25.txt");
}

// A picture of distinct pixels: (x, y) holds 0xFF0000xy.
std::unique_ptr<RenderedPicture> numbered(int width, int height) {
    render::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x << 4 | y));
    }
    return std::make_unique<RenderedPicture>(std::move(image));
}

TEST(platform_RenderCapture, CopiesAnAreaToTheTopLeftAndLeavesWhatItDoesNotReachWhite) {
    RenderCapture capture;
    auto source = numbered(4, 4);
    auto blank = capture.blank(3, 3);
    ASSERT_EQ(blank->width(), 3);
    // The area starts one pixel left of the source, so its first column has nothing to copy.
    capture.copy(*source, {-1, 1, 5, 2}, *blank);
    const render::Image& out = RenderedPicture::of(*blank);
    constexpr std::uint32_t W = 0xFFFFFFFF;
    const std::uint32_t expected[3][3] = {
        {W, 0xFF000001, 0xFF000011},
        {W, 0xFF000002, 0xFF000012},
        {W, W, W},
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(out.pixel(x, y), expected[y][x]) << x << ", " << y;
    }
}

struct GalleryTest : ::testing::Test {
    TempFolder temp;
    std::filesystem::path folder = temp.path() / "Pictures" / "Facewright";
    fw::testing::FakeLog log;
    std::tm when = [] {
        std::tm t{};
        t.tm_year = 2027 - 1900;
        t.tm_mon = 0;
        t.tm_mday = 1;
        t.tm_hour = 4;
        t.tm_min = 58;
        t.tm_sec = 12;
        return t;
    }();
    PicturesFolderGallery gallery{folder, log, [this] { return when; }};
};
using platform_PicturesFolderGallery = GalleryTest;

TEST_F(platform_PicturesFolderGallery, SavesEachPictureAsAPngOfItsOwnNamedAfterTheTime) {
    EXPECT_TRUE(gallery.supportsAddingImages());
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made when asked";
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{}) << "the test leaves nothing behind";

    for (int n = 1; n <= 3; ++n)
        gallery.addImage(numbered(n, 2));
    when.tm_sec = 13;
    gallery.addImage(numbered(5, 2));

    EXPECT_EQ(namesIn(folder),
              (std::vector<std::string>{
                  "Facewright 2027-01-01 04-58-12 (2).png", "Facewright 2027-01-01 04-58-12 (3).png",
                  "Facewright 2027-01-01 04-58-12.png", "Facewright 2027-01-01 04-58-13.png"}))
        << "no temporary is left";
    render::Image third = render::readPng(folder / "Facewright 2027-01-01 04-58-12 (3).png");
    ASSERT_EQ(third.width(), 3);
    ASSERT_EQ(third.height(), 2);
    EXPECT_EQ(third.pixel(2, 1), 0xFF000021u);
    EXPECT_EQ(log.lines.back(), "gallery: saved " + (folder / "Facewright 2027-01-01 04-58-13.png").string());
}

TEST_F(platform_PicturesFolderGallery, RemovesOnlyTheTemporariesOfInterruptedSavesAtStart) {
    const std::vector<std::string> kept{"Facewright 2027-01-01 04-58-12.png", "Facewright.png.tmp-abcdef",
                                        "notes.png.tmp-abcdef"};
    for (const auto& name : kept)
        writeText(folder / name, "x");
    writeText(folder / "Facewright 2027-01-01 04-58-12 (2).png.tmp-Q1w2E3", "half a picture");
    PicturesFolderGallery again(folder, log);
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{kept[0], kept[1], kept[2]}));
    EXPECT_EQ(log.count("gallery: removed the leftover of an interrupted write, " +
                        (folder / "Facewright 2027-01-01 04-58-12 (2).png.tmp-Q1w2E3").string()),
              1);
}

TEST_F(platform_PicturesFolderGallery, AFolderThatCannotBeWrittenSupportsNothingAndFailuresAreLogged) {
    // A file where the pictures folder should be: even root cannot make a folder in it.
    writeText(temp.path() / "Pictures", "not a folder");
    EXPECT_FALSE(gallery.supportsAddingImages());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].starts_with("gallery: cannot create " + folder.string())) << log.lines[0];

    gallery.addImage(numbered(2, 2));
    EXPECT_TRUE(log.lines.back().starts_with("gallery: not saved: cannot create the folder"))
        << log.lines.back();

    PicturesFolderGallery homeless({}, log);
    EXPECT_FALSE(homeless.supportsAddingImages());
    homeless.addImage(numbered(2, 2));
    EXPECT_EQ(log.lines.back(), "gallery: not saved: no home folder is known");

    std::filesystem::remove(temp.path() / "Pictures");
    gallery.addImage(std::make_unique<RenderedPicture>(render::Image()));
    EXPECT_EQ(log.lines.back(), "gallery: not saved: the picture has no pixels of this platform");
    EXPECT_FALSE(std::filesystem::exists(folder));
}

struct PermissionTest : GalleryTest {
    stage::Scheduler scheduler;
    std::filesystem::path documents = temp.path() / "My Documents";
    DesktopStoragePermission permission{documents, gallery, scheduler, log};
    std::vector<PermissionStatus> answers;

    std::unique_ptr<FileReference> reference() {
        auto file = permission.documentsFile("somefile.txt");
        file->setPermissionListener([this](PermissionStatus s) { answers.push_back(s); });
        return file;
    }
};
using platform_DesktopStoragePermission = PermissionTest;

TEST_F(platform_DesktopStoragePermission,
       GrantsOnTheNextTurnWhenTheGalleryCanBeWrittenAndNeverTouchesTheFile) {
    auto file = reference();
    EXPECT_EQ(file->url(), "file://" + temp.path().string() + "/My%20Documents/somefile.txt");
    ASSERT_TRUE(file->requestPermission());
    ASSERT_TRUE(file->requestPermission());
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    scheduler.advanceTo(scheduler.now());
    EXPECT_EQ(answers, (std::vector<PermissionStatus>{PermissionStatus::Granted, PermissionStatus::Granted}));
    EXPECT_FALSE(std::filesystem::exists(documents));
}

TEST_F(platform_DesktopStoragePermission, DeniesWhenTheGalleryCannotBeWritten) {
    writeText(temp.path() / "Pictures", "not a folder");
    auto file = reference();
    ASSERT_TRUE(file->requestPermission());
    scheduler.advanceBy(1);
    EXPECT_EQ(answers, std::vector<PermissionStatus>{PermissionStatus::Denied});
}

TEST_F(platform_DesktopStoragePermission, AReferenceGoneBeforeTheAnswerGetsNone) {
    auto file = reference();
    ASSERT_TRUE(file->requestPermission());
    file.reset();
    scheduler.advanceBy(1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(platform_DesktopStoragePermission, WithoutADocumentsFolderARequestFailsAtOnce) {
    DesktopStoragePermission homeless({}, gallery, scheduler, log);
    auto file = homeless.documentsFile("somefile.txt");
    file->setPermissionListener([this](PermissionStatus s) { answers.push_back(s); });
    EXPECT_FALSE(file->requestPermission());
    scheduler.advanceBy(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(log.count("permission: no documents folder is known, so no request can be made"), 1);
}

}  // namespace
}  // namespace fw::platform
