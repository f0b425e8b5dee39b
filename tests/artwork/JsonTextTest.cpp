#include <gtest/gtest.h>

#include <string>

#include "artwork/JsonText.h"
#include "artwork/LoadError.h"
#include "artwork/Manifest.h"

namespace fw::artwork {
namespace {

// A manifest of `count` drawings, shaped like the generated one.
std::string manifestOf(int count) {
    std::string text = R"({"format": 1, "frameRate": 24, "symbols": {)";
    for (int i = 0; i < count; ++i) {
        std::string name = "Part." + std::to_string(i);
        text += (i ? ",\n" : "\n") + ("\"" + name + "\": {\"kind\": \"drawing\", \"file\": \"" + name +
                                      ".svg\", \"bounds\": [0, 0, 10, 10]}");
    }
    return text + "}}";
}

std::size_t keyComparisons(const std::string& text) {
    std::size_t comparisons = 0;
    parseJsonText(text, "library.json", &comparisons);
    return comparisons;
}

// The duplicate-key check once cost a scan of the parent object per member: quadratic, which
// turned 32,000 symbols into seconds. Counted, not timed: 32 times the symbols must cost well
// under 32 * 32 times the work (n log n allows about 48 times).
TEST(artwork_JsonText, KeyCheckWorkGrowsNearLinearlyWithTheSymbols) {
    std::size_t small = keyComparisons(manifestOf(1000));
    std::size_t large = keyComparisons(manifestOf(32000));
    ASSERT_GT(small, 0u);
    EXPECT_LT(large, small * 32 * 2) << small << " comparisons for 1,000 symbols, " << large << " for 32,000";
}

TEST(artwork_JsonText, ALargeManifestReadsInFull) {
    Manifest manifest = parseManifest(manifestOf(100000), "library.json");
    EXPECT_EQ(manifest.symbols.size(), 100000u);
}

TEST(artwork_JsonText, EqualKeysInSeparateObjectsAreFineAndInOneAreNot) {
    EXPECT_NO_THROW(parseJsonText(R"({"a": {"x": 1}, "b": {"x": 1, "y": {"x": 2}}})", "f.json"));
    EXPECT_THROW(parseJsonText(R"({"a": {"x": 1, "y": {"z": 2}, "x": 3}})", "f.json"), LoadError);
}

}  // namespace
}  // namespace fw::artwork
