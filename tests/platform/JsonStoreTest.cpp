/*
 * Checks the desktop key-value store, which keeps each named store as one JSON file, and the
 * functions below it that write the file and choose the folder. The tests set a value through a
 * provider and then look at the file, the folder's contents and the log, or plant a file first and
 * open the store on it. Throughout, trouble with the disk must surface as a log line while the
 * store goes on working in memory.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "FakeServices.h"
#include "TempFolder.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/JsonStore.h"

namespace fw::platform {
namespace {

using testing::namesIn;
using testing::readText;
using testing::ScopedEnv;
using testing::TempFolder;
using testing::writeText;

// The order of the members matters, as each is initialised from those above it: folder from temp,
// file from folder, provider from folder and log. The folder is named here but not created.
struct JsonStoreTest : ::testing::Test {
    TempFolder temp;
    std::filesystem::path folder = temp.path() / "facewright";
    std::filesystem::path file = folder / "FacewrightGDPR.json";
    fw::testing::FakeLog log;
    JsonStoreProvider provider{folder, log};
};

using platform_JsonStore = JsonStoreTest;

TEST_F(platform_JsonStore, EveryWriteLeavesTheWholeRecordOnDiskWithNoTemporaryAndSurvivesAReopen) {
    auto store = provider.open("FacewrightGDPR");
    EXPECT_EQ(store->getInt("consentPicked"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder));  // nothing is written before the first value

    store->setInt("consentPicked", 1);
    EXPECT_EQ(nlohmann::json::parse(readText(file)), nlohmann::json({{"consentPicked", 1}}));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"FacewrightGDPR.json"});

    // One key is overwritten and another added, so the file must hold both values and not just the
    // latest.
    store->setInt("consentPicked", 0);
    store->setInt("other", -7);
    EXPECT_EQ(nlohmann::json::parse(readText(file)), nlohmann::json({{"consentPicked", 0}, {"other", -7}}));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"FacewrightGDPR.json"});

    // A second store has nothing but the file to read from, so this shows that the values reached
    // the disk.
    auto reopened = provider.open("FacewrightGDPR");
    EXPECT_EQ(reopened->getInt("consentPicked"), 0);
    EXPECT_EQ(reopened->getInt("other"), -7);
    EXPECT_EQ(reopened->getInt("absent"), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(platform_JsonStore, StoresAreSeparateFilesByName) {
    provider.open("First")->setInt("k", 1);
    provider.open("Second")->setInt("k", 2);
    EXPECT_EQ(provider.open("First")->getInt("k"), 1);
    EXPECT_EQ(provider.open("Second")->getInt("k"), 2);
}

TEST_F(platform_JsonStore, TemporariesLeftByAnInterruptedWriteAreRemovedAtOpen) {
    writeText(file, R"({"consentPicked": 1})");
    // The name is the store's file name plus ".tmp-" and a suffix; the cut-off content must never
    // be taken for the record.
    writeText(folder / "FacewrightGDPR.json.tmp-a1b2c3", R"({"consentPi)");
    // Belongs to another store, whose write might still be under way, so opening this one must
    // leave it alone.
    writeText(folder / "Other.json.tmp-a1b2c3", "not ours");

    auto store = provider.open("FacewrightGDPR");
    EXPECT_EQ(store->getInt("consentPicked"), 1);
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"FacewrightGDPR.json", "Other.json.tmp-a1b2c3"}));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(platform_JsonStore, AnUnreadableRecordCountsAsAbsentAndIsKeptAsideAndLogged) {
    // 4294967296 is 2 to the 32nd and would become 0 if it were simply cut to 32 bits; -2147483649
    // is one below the smallest int. Texts with a NUL are built with an explicit length, 20
    // characters of JSON plus the NUL and 7 letters making 28, since the string would otherwise
    // end at the NUL.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"cut short", R"({"consentPicked": )"},
        {"not JSON", "consentPicked=1"},
        {"binary", std::string("\x00\xff\x7b\x01", 4)},
        {"an array", "[1]"},
        {"a number", "1"},
        {"a string value", R"({"consentPicked": "1"})"},
        {"a fraction", R"({"consentPicked": 1.5})"},
        {"a boolean", R"({"consentPicked": true})"},
        {"null", R"({"consentPicked": null})"},
        {"too large", R"({"consentPicked": 4294967296})"},
        {"too small", R"({"consentPicked": -2147483649})"},
        {"a nested object", R"({"consentPicked": {"v": 1}})"},
        // The parser stops at a NUL as at the end of the text; what follows must not be ignored.
        {"a valid object, a NUL and garbage", std::string("{\"consentPicked\": 1}\0garbage", 28)},
        {"a valid object and a NUL", std::string("{\"consentPicked\": 1}\0", 21)},
        {"a valid object and garbage", R"({"consentPicked": 1} garbage)"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // Starts each case without the file set aside by the one before, so the single name
        // expected below belongs to this case.
        std::filesystem::remove_all(folder);
        log.lines.clear();
        writeText(file, text);

        auto store = provider.open("FacewrightGDPR");
        EXPECT_EQ(store->getInt("consentPicked"), std::nullopt);
        auto names = namesIn(folder);
        // One name means that the bad file was renamed and not copied: nothing is left under the
        // original name.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("FacewrightGDPR.json.corrupt-")) << names[0];
        EXPECT_EQ(readText(folder / names[0]), text);  // kept as it was, for inspection
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file.string()), std::string::npos) << log.lines[0];

        // The next choice is stored afresh.
        store->setInt("consentPicked", 1);
        // Read through a new store, so the value must have come from a new, valid file.
        EXPECT_EQ(provider.open("FacewrightGDPR")->getInt("consentPicked"), 1);
    }
}

TEST_F(platform_JsonStore, AValueAtTheLimitsOfIntIsRead) {
    // The smallest and largest int are still accepted; the cases just beyond them are refused in
    // the test above.
    writeText(file, R"({"low": -2147483648, "high": 2147483647})");
    auto store = provider.open("FacewrightGDPR");
    EXPECT_EQ(store->getInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("high"), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(platform_JsonStore, AFailedWriteIsLoggedNotThrownAndTheValueLastsForTheRun) {
    // A file where the folder should be: creating the folder fails even for root.
    writeText(temp.path() / "facewright", "in the way");
    auto store = provider.open("FacewrightGDPR");
    EXPECT_NO_THROW(store->setInt("consentPicked", 1));
    // The value is kept in memory even though the write failed.
    EXPECT_EQ(store->getInt("consentPicked"), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not saved"), std::string::npos) << log.lines[0];
    EXPECT_EQ(readText(temp.path() / "facewright"), "in the way");
}

TEST_F(platform_JsonStore, NamesThatWouldLeaveTheFolderAreRefusedAndKeptInMemory) {
    // Covers the empty name, dot names, separators of both kinds, an absolute path and a control
    // character.
    for (const char* name : {"", ".", "..", "../FacewrightGDPR", "a/b", "/etc/passwd", "a\\b", "a\nb"}) {
        SCOPED_TRACE(name);
        log.lines.clear();
        auto store = provider.open(name);
        EXPECT_NO_THROW(store->setInt("k", 3));
        EXPECT_EQ(store->getInt("k"), 3);
        EXPECT_FALSE(log.lines.empty());
        EXPECT_FALSE(std::filesystem::exists(folder));
        // The parent folder is checked as well, because "../FacewrightGDPR" would put its file
        // there, outside the store's folder.
        EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{});
    }
    // A check that refused every name would pass the loop above, so one good name is tested too.
    EXPECT_TRUE(JsonFileStore::validName("FacewrightGDPR"));
}

// GLib reads the environment once per process, so each case looks in a process of its own.
std::string defaultFolderWith(const std::optional<std::string>& xdgDataHome, const std::string& home) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ScopedEnv data("XDG_DATA_HOME", xdgDataHome);
        ScopedEnv homeFolder("HOME", home);
        const std::string folder = JsonStoreProvider::defaultFolder().string();
        // The child leaves through _exit, which skips destructors and exit handlers, so the copied
        // test program does not carry on or report results a second time.
        const bool written =
            ::write(pipeFds[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own writing end by now; with that still open, read would never
    // signal the end and the loop below would hang.
    std::string folder;
    char buffer[256];
    // A pipe may deliver the path in pieces, so they are joined until read returns 0 or an error.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        folder.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return folder;
}

TEST(platform_JsonStoreFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    EXPECT_EQ(defaultFolderWith("/data/user", "/home/someone"), "/data/user/facewright");
    // Unset, empty and relative values must all count as not given, and the folder then comes from
    // HOME.
    for (std::optional<std::string> xdg : {std::optional<std::string>{}, std::optional<std::string>{""},
                                           std::optional<std::string>{"relative/path"}})
        EXPECT_EQ(defaultFolderWith(xdg, "/home/someone"), "/home/someone/.local/share/facewright")
            << xdg.value_or("unset");
}

TEST(platform_AtomicFile, AFailedRenameLeavesNeitherTemporaryNorChange) {
    TempFolder temp;
    // A non-empty folder cannot be replaced by a file.
    auto target = temp.path() / "target";
    // Writing a file inside makes target a folder with content, which a rename cannot replace.
    writeText(target / "inside", "kept");
    auto failure = writeFileAtomically(target, "new");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("rename"), std::string::npos) << *failure;
    // The new text had been written to a temporary beside the target before the rename failed, and
    // that temporary must be gone as well.
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"target"});
    EXPECT_EQ(readText(target / "inside"), "kept");
}

}  // namespace
}  // namespace fw::platform
