/*
 * Pins the built-in colour tables: their order and sizes, the long table that nearly repeats the
 * others end to end, and the absence of repeated colours within a scheme. The tests walk
 * defaultColorSchemes(); the joining test fetches tables by name through a helper that records a
 * failure and returns an empty span when a name is missing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "utils/ColorSchemes.h"

namespace fw::utils {
namespace {

std::span<const std::uint32_t> scheme(std::string_view name) {
    for (const NamedColorScheme& s : defaultColorSchemes()) {
        if (s.name == name)
            return s.colors;
    }
    ADD_FAILURE() << "no default scheme " << name;
    return {};
}

TEST(utils_ColorSchemes, NamesAndCountsInRegistrationOrder) {
    std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Color1", 20}, {"Color2", 35}, {"Color3", 10}};
    for (int i = 4; i <= 14; ++i)
        expected.emplace_back("Color" + std::to_string(i), 20);
    // Color4 to Color14 add 11 * 20 = 220 to the 65 of the first three, hence 285.
    expected.emplace_back("AllColors", 285);

    std::vector<std::pair<std::string, std::size_t>> actual;
    for (const NamedColorScheme& s : defaultColorSchemes())
        actual.emplace_back(std::string(s.name), s.colors.size());
    EXPECT_EQ(actual, expected);
}

TEST(utils_ColorSchemes, AllColorsIsTheTabSchemesJoinedExceptSixPositions) {
    std::vector<std::uint32_t> joined;
    for (int i = 1; i <= 14; ++i) {
        auto colors = scheme("Color" + std::to_string(i));
        joined.insert(joined.end(), colors.begin(), colors.end());
    }
    const auto all = scheme("AllColors");
    // Has to be fatal: the loop and the fixed indexes below would read past the end of a shorter
    // table.
    ASSERT_EQ(all.size(), joined.size());

    std::map<std::size_t, std::uint32_t> differences;  // position from 1 -> value in "AllColors"
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != joined[i])
            differences[i + 1] = all[i];
    }
    const std::map<std::size_t, std::uint32_t> expected = {{125, 0x185223}, {140, 0x199081}, {145, 0x115343},
                                                           {180, 0x100F78}, {248, 0xEA6C48}, {249, 0xED9982}};
    EXPECT_EQ(differences, expected);
    EXPECT_EQ(all[0], 0xF5F2E2u);
    EXPECT_EQ(all[284], 0x512E00u);
    EXPECT_EQ(joined[247], 0xED9982u);  // 248 and 249 swap the 3rd and 4th of "Color13"
    EXPECT_EQ(joined[248], 0xEA6C48u);
}

TEST(utils_ColorSchemes, NoSchemeRepeatsAColour) {
    for (const NamedColorScheme& s : defaultColorSchemes()) {
        const std::set<std::uint32_t> distinct(s.colors.begin(), s.colors.end());
        EXPECT_EQ(distinct.size(), s.colors.size()) << s.name;
        // The set compares whole values, so stray bits in the top byte could make two equal
        // colours look distinct.
        for (std::uint32_t c : s.colors)
            EXPECT_EQ(c & 0xFF000000u, 0u) << s.name;
    }
}

}  // namespace
}  // namespace fw::utils
