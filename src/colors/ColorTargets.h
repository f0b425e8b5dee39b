#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace fw::colors {

// What one colour target code tints: the layers of `Character` of its two parts, and the root's
// hidden palettes whose handlers tint exactly those layers (for the random buttons).
struct ColorTarget {
    int code;
    std::array<std::string_view, 6> part1;  // unused places stay empty
    std::array<std::string_view, 2> part2;  // empty for the five targets with one part
    std::string_view palette1;
    std::string_view palette2;  // empty exactly when part 2 is

    constexpr std::span<const std::string_view> layers(int part) const {
        const std::string_view* first = part == 1 ? part1.data() : part2.data();
        const std::size_t size = part == 1 ? part1.size() : part2.size();
        std::size_t n = 0;
        while (n < size && !first[n].empty())
            ++n;
        return {first, n};
    }
    constexpr std::string_view palette(int part) const { return part == 1 ? palette1 : palette2; }
    // The second palette is covered while the target has no second part.
    constexpr bool covered() const { return part2[0].empty(); }
};

// clang-format off
inline constexpr auto ColorTargetTable = std::to_array<ColorTarget>({
    {1,  {"Skincolor", "Nose", "Face", "Ears", "Lefthand2", "Righthand2"}, {}, "Skincolors1colors", ""},
    {2,  {"Mouth2"},               {},                         "Mouthcolors",       ""},
    {3,  {"Eye2"},                 {"Eye3"},                   "Eye2colors",        "Eye3colors"},
    {4,  {"Eyebrow"},              {},                         "Eyebrowcolors",     ""},
    {5,  {"Hairfront1"},           {"Hairfront2"},             "Hairfront1colors",  "Hairfront2colors"},
    {6,  {"Hairback1"},            {"Hairback2"},              "Hairback1colors",   "Hairback2colors"},
    {7,  {"Hairstrand1"},          {"Hairstrand2"},            "Hairstrand1colors", "Hairstrand2colors"},
    {8,  {"Torso1"},               {"Torso2"},                 "Torso1colors",      "Torso2colors"},
    {9,  {"Righthand1"},           {"Righthand3"},             "Righthand1colors",  "Righthand2colors"},
    {10, {"Coat1"},                {"Coat2"},                  "Coat1colors",       "Coat2colors"},
    {11, {"Makeup1"},              {"Makeup2"},                "Makeup1colors",     "Makeup2colors"},
    {15, {"Effect"},               {"Background1"},            "Effectcolors",      "Background2colors"},
    {19, {"Hairtail1"},            {"Hairtail2"},              "Hairtail1colors",   "Hairtail2colors"},
    {23, {"Background2"},          {"Background3"},            "BG2colors",         "BG3colors"},
    {50, {"Facialhair"},           {},                         "Facialhaircolors",  ""},
    {51, {"Piercing"},             {},                         "Piercingcolors",    ""},  // the container, as a whole
    {52, {"Lefthand1"},            {"Lefthand3"},              "Lefthand1colors",   "Lefthand2colors"},
    {53, {"Hairfull1", "Hairfull3"}, {"Hairfull2", "Hairfull4"}, "Hairfull1colors", "Hairfull2colors"},
    {54, {"Hats1"},                {"Hats2"},                  "Hats1colors",       "Hats2colors"},
    {55, {"Eyewear1"},             {"Eyewear2"},               "Eyewear1colors",    "Eyewear2colors"},
    {56, {"Neckwear1"},            {"Neckwear2"},              "Neckwear1colors",   "Neckwear2colors"},
    {57, {"Backaccs1"},            {"Backaccs2"},              "Backaccs1colors",   "Backaccs2colors"},
    {58, {"Hairaccs1"},            {"Hairaccs2"},              "Hairaccs1colors",   "Hairaccs2colors"},
    {59, {"Buttons1"},             {"Buttons2"},               "Buttons1colors",    "Buttons2colors"},
    {60, {"Masks1"},               {"Masks2"},                 "Masks1colors",      "Masks2colors"},
    {61, {"Animalears1"},          {"Animalears2"},            "Animalears1colors", "Animalears2colors"},
    {62, {"Horns1"},               {"Horns2"},                 "Horns1colors",      "Horns2colors"},
    {63, {"Pets2"},                {"Pets3"},                  "Pets1colors",       "Pets2colors"},  // Pets1 is never tinted
});
// clang-format on
static_assert(ColorTargetTable.size() == 28);

// The row index of a code; -1 for a code outside the table. (An index, not a pointer, so that
// the tables' static checks stay constant expressions under the sanitizers too.)
constexpr int colorTargetIndex(int code) {
    for (std::size_t i = 0; i < ColorTargetTable.size(); ++i) {
        if (ColorTargetTable[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

// The row of a code; null for a code outside the table.
inline const ColorTarget* findColorTarget(int code) {
    const int i = colorTargetIndex(code);
    return i < 0 ? nullptr : &ColorTargetTable[static_cast<std::size_t>(i)];
}

namespace detail {
constexpr bool codesAreUnique() {
    for (std::size_t i = 0; i < ColorTargetTable.size(); ++i) {
        for (std::size_t j = i + 1; j < ColorTargetTable.size(); ++j) {
            if (ColorTargetTable[i].code == ColorTargetTable[j].code)
                return false;
        }
    }
    return true;
}
// 58 layers, each named once: 34 in first parts, 24 in second parts.
constexpr bool layersNamedOnce() {
    std::size_t first = 0, second = 0;
    for (const ColorTarget& row : ColorTargetTable) {
        first += row.layers(1).size();
        second += row.layers(2).size();
        for (int part = 1; part <= 2; ++part) {
            for (std::string_view layer : row.layers(part)) {
                std::size_t seen = 0;
                for (const ColorTarget& other : ColorTargetTable) {
                    for (int p = 1; p <= 2; ++p) {
                        for (std::string_view l : other.layers(p))
                            seen += l == layer ? 1U : 0U;
                    }
                }
                if (seen != 1)
                    return false;
            }
        }
        if (row.palette2.empty() != row.covered())
            return false;
    }
    return first == 34 && second == 24;
}
}  // namespace detail
static_assert(detail::codesAreUnique());
static_assert(detail::layersNamedOnce());

}  // namespace fw::colors
