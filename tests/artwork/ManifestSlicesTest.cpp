/*
 * Checks the quick path for reading a manifest: sliceManifest cuts the text into one piece per
 * symbol without parsing the pieces, and parseManifest must give the same result as
 * parseManifestInOrder. The slicer is tested alone on small texts, including those it must
 * decline. The two parsers are then run on the same generated manifest of 4000 symbols, first
 * intact and then with faults, and their outcomes are compared as text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "artwork/LoadError.h"
#include "artwork/Manifest.h"
#include "artwork/ManifestSlices.h"

namespace fw::artwork {
namespace {

TEST(artwork_ManifestSlices, SlicesFollowStringsAndBracketsToEachSymbolsEnd) {
    // The string in A holds escaped quotes, a brace and a bracket; counting any of them as
    // structure would end A's slice too early. The format comes last, so the order of the
    // top-level fields must not matter.
    const std::string text = R"( {"symbols": {"A": {"kind": "x", "s": "a \"}\" ]"},
        "B": [1, {"c": [2]}], "C": 3 }, "frameRate": 24, "format": 1} )";
    auto slices = sliceManifest(text);
    ASSERT_TRUE(slices.has_value());
    EXPECT_EQ(slices->format, "1");
    EXPECT_EQ(slices->frameRate, "24");
    ASSERT_EQ(slices->symbols.size(), 3u);
    EXPECT_EQ(slices->symbols[0].first, "A");
    EXPECT_EQ(slices->symbols[0].second, R"({"kind": "x", "s": "a \"}\" ]"})");
    // An array or a number is accepted as a symbol's text: slicing finds where a value ends and
    // does not judge it.
    EXPECT_EQ(slices->symbols[1].second, R"([1, {"c": [2]}])");
    // The slice runs up to the closing brace, so the space before it is kept.
    EXPECT_EQ(slices->symbols[2].second, "3 ");
}

TEST(artwork_ManifestSlices, AnythingButAPlainManifestIsLeftToTheParseInOrder) {
    // Each text departs from the plain form in one way: a missing, repeated or extra field, an
    // escape in a name, text after the end, unbalanced brackets, an open string, a byte order
    // mark, or an empty value. An empty result is no error in itself; some of these are valid
    // JSON.
    const char* texts[] = {
        R"({"format": 1, "frameRate": 24})",
        R"({"format": 1, "format": 1, "frameRate": 24, "symbols": {}})",
        R"({"format": 1, "frameRate": 24, "symbols": {}, "extra": 0})",
        R"({"format": 1, "frameRate": 24, "symbols": {"A\u0041": {}}})",
        R"({"format": 1, "frameRate": 24, "symbols": {"A": {}}} x)",
        R"({"format": 1, "frameRate": 24, "symbols": {"A": {"b": [}}})",
        R"({"format": 1, "frameRate": 24, "symbols": {"A": "open}})",
        "\xEF\xBB\xBF{\"format\": 1, \"frameRate\": 24, \"symbols\": {}}",
        R"({"format": , "frameRate": 24, "symbols": {}})",
    };
    for (const char* text : texts)
        EXPECT_FALSE(sliceManifest(text).has_value()) << text;
}

// A manifest large enough to be parsed on several threads, shaped like the generated one:
// drawings, and clips that place the drawing before them.
std::string largeManifest(const std::function<std::string(int, std::string)>& change = nullptr) {
    std::string text = R"({"format": 1, "frameRate": 24, "symbols": {)";
    for (int i = 0; i < 4000; ++i) {
        const std::string name = "S" + std::to_string(i);
        // Even numbers are drawings and odd ones clips placing the number below: S3999 places
        // S3998. A change must pick a number of the kind that contains the text it replaces.
        std::string symbol =
            i % 2 == 0 ? R"({"kind": "drawing", "file": ")" + name + R"(.svg", "bounds": [0, 0, 10, 10]})"
                       : R"({"kind": "clip", "frames": 2, "placements": [{"symbol": "S)" + std::to_string(i - 1) +
                             R"(", "frames": [1, 2], "x": 1.5}]})";
        symbol = "\"" + name + "\": " + symbol;
        // The separator is added outside the change, so a replaced entry cannot upset the commas.
        text += (i ? ",\n" : "\n") + (change ? change(i, symbol) : symbol);
    }
    return text + "}}";
}

// Reduces a manifest to text that can be compared and searched: frame rate, names, kinds, placed
// symbols with their x, and the file and width of drawings. A difference in any other field would
// not show.
std::string describe(const Manifest& m) {
    std::string out = std::to_string(m.frameRate);
    for (const auto& [name, symbol] : m.symbols) {
        out += "\n" + name + " " + kindName(kindOf(symbol));
        if (const auto* clip = std::get_if<ClipSymbol>(&symbol)) {
            for (const auto& p : clip->timeline->placements)
                out += " " + p.symbol + "@" + std::to_string(p.transform.translateX);
        } else if (const auto* drawing = std::get_if<DrawingSymbol>(&symbol)) {
            out += " " + drawing->file + " " + std::to_string(drawing->bounds.width);
        }
    }
    return out;
}

TEST(artwork_ManifestSlices, ALargeManifestReadsTheSameOnThreadsAsInOrder) {
    const std::string text = largeManifest();
    const std::string threaded = describe(parseManifest(text, "library.json"));
    EXPECT_EQ(threaded, describe(parseManifestInOrder(text, "library.json")));
    // Guards against both parsers agreeing on an incomplete result, by looking for the last
    // symbol. The x is printed with six decimals, as 1.500000, and "1.5" matches its beginning.
    EXPECT_NE(threaded.find("\nS3999 clip S3998@1.5"), std::string::npos);
}

// Catches LoadError alone; an exception of another type escapes and fails the test. "no fault"
// contains none of the expected fragments, so a fault that goes unnoticed fails too.
std::string faultOf(const std::function<Manifest()>& parse) {
    try {
        parse();
    } catch (const LoadError& e) {
        return e.what();
    }
    return "no fault";
}

// Two faults each, on different threads' shares: the one reported is the one the parse in order
// reports, whichever thread meets its own first.
TEST(artwork_ManifestSlices, OfSeveralFaultsTheParseInOrderChoosesTheOneReported) {
    using Change = std::function<std::string(int, std::string)>;
    // Replaces the first occurrence in entry number at. If the entry lacks the text,
    // std::string::replace throws out_of_range, so a badly aimed case cannot pass unnoticed.
    auto replaceAt = [](int at, std::string what, std::string with) -> Change {
        return [=](int i, std::string symbol) {
            if (i == at)
                symbol.replace(symbol.find(what), what.size(), with);
            return symbol;
        };
    };
    // Applies a first and hands its result to b; the two may also aim at different entries.
    auto both = [](Change a, Change b) -> Change { return [=](int i, std::string s) { return b(i, a(i, s)); }; };
    struct Case {
        const char* name;
        Change change;
        const char* expected;
    };
    // The entries are far apart, such as 300 and 3600, to fall into different shares. With two
    // unknown fields S300 must be named, being first in the text.
    const Case cases[] = {
        {"UnknownFieldAndSyntax",
         both(replaceAt(3600, "\"file\"", "\"flie\""), replaceAt(200, "10]}", "10}")),
         "malformed JSON"},
        {"TwoUnknownFields", both(replaceAt(3600, "\"file\"", "\"flie\""), replaceAt(300, "\"file\"", "\"fiel\"")),
         "symbol \"S300\": unknown field \"fiel\""},
        {"NameRepeatedOnAnotherThread", replaceAt(3001, "\"S3001\"", "\"S1\""), "key \"S1\" appears twice"},
        {"EmptyName", replaceAt(2500, "\"S2500\"", "\"\""), "a symbol has an empty name"},
        {"UnknownPlacedSymbol", replaceAt(2501, "\"S2500\", \"frames\"", "\"Gone\", \"frames\""),
         "unknown symbol \"Gone\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = largeManifest(c.change);
        const std::string threaded = faultOf([&] { return parseManifest(text, "library.json"); });
        // The whole messages must be equal; the check after it makes sure that they are about the
        // planted fault.
        EXPECT_EQ(threaded, faultOf([&] { return parseManifestInOrder(text, "library.json"); }));
        EXPECT_NE(threaded.find(c.expected), std::string::npos) << threaded;
    }
}

}  // namespace
}  // namespace fw::artwork
