/*
 * Plants a fault in a fresh fixture library and checks that loading stops with a LoadError that
 * names the right file and says what is wrong. The table kFaults holds the cases; each row's plant
 * function changes the folder on disk, then the parameterised test loads it and compares the error
 * with the row. Most rows alter the parsed manifest and write it back, others replace or remove a
 * file. A last test covers the other side of the nesting limit, where loading must succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Fixture.h"
#include "artwork/Library.h"

namespace fw::artwork {
namespace {

using nlohmann::json;
using testing::FixtureLibrary;

using Fault = std::function<void(FixtureLibrary&)>;

// One fault planted in the fixture library, the file the message must name and what it must say.
struct LoadFault {
    // Also becomes the test's name, so it must be unique in the table and hold letters, digits and
    // underscores only, as GoogleTest demands.
    const char* name;
    Fault plant;
    // Relative to the fixture folder; the test joins the two to get the full path expected in the
    // error.
    const char* file;
    // A fragment searched for anywhere in the message, so a row can leave out wording it does not
    // care about.
    const char* expected;
};

// The change is copied into the returned function because that runs long after this call, when the
// row's test starts. f.write() puts the altered manifest on disk; without it the library would
// load the unchanged one.
Fault edit(std::function<void(json&)> change) {
    return [change](FixtureLibrary& f) {
        change(f.manifest);
        f.write();
    };
}
// Replaces a file's raw text, which also allows a library.json that no json value could produce,
// such as one with a repeated key. The text is copied but file is kept as a pointer, so pass a
// string literal.
Fault writeFile(const char* file, std::string text) {
    return [=](FixtureLibrary& f) { f.writeFile(file, text); };
}
// Returns a reference into the manifest for editing in place. The [] of a json object adds a null
// entry for a missing key, so a misspelt name plants a different fault instead of failing here.
json& symbol(json& m, const char* name) {
    return m["symbols"][name];
}
// The index counts from 0 while the messages count from 1: placement(m, 1) is the one reported as
// placement 2 ("Face").
json& placement(json& m, std::size_t index) {
    return m["symbols"]["Avatar"]["placements"][index];
}

// Places a chain of `depth` clips Nest.1 .. Nest.<depth>, each inside the previous, in Avatar:
// with Avatar itself, depth + 1 levels.
void nest(json& m, int depth) {
    for (int level = 1; level <= depth; ++level) {
        // The innermost clip places a drawing, which ends the chain. With depth 3: Nest.1 holds
        // Nest.2, Nest.2 holds Nest.3, Nest.3 holds Avatar.Back.
        std::string inner = level == depth ? "Avatar.Back" : "Nest." + std::to_string(level + 1);
        m["symbols"]["Nest." + std::to_string(level)] = {
            {"kind", "clip"}, {"frames", 1}, {"placements", {{{"symbol", inner}, {"frames", {1, 1}}}}}};
    }
    // Appended at the end, so the numbers of Avatar's existing placements stay as they are.
    m["symbols"]["Avatar"]["placements"].push_back({{"symbol", "Nest.1"}, {"frames", {1, 1}}});
}

// Positions in the expected texts can be counted from the planted ones. In "  oops" the first bad
// character is column 3; in the line with 1e999 the number takes columns 16 to 20 and the parser
// reports its last character; the NUL follows 45 characters of valid JSON, so its offset from 0 is
// 45. For nesting, kMaxNesting clips under Avatar make 101 levels, one above the limit, and the
// chain of 20000 must end in the same message.
const LoadFault kFaults[] = {
    {"ManifestMissing", [](FixtureLibrary& f) { std::filesystem::remove(f.dir() / "library.json"); },
     "library.json", "file not found"},
    {"MalformedJsonGivesPosition", writeFile("library.json", "{\n  \"format\": 1,\n  oops\n}"),
     "library.json", "malformed JSON: parse error at line 3, column 3"},
    {"DuplicateSymbol",
     writeFile("library.json", R"({"format": 1, "frameRate": 24, "symbols": {"A": {}, "A": {}}})"),
     "library.json", "key \"A\" appears twice"},
    {"NumberOverflowGivesPosition",
     writeFile("library.json", "{\n  \"format\": 1,\n  \"frameRate\": 1e999,\n  \"symbols\": {}\n}"),
     "library.json", "malformed JSON: parse error at line 3, column 20: number overflow parsing '1e999'"},
    {"NulByteEndsNothing",
     writeFile("library.json", std::string(R"({"format": 1, "frameRate": 24, "symbols": {}})") + '\0' + "junk"),
     "library.json", "malformed JSON: a NUL byte at offset 45"},
    {"DuplicateFieldOfASymbol",
     writeFile("library.json", R"({"format": 1, "frameRate": 24, "symbols": {"A": {"kind": "sound",
               "file": "a.wav", "file": "b.wav"}}})"),
     "library.json", "malformed JSON: key \"file\" appears twice"},
    {"NotAnObject", writeFile("library.json", "[]"), "library.json", "must be an object, not an array"},
    {"WrongFormat", edit([](json& m) { m["format"] = 2; }), "library.json", "\"format\" is 2"},
    {"FrameRateMissing", edit([](json& m) { m.erase("frameRate"); }), "library.json",
     "missing field \"frameRate\""},
    {"UnknownTopLevelField", edit([](json& m) { m["symbol"] = json::object(); }), "library.json",
     "unknown field \"symbol\""},
    {"UnknownKind", edit([](json& m) { symbol(m, "Click")["kind"] = "movie"; }), "library.json",
     "symbol \"Click\": unknown kind \"movie\""},
    {"KindMissing", edit([](json& m) { symbol(m, "Click").erase("kind"); }), "library.json",
     "symbol \"Click\": missing field \"kind\""},
    {"ClipWithoutFrames", edit([](json& m) { symbol(m, "Avatar")["frames"] = 0; }), "library.json",
     "symbol \"Avatar\": \"frames\" must be at least 1"},
    {"FramesOfWrongType", edit([](json& m) { symbol(m, "Avatar")["frames"] = "2"; }), "library.json",
     "symbol \"Avatar\": \"frames\" must be a whole number, not a string"},
    {"ClipFrameRateZero", edit([](json& m) { symbol(m, "Avatar.Face")["frameRate"] = 0; }), "library.json",
     "\"frameRate\" must be above 0"},
    {"PlacementsNotAnArray", edit([](json& m) { symbol(m, "Avatar")["placements"] = 3; }), "library.json",
     "\"placements\" must be an array"},
    {"PlacementOfUnknownSymbol", edit([](json& m) { placement(m, 1)["symbol"] = "Nope"; }), "library.json",
     "symbol \"Avatar\": placement 2 (\"Face\"): unknown symbol \"Nope\""},
    {"PlacementOfASound", edit([](json& m) { placement(m, 2)["symbol"] = "Click"; }), "library.json",
     "symbol \"Avatar\": placement 3: symbol \"Click\" is a sound"},
    {"SpanStartsBeforeFrameOne", edit([](json& m) {
         // Frames count from 1, so 0 lies just outside Avatar's 1..2 although the end of the span
         // is valid.
         placement(m, 1)["frames"] = {0, 1};
     }),
     "library.json", "placement 2 (\"Face\"): frame span [0, 1] outside 1..2"},
    {"SpanEndsAfterLastFrame", edit([](json& m) {
         // The start is valid here and the end is not, so each bound is tested by itself.
         placement(m, 1)["frames"] = {2, 9};
     }),
     "library.json", "placement 2 (\"Face\"): frame span [2, 9] outside 1..2"},
    {"SpanReversed", edit([](json& m) {
         // Both ends lie within 1..2, which leaves their order as the only fault.
         placement(m, 0)["frames"] = {2, 1};
     }),
     "library.json", "placement 1 (\"Back\"): frame span [2, 1] ends before it starts"},
    {"SpanNotAPair", edit([](json& m) { placement(m, 0)["frames"] = 1; }), "library.json",
     "\"frames\" must be [first, last]"},
    {"PlacementXOfWrongType", edit([](json& m) { placement(m, 1)["x"] = "10"; }), "library.json",
     "placement 2 (\"Face\"): \"x\" must be a number, not a string"},
    {"PlacementVisibleNotABoolean", edit([](json& m) { placement(m, 1)["visible"] = "no"; }), "library.json",
     "placement 2 (\"Face\"): \"visible\" must be true or false"},
    {"PlacementFieldMisspelt", edit([](json& m) { placement(m, 1)["scalex"] = 2; }), "library.json",
     "placement 2 (\"Face\"): unknown field \"scalex\""},
    {"ButtonWithoutUp", edit([](json& m) { symbol(m, "Okbutton").erase("up"); }), "library.json",
     "symbol \"Okbutton\": missing field \"up\""},
    {"ButtonStateOfUnknownSymbol", edit([](json& m) { symbol(m, "Okbutton")["hit"] = "Okbutton.hit"; }),
     "library.json", "symbol \"Okbutton\": state \"hit\": unknown symbol \"Okbutton.hit\""},
    {"ButtonStateOfAButton", edit([](json& m) { symbol(m, "Okbutton")["down"] = "Okbutton"; }),
     "library.json", "state \"down\": symbol \"Okbutton\" is a button, not a drawing or clip"},
    {"ClipPlacesItself",
     edit([](json& m) { symbol(m, "Avatar.Face")["placements"][0]["symbol"] = "Avatar.Face"; }),
     "library.json", "symbol \"Avatar.Face\": contains itself: \"Avatar.Face\" -> \"Avatar.Face\""},
    {"ClipsNestedTooDeep", edit([](json& m) { nest(m, kMaxNesting); }), "library.json",
     "symbol \"Avatar\": clips and buttons nested more than 100 levels deep"},
    {"TwentyThousandNestedClips", edit([](json& m) { nest(m, 20000); }), "library.json",
     "clips and buttons nested more than 100 levels deep"},
    {"ClipContainsItselfIndirectly",
     edit([](json& m) { symbol(m, "Avatar.Face")["placements"][0]["symbol"] = "Avatar"; }), "library.json",
     "contains itself: \"Avatar\" -> \"Avatar.Face\" -> \"Avatar\""},
    {"AbsoluteFile", edit([](json& m) { symbol(m, "Avatar.Back")["file"] = "/etc/back.svg"; }),
     "library.json", "symbol \"Avatar.Back\": file \"/etc/back.svg\" must be relative to the library folder"},
    {"FileLeavingTheFolder", edit([](json& m) { symbol(m, "Click")["file"] = "sounds/../../click.wav"; }),
     "library.json", "symbol \"Click\": file \"sounds/../../click.wav\" leaves the library folder"},
    {"BoundsNotFourNumbers", edit([](json& m) {
         // One number short of the four needed.
         symbol(m, "Avatar.Back")["bounds"] = {0, 0, 100};
     }),
     "library.json", "symbol \"Avatar.Back\": \"bounds\" must be [x, y, width, height]"},
    {"BoundsNegative", edit([](json& m) {
         // The count is right and just the width is negative, so this gets past the check for four
         // numbers.
         symbol(m, "Avatar.Back")["bounds"] = {0, 0, -1, 80};
     }),
     "library.json", "\"bounds\" has a negative width or height"},
    {"DrawingMissing", [](FixtureLibrary& f) { std::filesystem::remove(f.dir() / "ui/ok-up.svg"); },
     "ui/ok-up.svg", "symbol \"Okbutton.up\": file not found"},
    {"DrawingIsAFolder", edit([](json& m) { symbol(m, "Okbutton.up")["file"] = "ui"; }), "ui",
     "symbol \"Okbutton.up\": not a regular file"},
    {"SvgDoesNotParse", writeFile("avatar/face-1.svg", "<svg broken"), "avatar/face-1.svg",
     "symbol \"Avatar.Face.1\": not a usable SVG: unexpected end of document"},
    {"OfTwoBrokenSvgsTheFirstInTheManifestIsNamed",
     [](FixtureLibrary& f) {
         // Both files are damaged, yet the message must name the one whose symbol comes first in
         // the manifest, whatever order the files are read in.
         f.writeFile("avatar/face-1.svg", "<svg broken");
         f.writeFile("ui/ok-up.svg", "<svg broken");
     },
     "avatar/face-1.svg", "symbol \"Avatar.Face.1\": not a usable SVG"},
    {"SoundMissing", [](FixtureLibrary& f) { std::filesystem::remove(f.dir() / "sounds/click.wav"); },
     "sounds/click.wav", "symbol \"Click\": file not found"},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure reports;
// without it a row would be shown as raw bytes.
void PrintTo(const LoadFault& fault, std::ostream* out) {
    *out << fault.name;
}

// Empty because each test makes its own fixture; the class just ties TEST_P to the table's row
// type.
class artwork_LoadErrors : public ::testing::TestWithParam<LoadFault> {};

TEST_P(artwork_LoadErrors, StopLoadingWithOneMessageNamingTheFileAndTheFault) {
    FixtureLibrary fixture;
    // Must run between construction and load: the fixture's files have to exist for a plant
    // function to remove or replace them, and the load reads what is then on disk.
    GetParam().plant(fixture);
    try {
        fixture.load();
        // FAIL() records the failure and returns; it throws nothing, so the handler below cannot
        // mistake it for a LoadError.
        FAIL() << "the library loaded";
    } catch (const LoadError& e) {
        const std::string file = (fixture.dir() / GetParam().file).string();
        EXPECT_EQ(e.file(), file);
        const std::string message = e.what();
        // rfind with position 0 tries the start of the text alone, so this tests that the message
        // begins with the file's path and a colon.
        EXPECT_EQ(message.rfind(file + ": ", 0), 0u) << "message: " << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << "message: " << e.what();
    }
}

TEST(artwork_LoadLimits, ClipsNestedUpToTheLimitLoadAndBuild) {
    FixtureLibrary fixture;
    // 99 nested clips plus Avatar make exactly 100 levels, the deepest nesting that is allowed.
    nest(fixture.manifest, kMaxNesting - 1);
    fixture.write();
    auto library = fixture.load();
    // Loading does not yet build the clips, so the chain is also instantiated to show that
    // building copes with the full depth.
    EXPECT_NE(library->instantiate("Avatar"), nullptr);
}

// Turns each row into a test of its own, named after the row, so one failing fault does not hide
// the others.
INSTANTIATE_TEST_SUITE_P(Faults, artwork_LoadErrors, ::testing::ValuesIn(kFaults),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace fw::artwork
