#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fw::items {

// Everything the item panel does is described by the tables below; ItemPanel.cpp holds one piece
// of code per rule and reads these rows. Layer groups are named by their first layer; their
// members come from the avatar's layer catalogue.

inline constexpr int kCategoryPages = 20;

// Colour page shown on entering each category page (index = page - 1).
inline constexpr std::array<int, kCategoryPages> kColorPageOf{1,  2,  3,  4,  5,  20, 6,  7,  8,  9,
                                                              10, 11, 14, 15, 16, 17, 18, 19, 12, 13};

// The page each tab (1 to 5) opens.
inline constexpr std::array<int, 5> kTabPage{1, 8, 12, 14, 19};

// --- Item buttons -------------------------------------------------------------------------------

enum class Rule {
    Set,     // item k sends the group to frame k; pressing it again keeps it on
    Toggle,  // item k sends the group to frame k + 1, or takes it off (frame 1) when it shows that
    Slot,    // toggle on one slot of a container, slot and frame from a slot map
    Switch,  // item k flips layer <group>k between frames 1 and 2
};

struct SlotItem {
    std::string_view slot;
    int frame;
};

// Piercing item k stands for (slot, frame) kPiercingSlots[k - 1].
inline constexpr std::array<SlotItem, 9> kPiercingSlots{{
    {"Piercing1", 2},
    {"Piercing2", 2},
    {"Piercing3", 2},
    {"Piercing2", 3},
    {"Piercing4", 2},
    {"Piercing2", 4},
    {"Piercing2", 5},
    {"Piercing2", 6},
    {"Piercing2", 7},
}};

// Tattoo item k stands for (slot, frame) kTattooSlots[k - 1]: sub-page 1 offers frames 2 to 4 of
// every slot and 5 to 7 of Tattoo4, sub-page 2 frames 5 to 7 of Tattoo3, Tattoo2, Tattoo1.
inline constexpr std::array<SlotItem, 27> kTattooSlots{{
    {"Tattoo1", 2}, {"Tattoo1", 3}, {"Tattoo1", 4}, {"Tattoo2", 2}, {"Tattoo2", 3}, {"Tattoo2", 4},
    {"Tattoo3", 2}, {"Tattoo3", 3}, {"Tattoo3", 4}, {"Tattoo4", 2}, {"Tattoo4", 3}, {"Tattoo4", 4},
    {"Tattoo5", 2}, {"Tattoo5", 3}, {"Tattoo5", 4}, {"Tattoo4", 5}, {"Tattoo4", 6}, {"Tattoo4", 7},
    {"Tattoo3", 5}, {"Tattoo3", 6}, {"Tattoo3", 7}, {"Tattoo2", 5}, {"Tattoo2", 6}, {"Tattoo2", 7},
    {"Tattoo1", 5}, {"Tattoo1", 6}, {"Tattoo1", 7},
}};

// A family of item buttons <stem>1 .. <stem><count>, handlers <stem>kClick. `group` is the
// first layer of the group driven (Set, Toggle) or the layer stem (Switch: "Extra" + k).
struct ItemFamily {
    std::string_view stem;
    int count;
    Rule rule;
    std::string_view group;
    std::span<const SlotItem> slots = {};
};

// clang-format off
inline constexpr std::array<ItemFamily, 32> kItemFamilies{{
    // Placed on the panel's own category pages.
    {"Facebutton", 5, Rule::Set, "Face"},
    {"Nosebutton", 10, Rule::Set, "Nose"},
    {"Earsbutton", 5, Rule::Set, "Ears"},
    {"Makeupbutton", 12, Rule::Toggle, "Makeup1"},
    {"Effectbutton", 6, Rule::Toggle, "Effect"},
    // On item pages: head and face.
    {"Eyebutton", 30, Rule::Set, "Eye1"},
    {"Eyebrowbutton", 20, Rule::Set, "Eyebrow"},
    {"Facialhairbutton", 7, Rule::Toggle, "Facialhair"},
    {"Mouthbutton", 16, Rule::Set, "Mouth1"},
    {"Extrabutton", 8, Rule::Switch, "Extra"},
    {"Piercingbutton", 9, Rule::Slot, "", kPiercingSlots},
    {"Tattoobutton", 27, Rule::Slot, "", kTattooSlots},
    {"Handleftbutton", 13, Rule::Toggle, "Lefthand1"},
    {"Handrightbutton", 14, Rule::Toggle, "Righthand1"},
    // Hair.
    {"Hairfrontbutton", 24, Rule::Toggle, "Hairfront1"},
    {"Hairbackbutton", 16, Rule::Toggle, "Hairback1"},
    {"Hairfullbutton", 16, Rule::Toggle, "Hairfull1"},
    {"Hairstrandbutton", 15, Rule::Toggle, "Hairstrand1"},
    {"Hairtailbutton", 10, Rule::Toggle, "Hairtail1"},
    // Body.
    {"Torsobutton", 30, Rule::Set, "Torso1"},
    {"Coatbutton", 28, Rule::Toggle, "Coat1"},
    // Accessories.
    {"Hatsbutton", 15, Rule::Toggle, "Hats1"},
    {"Eyewearbutton", 6, Rule::Toggle, "Eyewear1"},
    {"Neckwearbutton", 14, Rule::Toggle, "Neckwear1"},
    {"Backaccsbutton", 11, Rule::Toggle, "Backaccs1"},
    {"Hairaccsbutton", 16, Rule::Toggle, "Hairaccs1"},
    {"Masksbutton", 11, Rule::Toggle, "Masks1"},
    {"Buttonsbutton", 8, Rule::Toggle, "Buttons1"},
    {"Animalearsbutton", 6, Rule::Toggle, "Animalears1"},
    {"Hornsbutton", 10, Rule::Toggle, "Horns1"},
    {"Petsbutton", 17, Rule::Toggle, "Pets1"},
    // Background.
    {"BG", 16, Rule::Toggle, "Background2"},
}};
// clang-format on

// The one departure of an item button from its rule: after its frame is sent, it shows a layer.
struct ItemReveal {
    std::string_view stem;
    int item;
    std::string_view shows;
};
// Mouth items 15 and 16 bring the lips back even when their switch hid them.
inline constexpr std::array<ItemReveal, 2> kItemReveals{
    {{"Mouthbutton", 15, "Mouth2"}, {"Mouthbutton", 16, "Mouth2"}}};

// --- Item pages ----------------------------------------------------------------------------------

// An item page: sub-clip `name` of the panel (symbol "ItemPanel.<name>", class `className`), its
// page button `<name>button`, its item family, and the last item on each of its sub-pages.
struct ItemPageRow {
    std::string_view name;
    std::string_view className;
    std::string_view stem;
    int categoryPage;
    std::array<int, 4> lastItem;  // 0: no such sub-page
};

// clang-format off
inline constexpr std::array<ItemPageRow, 27> kItemPages{{
    {"Eyes", "EyesPage", "Eyebutton", 2, {10, 20, 30, 0}},
    {"Eyebrow", "EyebrowPage", "Eyebrowbutton", 3, {10, 20, 0, 0}},
    {"Facialhair", "FacialhairPage", "Facialhairbutton", 3, {5, 7, 0, 0}},
    {"Mouths", "MouthsPage", "Mouthbutton", 4, {10, 16, 0, 0}},
    {"Extra", "ExtraPage", "Extrabutton", 4, {6, 8, 0, 0}},
    {"Piercing", "PiercingPage", "Piercingbutton", 5, {5, 9, 0, 0}},
    {"Tattoo", "TattooPage", "Tattoobutton", 5, {18, 27, 0, 0}},
    {"Handleft", "HandleftPage", "Handleftbutton", 7, {5, 10, 13, 0}},
    {"Handright", "HandrightPage", "Handrightbutton", 7, {5, 10, 14, 0}},
    {"Hairfront", "HairfrontPage", "Hairfrontbutton", 8, {12, 24, 0, 0}},
    {"Hairback", "HairbackPage", "Hairbackbutton", 9, {12, 16, 0, 0}},
    {"Hairfull", "HairfullPage", "Hairfullbutton", 10, {12, 16, 0, 0}},
    {"Hairstrand", "HairstrandPage", "Hairstrandbutton", 11, {5, 10, 15, 0}},
    {"Hairtail", "HairtailPage", "Hairtailbutton", 11, {5, 10, 0, 0}},
    {"Torso", "TorsoPage", "Torsobutton", 12, {12, 24, 30, 0}},
    {"Coat", "CoatPage", "Coatbutton", 13, {12, 24, 28, 0}},
    {"Hats", "HatsPage", "Hatsbutton", 14, {5, 10, 15, 0}},
    {"Eyewear", "EyewearPage", "Eyewearbutton", 14, {5, 6, 0, 0}},
    {"Neckwear", "NeckwearPage", "Neckwearbutton", 14, {5, 10, 14, 0}},
    {"Backaccs", "BackaccsPage", "Backaccsbutton", 15, {5, 10, 11, 0}},
    {"Hairaccs", "HairaccsPage", "Hairaccsbutton", 15, {5, 10, 15, 16}},
    {"Masks", "MasksPage", "Masksbutton", 16, {5, 10, 11, 0}},
    {"Buttons", "ButtonsPage", "Buttonsbutton", 16, {5, 8, 0, 0}},
    {"Animalears", "AnimalearsPage", "Animalearsbutton", 17, {5, 6, 0, 0}},
    {"Horns", "HornsPage", "Hornsbutton", 17, {5, 10, 0, 0}},
    {"Pets", "PetsPage", "Petsbutton", 18, {12, 17, 0, 0}},
    {"BG", "BGPage", "BG", 20, {12, 16, 0, 0}},
}};
// clang-format on

// --- Category random buttons ---------------------------------------------------------------------

// One draw of a random button: d = floor(u * n), sent to every layer of the group `group`. A
// button with several rows draws and sends them in row order, then clicks once.
struct RandomDraw {
    std::string_view button;
    std::string_view group;
    int n;
};

// clang-format off
inline constexpr std::array<RandomDraw, 46> kRandomDraws{{
    {"Cat1random1", "Face", 6}, {"Cat1random2", "Nose", 11},
    {"Cat11random1", "Eye1", 31}, {"Cat11random2", "Ears", 6},
    {"Cat111random1", "Eyebrow", 21}, {"Cat111random2", "Facialhair", 8},
    {"Cat1111random1", "Mouth1", 17},
    {"Cat1111random2", "Extra1", 3}, {"Cat1111random2", "Extra2", 3}, {"Cat1111random2", "Extra3", 3},
    {"Cat1111random2", "Extra4", 3}, {"Cat1111random2", "Extra5", 3}, {"Cat1111random2", "Extra6", 3},
    {"Cat1111random2", "Extra7", 3}, {"Cat1111random2", "Extra8", 3},
    {"Cat11111random1", "Piercing1", 3}, {"Cat11111random1", "Piercing2", 8},
    {"Cat11111random1", "Piercing3", 3}, {"Cat11111random1", "Piercing4", 3},
    {"Cat11111random2", "Tattoo1", 8}, {"Cat11111random2", "Tattoo2", 8}, {"Cat11111random2", "Tattoo3", 8},
    {"Cat11111random2", "Tattoo4", 8}, {"Cat11111random2", "Tattoo5", 5},
    {"Makeuprandbut", "Makeup1", 14},
    {"Cat111111random1", "Lefthand1", 14}, {"Cat111111random2", "Righthand1", 15},
    {"Cat2random1", "Hairfront1", 26}, {"Cat2random2", "Hairback1", 19}, {"Cat2random5", "Hairfull1", 18},
    {"Cat2random3", "Hairstrand1", 17}, {"Cat2random4", "Hairtail1", 12},
    {"Cat3random1", "Torso1", 31}, {"Cat3random2", "Coat1", 26},
    {"Cat3random3", "Hats1", 17}, {"Cat3random4", "Eyewear1", 8}, {"Cat3random5", "Neckwear1", 16},
    {"Cat3random6", "Backaccs1", 13}, {"Cat3random7", "Hairaccs1", 18}, {"Cat3random8", "Buttons1", 10},
    {"Cat3random9", "Masks1", 12}, {"Cat3random10", "Animalears1", 8}, {"Cat3random11", "Horns1", 12},
    {"Cat3random12", "Pets1", 19},
    {"Cat5random1", "Effect", 7}, {"Cat5random2", "Background2", 17},
}};
// clang-format on

// The mouth's added step: after its draw, when `reads` shows `frame`, `shows` is made visible.
struct RandomReveal {
    std::string_view button;
    std::string_view reads;
    int frame;
    std::string_view shows;
};
inline constexpr std::array<RandomReveal, 1> kRandomReveals{{{"Cat1111random1", "Mouth1", 15, "Mouth2"}}};

// --- Overlay switches and depth swaps -------------------------------------------------------------

// Flips the visibility of its layers together, reading the first.
struct OverlaySwitch {
    std::string_view button;
    std::array<std::string_view, 2> layers;  // empty: none
};
inline constexpr std::array<OverlaySwitch, 3> kOverlaySwitches{{
    {"Mouthbutton12", {"Mouth2", ""}},
    {"Mouthbutton11", {"Mouth3", ""}},
    {"Blankbackgroundbutton", {"Background2", "Background3"}},
}};

// One pair a swap button exchanges; a button's rows run in order. `Swaptailbutton2` stands on
// the panel without a row, wiring or handler: pressing it does nothing.
struct SwapPair {
    std::string_view button;
    std::string_view a;
    std::string_view b;
};
// clang-format off
inline constexpr std::array<SwapPair, 33> kSwapPairs{{
    {"Facialhairswap", "Facialhair", "Facialhair2"},
    {"Swappiercingbut1", "Piercing", "Piercingswap"},
    {"Swappiercingbut2", "Piercing", "Piercingswap"},
    {"Swaphandbutton", "Lefthand1", "Righthand1"}, {"Swaphandbutton", "Lefthand2", "Righthand2"},
    {"Swaphandbutton", "Lefthand3", "Righthand3"},
    {"swapstrands", "Hairstrand1", "Hairstrand11"}, {"swapstrands", "Hairstrand2", "Hairstrand22"},
    {"swapstrands2", "Hairstrand1", "Hairstrand11"}, {"swapstrands2", "Hairstrand2", "Hairstrand22"},
    {"swapstrands3", "Hairstrand1", "Hairstrand11"}, {"swapstrands3", "Hairstrand2", "Hairstrand22"},
    {"Swapbackaccsbutton", "Backaccs1", "Backaccs11"}, {"Swapbackaccsbutton", "Backaccs2", "Backaccs22"},
    {"Swaptailbutton", "Hairtail1", "Hairtail11"}, {"Swaptailbutton", "Hairtail2", "Hairtail22"},
    {"Swapnecklacebutton2", "Neckwear1", "Neckwear11"}, {"Swapnecklacebutton2", "Neckwear2", "Neckwear22"},
    {"Swaphatbutton1", "Hairaccs1", "Hairaccs11"}, {"Swaphatbutton1", "Hairaccs2", "Hairaccs22"},
    {"Swapbackaccsbutton2", "Backaccs1", "Backaccs11"}, {"Swapbackaccsbutton2", "Backaccs2", "Backaccs22"},
    {"Swaphatbutton2", "Hairaccs1", "Hairaccs11"}, {"Swaphatbutton2", "Hairaccs2", "Hairaccs22"},
    {"Swapmaskbutton", "Masks1", "Masks11"}, {"Swapmaskbutton", "Masks2", "Masks22"},
    {"Swapanimalearsbutton", "Animalears1", "Animalears11"}, {"Swapanimalearsbutton", "Animalears2", "Animalears22"},
    {"Swaphornsbutton", "Horns1", "Horns11"}, {"Swaphornsbutton", "Horns2", "Horns22"},
    {"Swappetbutton", "Pets1", "Pets11"}, {"Swappetbutton", "Pets2", "Pets22"}, {"Swappetbutton", "Pets3", "Pets33"},
}};
// clang-format on

// --- What each category page's set-up wires, in order ----------------------------------------------

enum class Control { Items, PageButton, Random, Overlay, Swap };

struct PageControl {
    int page;
    Control kind;
    std::string_view name;  // Items: the family stem; PageButton: the item page's name
};

// clang-format off
inline constexpr std::array<PageControl, 84> kPageControls{{
    {1, Control::Random, "Cat1random1"}, {1, Control::Random, "Cat1random2"},
    {1, Control::Items, "Nosebutton"}, {1, Control::Items, "Facebutton"},
    {2, Control::Random, "Cat11random1"}, {2, Control::PageButton, "Eyes"},
    {2, Control::Random, "Cat11random2"}, {2, Control::Items, "Earsbutton"},
    {3, Control::Random, "Cat111random1"}, {3, Control::Random, "Cat111random2"},
    {3, Control::PageButton, "Eyebrow"}, {3, Control::PageButton, "Facialhair"}, {3, Control::Swap, "Facialhairswap"},
    {4, Control::PageButton, "Mouths"}, {4, Control::PageButton, "Extra"},
    {4, Control::Random, "Cat1111random1"}, {4, Control::Random, "Cat1111random2"},
    {4, Control::Overlay, "Mouthbutton12"}, {4, Control::Overlay, "Mouthbutton11"}, {4, Control::Swap, "Swappiercingbut1"},
    {5, Control::PageButton, "Piercing"}, {5, Control::PageButton, "Tattoo"},
    {5, Control::Random, "Cat11111random1"}, {5, Control::Random, "Cat11111random2"}, {5, Control::Swap, "Swappiercingbut2"},
    {6, Control::Random, "Makeuprandbut"}, {6, Control::Items, "Makeupbutton"},
    {7, Control::PageButton, "Handleft"}, {7, Control::PageButton, "Handright"},
    {7, Control::Random, "Cat111111random1"}, {7, Control::Random, "Cat111111random2"}, {7, Control::Swap, "Swaphandbutton"},
    {8, Control::PageButton, "Hairfront"}, {8, Control::Random, "Cat2random1"}, {8, Control::Swap, "swapstrands"},
    {9, Control::Random, "Cat2random2"}, {9, Control::PageButton, "Hairback"}, {9, Control::Swap, "Swapbackaccsbutton"},
    {10, Control::Random, "Cat2random5"}, {10, Control::Swap, "swapstrands2"}, {10, Control::PageButton, "Hairfull"},
    {11, Control::PageButton, "Hairstrand"}, {11, Control::PageButton, "Hairtail"},
    {11, Control::Random, "Cat2random3"}, {11, Control::Random, "Cat2random4"},
    {11, Control::Swap, "swapstrands3"}, {11, Control::Swap, "Swaptailbutton"},
    {12, Control::Random, "Cat3random1"}, {12, Control::PageButton, "Torso"},
    {13, Control::Random, "Cat3random2"}, {13, Control::PageButton, "Coat"},
    {14, Control::PageButton, "Hats"}, {14, Control::PageButton, "Eyewear"}, {14, Control::PageButton, "Neckwear"},
    {14, Control::Random, "Cat3random3"}, {14, Control::Random, "Cat3random4"}, {14, Control::Random, "Cat3random5"},
    {14, Control::Swap, "Swapnecklacebutton2"}, {14, Control::Swap, "Swaphatbutton1"},
    {15, Control::PageButton, "Backaccs"}, {15, Control::PageButton, "Hairaccs"},
    {15, Control::Random, "Cat3random6"}, {15, Control::Random, "Cat3random7"},
    {15, Control::Swap, "Swapbackaccsbutton2"}, {15, Control::Swap, "Swaphatbutton2"},
    {16, Control::PageButton, "Masks"}, {16, Control::PageButton, "Buttons"},
    {16, Control::Random, "Cat3random8"}, {16, Control::Random, "Cat3random9"}, {16, Control::Swap, "Swapmaskbutton"},
    {17, Control::PageButton, "Animalears"}, {17, Control::PageButton, "Horns"},
    {17, Control::Random, "Cat3random10"}, {17, Control::Random, "Cat3random11"},
    {17, Control::Swap, "Swapanimalearsbutton"}, {17, Control::Swap, "Swaphornsbutton"},
    {18, Control::Random, "Cat3random12"}, {18, Control::Swap, "Swappetbutton"}, {18, Control::PageButton, "Pets"},
    {19, Control::Random, "Cat5random1"}, {19, Control::Overlay, "Blankbackgroundbutton"}, {19, Control::Items, "Effectbutton"},
    {20, Control::Random, "Cat5random2"}, {20, Control::PageButton, "BG"},
}};
// clang-format on

// --- Consistency of the tables ---------------------------------------------------------------------

namespace detail {

template <class Rows, class Key>
constexpr int distinct(const Rows& rows, Key key) {
    int n = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j)
            seen = seen || key(rows[j]) == key(rows[i]);
        n += seen ? 0 : 1;
    }
    return n;
}

// Counted by index, not through pointers: pointer tests are not constant under the sanitizers.
constexpr int familyCount(std::string_view stem) {
    for (std::size_t i = 0; i < kItemFamilies.size(); ++i) {
        if (kItemFamilies[i].stem == stem)
            return kItemFamilies[i].count;
    }
    return -1;
}

constexpr bool pagesMatchFamilies() {
    for (const auto& page : kItemPages) {
        int last = 0;
        for (int item : page.lastItem) {
            if (item != 0 && item <= last)
                return false;
            last = item != 0 ? item : last;
        }
        if (last != familyCount(page.stem))
            return false;
    }
    return true;
}

constexpr bool slotMapsMatch() {
    return familyCount("Piercingbutton") == int(kPiercingSlots.size()) &&
           familyCount("Tattoobutton") == int(kTattooSlots.size());
}

constexpr int panelItemButtons() {
    int n = 0;
    for (const auto& c : kPageControls)
        n += c.kind == Control::Items ? familyCount(c.name) : 0;
    return n;
}

constexpr int countOf(Control kind) {
    int n = 0;
    for (const auto& c : kPageControls)
        n += c.kind == kind ? 1 : 0;
    return n;
}

constexpr bool pagesAscend() {
    for (std::size_t i = 1; i < kPageControls.size(); ++i) {
        if (kPageControls[i].page < kPageControls[i - 1].page)
            return false;
    }
    return kPageControls.front().page == 1 && kPageControls.back().page == kCategoryPages;
}

}  // namespace detail

static_assert(detail::pagesMatchFamilies(), "every item page holds exactly its family's buttons");
static_assert(detail::slotMapsMatch(), "one slot-map row per piercing and tattoo button");
static_assert(detail::panelItemButtons() == 38, "38 item buttons stand on the panel itself");
static_assert(detail::distinct(kRandomDraws, [](const RandomDraw& r) { return r.button; }) == 32,
              "32 category random buttons");
static_assert(detail::countOf(Control::Random) == 32);
static_assert(detail::distinct(kSwapPairs, [](const SwapPair& r) { return r.button; }) == 17,
              "17 wired swap buttons (plus the unwired Swaptailbutton2)");
static_assert(detail::countOf(Control::Swap) == 17);
static_assert(detail::countOf(Control::PageButton) == int(kItemPages.size()));
static_assert(detail::countOf(Control::Overlay) == int(kOverlaySwitches.size()));
static_assert(detail::pagesAscend(), "page controls are listed page by page");

}  // namespace fw::items
