/*
 * Runs the desktop picture export from end to end: an area of a stage tree is drawn into a
 * picture, and the gallery writes that picture as a PNG into a folder. The outcome comes back
 * through a scheduler or through finishWrites(), not inside the call that asked for it. The
 * gallery tests share one fixture with a temporary folder, a log, a scheduler and a clock that can
 * be set. The permission fixture builds on it, because the answer to a permission request depends
 * on whether that gallery can be written. Tests that look at outcomes must therefore turn the
 * scheduler or call finishWrites() first.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "FakeServices.h"
#include "TempFolder.h"
#include "platform/desktop/DesktopStoragePermission.h"
#include "platform/desktop/PicturesFolderGallery.h"
#include "platform/desktop/RenderCapture.h"
#include "platform/desktop/UserFolders.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "stage/Container.h"
#include "stage/Drawing.h"

namespace fw::platform {
namespace {

using testing::namesIn;
using testing::readText;
using testing::TempFolder;
using testing::writeText;

TEST(platform_UserFolders, FileUrlsEncodeEveryByteButUnreservedOnesAndSlashes) {
    EXPECT_EQ(fileUrl("/home/ann/Documents/somefile.txt"), "file:///home/ann/Documents/somefile.txt");
    // The encoding works on bytes, not on characters: the two UTF-8 bytes of an accented letter
    // become two escapes. The percent sign is itself escaped as %25, so it cannot be read as the
    // start of an escape.
    EXPECT_EQ(fileUrl("/home/a b/Dokumente/\xC3\xA9t\xC3\xA9 #1%.txt"),
              "file:///home/a%20b/Dokumente/%C3%A9t%C3%A9%20%231%25.txt");
}

// A picture of distinct pixels: (x, y) holds 0xFF0000xy.
std::unique_ptr<RenderedPicture> numbered(int width, int height) {
    render::Image image(width, height);
    // Each coordinate gets one hex digit, so neither side may exceed 16 pixels, or the digits of x
    // and y would run into each other. Pixel (2, 1) is 2 << 4 | 1 = 0x21, stored as 0xFF000021.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x << 4 | y));
    }
    return std::make_unique<RenderedPicture>(std::move(image));
}

TEST(platform_RenderCapture, AnAreaHasThePixelsTheWholeScreenHasThereOverTheStageColour) {
    // The opaque rectangle covers columns 2 to 4 and rows 1 to 2. That leaves pixel (0, 0) with
    // nothing but the stage colour and the half transparent layer.
    stage::Container root;
    root.addChild(std::make_shared<stage::Drawing>(
        std::make_shared<stage::FilledRect>(stage::Rect{2, 1, 3, 2}, 0x336699)));
    // Over everything, half transparent: it must blend with the stage colour, not replace it.
    root.addChild(std::make_shared<stage::Drawing>(
        std::make_shared<stage::FilledRect>(stage::Rect{-20, -20, 40, 40}, 0xCC2200, 0.5)));
    // The whole screen is the reference for the captures below. The second image draws the same
    // pixel over a white stage, so a difference between the two proves that the stage colour takes
    // part in the blend.
    render::Image whole = render::renderAreaToImage(root, {0, 0, 10, 6}, 0x0F8040);
    render::Image veil = render::renderAreaToImage(root, {0, 0, 1, 1}, 0xFFFFFF);
    for (const render::Image* image : {&whole, &veil})
        EXPECT_EQ(image->pixel(0, 0) >> 24, 0xFFu) << "opaque";
    EXPECT_NE(whole.pixel(0, 0), veil.pixel(0, 0)) << "the stage colour shows through";
    RenderCapture capture;
    struct Case {
        stage::Rect area;
        int width, height;
    };
    // The last area has fractions: its size is cut from 4.9 by 2.9 to 4 by 2, and its origin (3.5,
    // 0.25) falls back to pixel (3, 0).
    for (const Case& c :
         {Case{{0, 0, 10, 6}, 10, 6}, Case{{3, 1, 4, 3}, 4, 3}, Case{{3.5, 0.25, 4.9, 2.9}, 4, 2}}) {
        auto picture = capture.capture(root, c.area, 0x0F8040);
        const render::Image& image = RenderedPicture::of(*picture);
        // The size is asserted, not just expected, because the loops below read as many pixels as
        // the case promises.
        ASSERT_EQ(image.width(), c.width) << c.area.x;
        ASSERT_EQ(image.height(), c.height) << c.area.x;
        // The cast cuts towards zero, which equals rounding down only for origins that are not
        // negative. Areas starting left of or above the screen are checked separately below.
        const int x0 = static_cast<int>(c.area.x), y0 = static_cast<int>(c.area.y);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(image.pixel(x, y), whole.pixel(x0 + x, y0 + y))
                    << c.area.x << ": " << x << ", " << y;
        }
    }
    // Beyond the screen's top left the stage colour and the drawings go on.
    auto beyond = capture.capture(root, {-2, -1, 4, 3}, 0x0F8040);
    // Pixel (0, 0) of this capture is stage point (-2, -1). The half transparent rectangle reaches
    // there and the opaque one does not, just as at (0, 0) of the screen, so both must show the
    // same blend.
    EXPECT_EQ(RenderedPicture::of(*beyond).pixel(0, 0), whole.pixel(0, 0));
}

TEST(platform_RenderCapture, WrapsWordsToTheWidthAndBreaksLongPathsAfterASlash) {
    // At size 10 a character is about 6 units wide: 50 units hold 8 of them.
    const TextStyle style{.size = 10, .rgb = 0, .width = 50};
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // "No space" fills the 8 characters exactly, and the space at the break is dropped.
    // "/home/ann/" would take 10, so the path breaks after "/home/". The accented line has 8
    // characters in 12 bytes, so it stays whole only if characters are counted, not bytes.
    const Case cases[] = {
        {"No space left", {"No space", "left"}},
        {"a\nb c", {"a", "b c"}},
        {"/home/ann/Pictures", {"/home/", "ann/", "Pictures"}},
        {"abcdefghijkl", {"abcdefgh", "ijkl"}},
        {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9s ab", {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9s", "ab"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderCapture::wrap(c.text, style), c.lines) << c.text;
    RenderCapture capture;
    auto words =
        capture.text("It could not be written in /home/<ann> & co.\nNo space left on device.", style);
    // The width is that of the style, not of the longest line.
    EXPECT_EQ(words->bounds().width, 50);
    EXPECT_GT(words->bounds().height, 40) << "several lines";
    // A folder's name may hold bytes that are not text at all.
    EXPECT_NO_THROW(capture.text("/home/\xFF\xFE\x01\x1B/Pictures", style));
}

// The mask can only be read by setting another one, so it is set to 0 and put back at once. It
// belongs to the whole process: call this when no other thread is creating files, as the test does
// after finishWrites().
mode_t currentUmask() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Members are initialised in the order they are declared, so the gallery must stay below the
// folder, log, scheduler and time it is given. The temporary folder comes first and is thus
// removed last, after the gallery has gone.
struct GalleryTest : ::testing::Test {
    TempFolder temp;
    std::filesystem::path folder = temp.path() / "Pictures" / "Facewright";
    fw::testing::FakeLog log;
    stage::Scheduler scheduler;
    std::tm when = [] {
        std::tm t{};
        // Years count from 1900 and months from 0, so these fields mean 2027-01-01 04:58:12.
        t.tm_year = 2027 - 1900;
        t.tm_mon = 0;
        t.tm_mday = 1;
        t.tm_hour = 4;
        t.tm_min = 58;
        t.tm_sec = 12;
        return t;
    }();
    // The clock reads the member when it is called, so a test moves the time for later pictures by
    // changing that member.
    PicturesFolderGallery gallery{folder, log, scheduler, [this] { return when; }};
    std::vector<SaveOutcome> outcomes;

    // Outcomes are collected in the order they are delivered, and the tests rely on that order
    // when they index the vector.
    void add(std::unique_ptr<Picture> picture) {
        gallery.addImage(std::move(picture), [this](const SaveOutcome& o) { outcomes.push_back(o); });
    }
    std::string file(const std::string& name) const { return (folder / name).string(); }
};
using platform_PicturesFolderGallery = GalleryTest;

TEST_F(platform_PicturesFolderGallery, SavesEachPictureAsAnSrgbPngOfItsOwnNamedAfterTheTime) {
    EXPECT_TRUE(gallery.supportsAddingImages());
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made when asked";
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{}) << "the check leaves nothing behind";

    // Three pictures in one second must get three names. Their widths of 1, 2 and 3 tell later
    // which picture went into which file.
    for (int n = 1; n <= 3; ++n)
        add(numbered(n, 2));
    when.tm_sec = 13;
    add(numbered(5, 2));
    EXPECT_TRUE(outcomes.empty()) << "never inside the call";
    gallery.finishWrites();

    const std::string first = "Facewright 2027-01-01 04-58-12.png";
    // A space sorts before a dot, so the numbered names come ahead of the plain one although they
    // were saved after it.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"Facewright 2027-01-01 04-58-12 (2).png",
                                                         "Facewright 2027-01-01 04-58-12 (3).png", first,
                                                         "Facewright 2027-01-01 04-58-13.png"}));
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_TRUE(outcomes[2].saved);
    // On success the field holds the path of the written file; on failure, as tested further down,
    // it holds the folder.
    EXPECT_EQ(outcomes[2].problem.where, file("Facewright 2027-01-01 04-58-12 (3).png"));
    render::Image third = render::readPng(outcomes[2].problem.where);
    ASSERT_EQ(third.width(), 3);
    ASSERT_EQ(third.height(), 2);
    EXPECT_EQ(third.pixel(2, 1), 0xFF000021u);
    EXPECT_EQ(log.lines.back(), "gallery: saved " + file("Facewright 2027-01-01 04-58-13.png"));

    struct stat info {};
    ASSERT_EQ(::stat(file(first).c_str(), &info), 0);
    // With a usual mask of 022 this is 0644. A file readable by its owner alone, as temporary
    // files often are, would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~currentUmask()) << "the mode every program's pictures get";
    const std::string bytes = readText(file(first));
    EXPECT_NE(bytes.find("sRGB"), std::string::npos);
    EXPECT_NE(bytes.find(std::string("tEXtSoftware\0Facewright", 22)), std::string::npos);
}

TEST_F(platform_PicturesFolderGallery, TheOutcomeComesThroughTheSchedulerOnceWritten) {
    add(numbered(4, 4));
    // No finishWrites() here: the scheduler has to bring the outcome by itself. The short sleep
    // gives the write real time to finish, and the turn limit ends the loop if nothing arrives, so
    // that the assertion below fails instead of the test hanging.
    for (int turn = 0; outcomes.empty() && turn < 10000; ++turn) {
        scheduler.advanceBy(4);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].saved);
    EXPECT_TRUE(std::filesystem::exists(outcomes[0].problem.where));
}

TEST_F(platform_PicturesFolderGallery, NeverReplacesAFileButTakesTheNextFreeNumber) {
    // Another copy of the program saved in the same second, and 1000 pictures were already saved.
    std::filesystem::create_directories(folder);
    // Number 1 stands for the plain name without brackets, so this occupies the plain name and (2)
    // to (1000).
    for (int n = 1; n <= 1000; ++n)
        writeText(folder / PicturesFolderGallery::pictureName(when, n), "another picture");
    // A gap in the middle: the first picture must fill 7, and the second must pass all the taken
    // names to reach 1001.
    std::filesystem::remove(folder / PicturesFolderGallery::pictureName(when, 7));
    add(numbered(2, 2));
    add(numbered(2, 2));
    gallery.finishWrites();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].problem.where, file("Facewright 2027-01-01 04-58-12 (7).png"));
    EXPECT_EQ(outcomes[1].problem.where, file("Facewright 2027-01-01 04-58-12 (1001).png"));
    for (int n : {1, 2, 1000})
        EXPECT_EQ(readText(folder / PicturesFolderGallery::pictureName(when, n)), "another picture");
    // 1000 files less the removed one, plus the two new pictures, make 1001.
    EXPECT_EQ(namesIn(folder).size(), 1001u) << "no temporary is left";
}

TEST_F(platform_PicturesFolderGallery, AWriteThatFailsIsReportedWithItsReasonAndLeavesNothing) {
    // The check also creates the folder, before the limit is in force, so the failure below can
    // only come from writing the picture.
    ASSERT_TRUE(gallery.supportsAddingImages());
    // Files may grow to 1 KiB only; the write gets EFBIG instead of the signal.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, which lets the process raise the soft
    // one again afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Noise hardly compresses: 64 x 64 pixels with 3 changing bytes each are 12288 bytes, far
    // above the limit of 1024. A plain picture could shrink enough to be saved.
    render::Image noise(64, 64);
    std::uint32_t seed = 1;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    }
    add(std::make_unique<RenderedPicture>(std::move(noise)));
    // The write must be over before the limit is lifted, or it might succeed. The limit and the
    // signal handler belong to the process, so both are put back before any assertion can leave
    // the test.
    gallery.finishWrites();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].saved);
    EXPECT_EQ(outcomes[0].problem, (SaveProblem{folder.string(), "File too large"}));
    EXPECT_EQ(log.lines.back(), "gallery: not saved in " + folder.string() + ": File too large");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{});
}

TEST_F(platform_PicturesFolderGallery, RemovesOnlyWhatInterruptedSavesAndChecksLeftAtStart) {
    // Listed in sorted order, since the result is compared with sorted names. The last two end
    // like temporaries, but what stands before the ending is not a picture name of the gallery, so
    // they must survive.
    const std::vector<std::string> kept{"Facewright 2027-01-01 04-58-12.png", "Facewright.png.tmp-abcdef",
                                        "notes.png.tmp-abcdef"};
    for (const auto& name : kept)
        writeText(folder / name, "x");
    writeText(folder / "Facewright 2027-01-01 04-58-12 (2).png.tmp-Q1w2E3", "half a picture");
    writeText(folder / ".write-test-a1B2c3", "");
    // Leftovers are removed on construction. The fixture's own gallery was built before these
    // files existed, so a second one is needed.
    PicturesFolderGallery again(folder, log, scheduler);
    EXPECT_EQ(namesIn(folder), kept);
    EXPECT_EQ(log.count("gallery: removed the leftover of an interrupted write, " +
                        file("Facewright 2027-01-01 04-58-12 (2).png.tmp-Q1w2E3")),
              1);
}

TEST_F(platform_PicturesFolderGallery, AFolderThatCannotBeWrittenSaysWhereAndWhy) {
    // A file where the pictures folder should be: even root cannot make a folder in it.
    writeText(temp.path() / "Pictures", "not a folder");
    EXPECT_FALSE(gallery.supportsAddingImages());
    EXPECT_EQ(gallery.whyNotSupported(), (SaveProblem{folder.string(), "Not a directory"}));
    add(numbered(2, 2));
    // An empty path stands for an unknown home folder.
    PicturesFolderGallery homeless({}, log, scheduler);
    EXPECT_FALSE(homeless.supportsAddingImages());
    homeless.addImage(numbered(2, 2), [this](const SaveOutcome& o) { outcomes.push_back(o); });
    // The refused pictures are reported here too, not inside addImage(). Finishing the galleries
    // in this order puts the outcome of the blocked folder first.
    gallery.finishWrites();
    homeless.finishWrites();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].problem, (SaveProblem{folder.string(), "Not a directory"}));
    EXPECT_EQ(outcomes[1].problem, (SaveProblem{"", "No home folder is known"}));
    EXPECT_FALSE(outcomes[0].saved || outcomes[1].saved);
}

// Adds a permission service that answers from the state of the inherited gallery. The documents
// folder has a space in its name to show that the URL is encoded, and it is never created.
struct PermissionTest : GalleryTest {
    std::filesystem::path documents = temp.path() / "My Documents";
    DesktopStoragePermission permission{documents, gallery, scheduler, log};
    std::vector<PermissionStatus> answers;

    // The caller must keep the returned reference alive until the answer is due, because a
    // destroyed one gets no answer.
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
    // Advancing to the present time runs what is already due without moving the clock. Both
    // requests are answered, one answer for each.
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
    // The answer is already scheduled at this point, so it has to notice that its reference is
    // gone.
    file.reset();
    scheduler.advanceBy(1);
    EXPECT_TRUE(answers.empty());
}

TEST_F(platform_DesktopStoragePermission, WithoutADocumentsFolderARequestFailsAtOnce) {
    DesktopStoragePermission homeless({}, gallery, scheduler, log);
    auto file = homeless.documentsFile("somefile.txt");
    file->setPermissionListener([this](PermissionStatus s) { answers.push_back(s); });
    // A refusal at once is told by the return value alone: the listener stays silent even after
    // the scheduler has turned.
    EXPECT_FALSE(file->requestPermission());
    scheduler.advanceBy(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(log.count("permission: no documents folder is known, so no request can be made"), 1);
}

}  // namespace
}  // namespace fw::platform
