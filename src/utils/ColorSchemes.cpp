/*
 * Holds the default palettes as compile-time tables: fourteen colour lists, a table giving them
 * names, and a fifteenth scheme that joins them all in table order with six positions changed.
 * List lengths, the joined total and each changed position are checked while compiling, so an edit
 * that breaks one of these rules stops the build. At run time nothing is computed; the single
 * public function hands out a view of the finished table.
 */
#include "utils/ColorSchemes.h"

#include <array>
#include <cstddef>

namespace fw::utils {

namespace {

// to_array takes the length from the list, so a dropped or added colour changes the array's type
// without complaint here; the size assertions below catch it. The values read as four rows of
// five, each row darker than the one before: the first column falls from 0xF5F2E2 to 0xA19587.
constexpr auto kColor1 = std::to_array<std::uint32_t>(
    {0xF5F2E2, 0xF0D3A4, 0xD0BFB1, 0x8D837E, 0xB36760, 0xE5DAC8, 0xCD9F65, 0x998477, 0x64585D, 0x8D4045,
     0xCDC1AF, 0xA1774C, 0x755F55, 0x494148, 0x6C2933, 0xA19587, 0x7E5431, 0x5B453E, 0x332E34, 0x521A26});
// Five rows of seven.
constexpr auto kColor2 = std::to_array<std::uint32_t>(
    {0xFFF4F1, 0xFFE7DE, 0xFFE0CE, 0xF0DBC1, 0xE0B7A8, 0xCBA188, 0xB98762, 0xFFE7E5, 0xF5E1D7,
     0xF2DDD2, 0xE3CEC6, 0xD9BFBA, 0xC8A7A0, 0x9F6945, 0xFDDDD9, 0xFFD9D8, 0xF0D7CA, 0xCFBFBD,
     0xA78782, 0x8F7269, 0x86522F, 0xFFDBBF, 0xECD0CF, 0xD9C1B6, 0xD5B9B4, 0xBE938B, 0xA47A6E,
     0x6F5149, 0xE9D6B9, 0xDDC6B9, 0xDEB798, 0xBB9B93, 0xAF8577, 0x6B5741, 0x663E3B});
// Greys from white to near black.
constexpr auto kColor3 = std::to_array<std::uint32_t>(
    {0xFFFFFF, 0xEBEBEB, 0xD0D0D0, 0xB9B9B9, 0x9E9E9E, 0x878787, 0x6F6F6F, 0x585858, 0x3D3D3D, 0x202020});
// Color4 to Color14 keep one hue each: brightness falls by row, saturation rises by column.
constexpr auto kColor4 = std::to_array<std::uint32_t>(
    {0xFFFFEE, 0xFFFDC8, 0xFFFBA1, 0xFFF755, 0xFEF200, 0xC8C8B5, 0xC2C093, 0xCBC780, 0xC5BE38, 0xC5BB00,
     0x909081, 0x93916D, 0x93905D, 0x938E28, 0x968E00, 0x585850, 0x55543E, 0x555334, 0x4F4C16, 0x434000});
constexpr auto kColor5 = std::to_array<std::uint32_t>(
    {0xFCFFF1, 0xF1FFC5, 0xE0FD88, 0xC6F142, 0xB2E517, 0xC1C5B7, 0xAFB993, 0x9FB06B, 0x92B331, 0x8DB610,
     0x96998C, 0x7D8467, 0x7A8752, 0x6C8423, 0x5D780D, 0x61645A, 0x4D523E, 0x444C2D, 0x435215, 0x283404});
// Fills positions 106 to 125 of "AllColors". The last value is replaced there, so changing it here
// also means updating the override row for position 125.
constexpr auto kColor6 = std::to_array<std::uint32_t>(
    {0xEBFFEF, 0xB8F7C5, 0x90F1A3, 0x57F475, 0x1DE544, 0xBDD0C1, 0x8CBC96, 0x70BF7F, 0x46C55E, 0x16B335,
     0x8B9B8F, 0x709677, 0x569362, 0x369347, 0x108126, 0x646F66, 0x4B6651, 0x375E3E, 0x22612E, 0x094F16});
// Fills positions 126 to 145 of "AllColors", where the 15th and the 20th value are replaced.
constexpr auto kColor7 = std::to_array<std::uint32_t>(
    {0xDCFFFB, 0xA1FFF4, 0x6DFAE8, 0x36EED7, 0x14DFC6, 0xB6D0CD, 0x7CC8BF, 0x57C8B9, 0x2BBFAC, 0x11AD9A,
     0x869B99, 0x5E968F, 0x3D9085, 0x229687, 0x0B8172, 0x53615F, 0x395B57, 0x265B54, 0x165B52, 0x04463E});
constexpr auto kColor8 = std::to_array<std::uint32_t>(
    {0xE2EFF3, 0xC0E8F3, 0x86D9F0, 0x4BCBED, 0x14B9E4, 0xB2BFC4, 0x94B7C1, 0x66ABBE, 0x359FBB, 0x10759B,
     0x828E92, 0x6A878F, 0x4C8392, 0x27778C, 0x115D75, 0x454C4E, 0x415257, 0x2A4851, 0x123F4B, 0x10333D});
// Fills positions 166 to 185 of "AllColors"; the 15th value, 0x12117E, is the one that the
// override for position 180 expects.
constexpr auto kColor9 = std::to_array<std::uint32_t>(
    {0xE0E0F9, 0xB7B6FC, 0x8783F9, 0x4843EC, 0x231CD6, 0xA6A8C7, 0x8686C7, 0x6A69D1, 0x3735C4, 0x130EB6,
     0x8B8EA8, 0x5E6296, 0x5052A3, 0x242496, 0x12117E, 0x4C526B, 0x323559, 0x272A5F, 0x12125C, 0x111165});
constexpr auto kColor10 = std::to_array<std::uint32_t>(
    {0xECE0F9, 0xDCB6FC, 0xC683F9, 0xA243EC, 0x861CD6, 0xB5A6C7, 0xA886C7, 0xA269D1, 0x8335C4, 0x6C0EB6,
     0x968BA8, 0x775E96, 0x7950A3, 0x612496, 0x47067C, 0x564C6B, 0x423259, 0x41275F, 0x39125C, 0x310A56});
constexpr auto kColor11 = std::to_array<std::uint32_t>(
    {0xFDE8F5, 0xF1ABD8, 0xEE73C1, 0xEB3EAC, 0xE21297, 0xBCA8B5, 0xC28AAE, 0xBC5897, 0xBC3189, 0xAD0F74,
     0x8D7E87, 0x966785, 0x8D4271, 0x872262, 0x7E0D55, 0x5E555B, 0x644358, 0x612C4D, 0x581740, 0x43092E});
constexpr auto kColor12 = std::to_array<std::uint32_t>(
    {0xFCE7E8, 0xF0AAB2, 0xED727F, 0xEA3D51, 0xE1112A, 0xBBA7A9, 0xC1898F, 0xBB5762, 0xBB303F, 0xAC0E20,
     0x8C7D7D, 0x95666B, 0x8C4148, 0x86212C, 0x7D0C19, 0x5D5454, 0x634245, 0x602B30, 0x57161D, 0x42080E});
// Fills positions 246 to 265 of "AllColors", where the third and fourth values change places.
constexpr auto kColor13 = std::to_array<std::uint32_t>(
    {0xFFEAE4, 0xEDBBAE, 0xED9982, 0xEA6C48, 0xE14013, 0xBEACA8, 0xBE958B, 0xBB7B69, 0xBB5539, 0xAC2F0C,
     0x897A77, 0x8F716A, 0x865649, 0x8F402B, 0x77230A, 0x4E4745, 0x604C47, 0x57362E, 0x4E2116, 0x360E03});
constexpr auto kColor14 = std::to_array<std::uint32_t>(
    {0xFFF4E7, 0xFFE5C1, 0xFFD292, 0xF9BC60, 0xF29E22, 0xDED8CF, 0xD8C5A9, 0xCFA972, 0xD29539, 0xCC800D,
     0xA09688, 0x9A8768, 0xA0783C, 0x956A26, 0x8F5400, 0x635A4D, 0x655339, 0x655030, 0x654716, 0x512E00});

// Lengths are pinned per list because the overrides address fixed positions: one colour more in an
// early list would shift everything after it.
static_assert(kColor1.size() == 20 && kColor2.size() == 35 && kColor3.size() == 10);
static_assert(kColor4.size() == 20 && kColor5.size() == 20 && kColor6.size() == 20 && kColor7.size() == 20);
static_assert(kColor8.size() == 20 && kColor9.size() == 20 && kColor10.size() == 20 && kColor11.size() == 20);
static_assert(kColor12.size() == 20 && kColor13.size() == 20 && kColor14.size() == 20);

// One scheme per palette tab, in tab order.
constexpr std::array<NamedColorScheme, 14> kTabSchemes = {{
    {"Color1", kColor1},
    {"Color2", kColor2},
    {"Color3", kColor3},
    {"Color4", kColor4},
    {"Color5", kColor5},
    {"Color6", kColor6},
    {"Color7", kColor7},
    {"Color8", kColor8},
    {"Color9", kColor9},
    {"Color10", kColor10},
    {"Color11", kColor11},
    {"Color12", kColor12},
    {"Color13", kColor13},
    {"Color14", kColor14},
}};

// 20 + 35 + 10 for the first three schemes plus 11 times 20 for the rest.
constexpr std::size_t kAllColorsCount = 285;

// Where "AllColors" holds values of its own instead of the joined schemes' (positions from 1).
struct AllColorsOverride {
    // Position 125 is index 124 in the array.
    std::size_t position;
    std::uint32_t value;
    std::uint32_t joinedValue;  // what the joined schemes hold there, checked at compile time
};
// The first four rows replace a colour; the last two swap a neighbouring pair. Every position must
// lie between 1 and 285, and `joinedValue` must follow any change to the colour it refers to.
constexpr std::array<AllColorsOverride, 6> kAllColorsOverrides = {{
    {125, 0x185223, 0x094F16},
    {140, 0x199081, 0x0B8172},
    {145, 0x115343, 0x04463E},
    {180, 0x100F78, 0x12117E},
    {248, 0xEA6C48, 0xED9982},
    {249, 0xED9982, 0xEA6C48},
}};

constexpr std::size_t joinedCount() {
    std::size_t n = 0;
    for (const auto& scheme : kTabSchemes)
        n += scheme.colors.size();
    return n;
}
// makeAllColors relies on this total: more colours would run past its array, fewer would leave
// zeros at the end.
static_assert(joinedCount() == kAllColorsCount, "a tab scheme lost or gained a colour");

constexpr std::array<std::uint32_t, kAllColorsCount> makeAllColors() {
    std::array<std::uint32_t, kAllColorsCount> all{};
    std::size_t i = 0;
    // Table order decides the positions, so moving a scheme in kTabSchemes moves its colours here
    // as well.
    for (const auto& scheme : kTabSchemes) {
        for (std::uint32_t c : scheme.colors)
            all[i++] = c;
    }
    for (const auto& o : kAllColorsOverrides) {
        // Makes the initialiser below fail to compile when an override row names the wrong place.
        if (all[o.position - 1] != o.joinedValue)
            throw "AllColors override does not match the joined schemes";
        // Written only after the check, and from the row's own constant rather than from another
        // element, so the swap needs no temporary.
        all[o.position - 1] = o.value;
    }
    return all;
}

// Being constexpr forces the join and its checks to run in the compiler, which is what turns the
// throw above into a build error.
constexpr std::array<std::uint32_t, kAllColorsCount> kAllColors = makeAllColors();

// A lambda called on the spot fills the table: the tab schemes take indexes 0 to 13 and
// "AllColors" takes 14. Another tab scheme means raising the 15 and the 14 here, as well as the
// size of kTabSchemes.
constexpr std::array<NamedColorScheme, 15> kDefaultSchemes = [] {
    std::array<NamedColorScheme, 15> schemes{};
    for (std::size_t i = 0; i < kTabSchemes.size(); ++i)
        schemes[i] = kTabSchemes[i];
    schemes[14] = {"AllColors", kAllColors};
    return schemes;
}();

}  // namespace

std::span<const NamedColorScheme> defaultColorSchemes() {
    // The array has static storage, so the returned view stays valid for the whole run and callers
    // need not copy the table.
    return kDefaultSchemes;
}

}  // namespace fw::utils
