/*
 * Lays out, one row per child, where each named part of the avatar sits, how it is driven, what
 * tints it and how it looks at the start. Avatar walks the rows to find and check the children and
 * to apply the start states, while findRow serves single lookups. Rows refer to each other by name
 * through `in`, `groupFirst` and `swapPartner`, so renaming a child means changing those as well.
 * The array's length is written out: a new row needs the 102 raised, and a length greater than the
 * list would leave blank rows at the end.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fw::app {

// Every child of the avatar stage `Character` (and of its slot containers) that code names.
// This table is the one description of the avatar: the code and the tests read it, and a test
// checks the artwork against it.

enum class Category {
    // Held by `Watermark` alone, which is on no category page.
    None,
    // `Skincolor` and `Background1`; their page is 0 because they offer a colour but no variants.
    TintOnly,
    // One layer, tinted through {1, 1} together with the nose, ears and other skin layers.
    Face,
    // Shares page 1 with Face but is a group of its own, so the two vary separately.
    Nose,
    // Three layers in one group; `Eye1` has no colour target, so only `Eye2` and `Eye3` take a
    // tint.
    Eyes,
    // Shares page 2 with Eyes and takes the skin colour, not an eye colour.
    Ears,
    // Starts near-black, unlike its page neighbour FacialHair.
    Eyebrows,
    // Its palette has random-colours step 0, so the toolbar's random run leaves this colour as it
    // is.
    FacialHair,
    // Of its three layers only the middle one, `Mouth2`, has a colour target.
    Mouth,
    // Eight layers that are each their own group, with variants 1 and 2 and no colour.
    Extras,
    // One container, four slots and a swap partner; the colour target and the swap belong to the
    // container, not to the slots.
    Piercings,
    // One container with five slots; unlike the piercings it has neither a colour target nor a
    // swap partner.
    Tattoos,
    // Both layers start near-black, each with its own part of colour code 11.
    Makeup,
    // Its swap partners are the right hand's real layers, not placeholders. The middle layer,
    // `Lefthand2`, takes the skin colour.
    LeftHand,
    // Mirrors LeftHand on page 7, but its buttons go up to variant 15 where the left hand's stop
    // at 14.
    RightHand,
    // Both layers start on variant 2 instead of frame 1.
    FrontHair,
    // Starts on variant 2 like FrontHair, but has its own page and colour code.
    BackHair,
    // Four layers share two colours: layers 1 and 3 use {53, 1}, layers 2 and 4 use {53, 2}.
    FullHair,
    // Each of the two layers has its own placeholder to swap with, so moving the pair in depth
    // takes two swaps.
    HairStrands,
    // On page 11 with HairStrands, but with its own group and colour code 19.
    HairTail,
    // Two layers with variants up to 30 and no swap partner, so the catalogue offers no depth
    // change.
    Torso,
    // Separate from Torso in page, group and colour, so the two can be worn and tinted
    // independently.
    Coat,
    // Shares page 14 with Eyewear and Neckwear.
    Hats,
    // Has its own group on page 14, so a change here leaves the hat alone.
    Eyewear,
    // The only category of page 14 whose layers have swap partners.
    Neckwear,
    // Shares page 15 with HairAccessories; both have a placeholder for each layer.
    BackAccessories,
    // Its variants go up to 17, against 12 for the back accessories on the same page.
    HairAccessories,
    // Has no swap partners, unlike Masks on the same page.
    Buttons,
    // Each layer swaps with its own placeholder, `Masks1` with `Masks11` and `Masks2` with
    // `Masks22`.
    Masks,
    // Separate from Ears, which follows the skin colour; this one has code 61.
    AnimalEars,
    // Shares page 17 with AnimalEars but has its own group, so both can show at once.
    Horns,
    // Three layers, the first without a colour, so part numbers run one behind the layer names:
    // `Pets2` is part 1 and `Pets3` is part 2.
    Pets,
    // Its single layer shares colour code 15 with `Background1`: the effect is part 1, the
    // background part 2.
    Effect,
    // Holds `Background2` and `Background3` only; `Background1` is the plain tinted layer under
    // TintOnly.
    BackgroundPattern,
};

// Avatar reads the role to decide which children must be clips: needsClip lists Layer, Slot,
// TintOnly and Container. A new role has to be placed in or out of that list.
enum class Role {
    Layer,        // a part layer of `Character` whose frames are its variants
    // A slot has no colour target of its own; a piercing is coloured through its container.
    Slot,         // a part layer inside `Piercing` or `Tattoo`, driven alone
    TintOnly,     // shows frame 1 for the whole run; only its tint changes
    // Has no variants itself, hence `minFrames` 0, yet it must be a clip because its slots are
    // reached through it.
    Container,    // `Piercing` or `Tattoo`
    // Any display object will do, since it is never asked for a frame.
    SwapPartner,  // a placeholder used only as the other end of a depth swap
    // The one child that starts hidden; it need not be a clip.
    Watermark,
};

// What the editor set-up gives a child; Authored means frame 1, identity transform, shown.
enum class StartState { Authored, Variant2, NearBlack, Hidden };

// Code and part together name one tint target, and HiddenPalettes::forTarget needs both to match.
// {1, 1} stands on six rows (`Face`, `Nose`, `Skincolor`, `Ears`, `Lefthand2`, `Righthand2`), so
// one palette colours them all alike.
struct ColorTargetPart {
    int code = 0;  // 0: nothing tints it
    // 1 or 2 where there is a code, otherwise 0.
    int part = 0;
};

// Rows are filled by position, so adding or moving a field means revisiting every row. The string
// views point at literals, so a copied row stays valid for the whole run.
struct CatalogueRow {
    // The lookup key, which has to be unique even between slots of different containers. The
    // hidden palettes name their layers by it too.
    std::string_view child;
    // The parent to search: the stage itself, or a container that is a direct child of the stage.
    std::string_view in;  // "Character", "Piercing" or "Tattoo"
    Category category;
    // Categories may share a page, as Hats, Eyewear and Neckwear do on 14.
    int page;  // category page of the item panel, 0 for none
    Role role;
    // Equal to `child` on the leading row; `Eye2` and `Eye3` both carry "Eye1".
    std::string_view groupFirst;  // the first layer of its layer group, empty for non-layers
    ColorTargetPart colorTarget;
    // Empty when there is none. Pairs name each other, so both rows must change together, and both
    // ends are direct children of `Character`, as SwapDepths needs.
    std::string_view swapPartner;
    // Holds a single state, so a row cannot ask for both variant 2 and the near-black tint.
    StartState start;
    // Avatar's own check does not read this. A layer with fewer frames would show its last one for
    // the higher variants instead of failing.
    int minFrames;  // the highest variant any item button sends; 1 for tint-only layers, 0 for non-layers
};

// clang-format off
inline constexpr std::array<CatalogueRow, 102> kLayerCatalogue{{
    {"Face", "Character", Category::Face, 1, Role::Layer, "Face", {1, 1}, "", StartState::Authored, 5},
    {"Nose", "Character", Category::Nose, 1, Role::Layer, "Nose", {1, 1}, "", StartState::Authored, 10},
    {"Skincolor", "Character", Category::TintOnly, 0, Role::TintOnly, "", {1, 1}, "", StartState::Authored, 1},
    {"Eye1", "Character", Category::Eyes, 2, Role::Layer, "Eye1", {0, 0}, "", StartState::Authored, 30},
    {"Eye2", "Character", Category::Eyes, 2, Role::Layer, "Eye1", {3, 1}, "", StartState::Authored, 30},
    {"Eye3", "Character", Category::Eyes, 2, Role::Layer, "Eye1", {3, 2}, "", StartState::Authored, 30},
    {"Ears", "Character", Category::Ears, 2, Role::Layer, "Ears", {1, 1}, "", StartState::Authored, 5},
    {"Eyebrow", "Character", Category::Eyebrows, 3, Role::Layer, "Eyebrow", {4, 1}, "", StartState::NearBlack, 20},
    {"Facialhair", "Character", Category::FacialHair, 3, Role::Layer, "Facialhair", {50, 1}, "Facialhair2", StartState::Authored, 8},
    {"Facialhair2", "Character", Category::FacialHair, 3, Role::SwapPartner, "", {0, 0}, "Facialhair", StartState::Authored, 0},
    {"Mouth1", "Character", Category::Mouth, 4, Role::Layer, "Mouth1", {0, 0}, "", StartState::Authored, 16},
    {"Mouth2", "Character", Category::Mouth, 4, Role::Layer, "Mouth1", {2, 1}, "", StartState::Authored, 16},
    {"Mouth3", "Character", Category::Mouth, 4, Role::Layer, "Mouth1", {0, 0}, "", StartState::Authored, 16},
    {"Extra1", "Character", Category::Extras, 4, Role::Layer, "Extra1", {0, 0}, "", StartState::Authored, 2},
    {"Extra2", "Character", Category::Extras, 4, Role::Layer, "Extra2", {0, 0}, "", StartState::Authored, 2},
    {"Extra3", "Character", Category::Extras, 4, Role::Layer, "Extra3", {0, 0}, "", StartState::Authored, 2},
    {"Extra4", "Character", Category::Extras, 4, Role::Layer, "Extra4", {0, 0}, "", StartState::Authored, 2},
    {"Extra5", "Character", Category::Extras, 4, Role::Layer, "Extra5", {0, 0}, "", StartState::Authored, 2},
    {"Extra6", "Character", Category::Extras, 4, Role::Layer, "Extra6", {0, 0}, "", StartState::Authored, 2},
    {"Extra7", "Character", Category::Extras, 4, Role::Layer, "Extra7", {0, 0}, "", StartState::Authored, 2},
    {"Extra8", "Character", Category::Extras, 4, Role::Layer, "Extra8", {0, 0}, "", StartState::Authored, 2},
    {"Piercing", "Character", Category::Piercings, 5, Role::Container, "", {51, 1}, "Piercingswap", StartState::Authored, 0},
    {"Piercing1", "Piercing", Category::Piercings, 5, Role::Slot, "Piercing1", {0, 0}, "", StartState::Authored, 2},
    {"Piercing2", "Piercing", Category::Piercings, 5, Role::Slot, "Piercing2", {0, 0}, "", StartState::Authored, 7},
    {"Piercing3", "Piercing", Category::Piercings, 5, Role::Slot, "Piercing3", {0, 0}, "", StartState::Authored, 2},
    {"Piercing4", "Piercing", Category::Piercings, 5, Role::Slot, "Piercing4", {0, 0}, "", StartState::Authored, 2},
    {"Piercingswap", "Character", Category::Piercings, 5, Role::SwapPartner, "", {0, 0}, "Piercing", StartState::Authored, 0},
    {"Tattoo", "Character", Category::Tattoos, 5, Role::Container, "", {0, 0}, "", StartState::Authored, 0},
    {"Tattoo1", "Tattoo", Category::Tattoos, 5, Role::Slot, "Tattoo1", {0, 0}, "", StartState::Authored, 7},
    {"Tattoo2", "Tattoo", Category::Tattoos, 5, Role::Slot, "Tattoo2", {0, 0}, "", StartState::Authored, 7},
    {"Tattoo3", "Tattoo", Category::Tattoos, 5, Role::Slot, "Tattoo3", {0, 0}, "", StartState::Authored, 7},
    {"Tattoo4", "Tattoo", Category::Tattoos, 5, Role::Slot, "Tattoo4", {0, 0}, "", StartState::Authored, 7},
    {"Tattoo5", "Tattoo", Category::Tattoos, 5, Role::Slot, "Tattoo5", {0, 0}, "", StartState::Authored, 4},
    {"Makeup1", "Character", Category::Makeup, 6, Role::Layer, "Makeup1", {11, 1}, "", StartState::NearBlack, 13},
    {"Makeup2", "Character", Category::Makeup, 6, Role::Layer, "Makeup1", {11, 2}, "", StartState::NearBlack, 13},
    {"Lefthand1", "Character", Category::LeftHand, 7, Role::Layer, "Lefthand1", {52, 1}, "Righthand1", StartState::Authored, 14},
    {"Lefthand2", "Character", Category::LeftHand, 7, Role::Layer, "Lefthand1", {1, 1}, "Righthand2", StartState::Authored, 14},
    {"Lefthand3", "Character", Category::LeftHand, 7, Role::Layer, "Lefthand1", {52, 2}, "Righthand3", StartState::Authored, 14},
    {"Righthand1", "Character", Category::RightHand, 7, Role::Layer, "Righthand1", {9, 1}, "Lefthand1", StartState::Authored, 15},
    {"Righthand2", "Character", Category::RightHand, 7, Role::Layer, "Righthand1", {1, 1}, "Lefthand2", StartState::Authored, 15},
    {"Righthand3", "Character", Category::RightHand, 7, Role::Layer, "Righthand1", {9, 2}, "Lefthand3", StartState::Authored, 15},
    {"Hairfront1", "Character", Category::FrontHair, 8, Role::Layer, "Hairfront1", {5, 1}, "", StartState::Variant2, 25},
    {"Hairfront2", "Character", Category::FrontHair, 8, Role::Layer, "Hairfront1", {5, 2}, "", StartState::Variant2, 25},
    {"Hairback1", "Character", Category::BackHair, 9, Role::Layer, "Hairback1", {6, 1}, "", StartState::Variant2, 17},
    {"Hairback2", "Character", Category::BackHair, 9, Role::Layer, "Hairback1", {6, 2}, "", StartState::Variant2, 17},
    {"Hairfull1", "Character", Category::FullHair, 10, Role::Layer, "Hairfull1", {53, 1}, "", StartState::Authored, 17},
    {"Hairfull2", "Character", Category::FullHair, 10, Role::Layer, "Hairfull1", {53, 2}, "", StartState::Authored, 17},
    {"Hairfull3", "Character", Category::FullHair, 10, Role::Layer, "Hairfull1", {53, 1}, "", StartState::Authored, 17},
    {"Hairfull4", "Character", Category::FullHair, 10, Role::Layer, "Hairfull1", {53, 2}, "", StartState::Authored, 17},
    {"Hairstrand1", "Character", Category::HairStrands, 11, Role::Layer, "Hairstrand1", {7, 1}, "Hairstrand11", StartState::Authored, 16},
    {"Hairstrand2", "Character", Category::HairStrands, 11, Role::Layer, "Hairstrand1", {7, 2}, "Hairstrand22", StartState::Authored, 16},
    {"Hairstrand11", "Character", Category::HairStrands, 11, Role::SwapPartner, "", {0, 0}, "Hairstrand1", StartState::Authored, 0},
    {"Hairstrand22", "Character", Category::HairStrands, 11, Role::SwapPartner, "", {0, 0}, "Hairstrand2", StartState::Authored, 0},
    {"Hairtail1", "Character", Category::HairTail, 11, Role::Layer, "Hairtail1", {19, 1}, "Hairtail11", StartState::Authored, 11},
    {"Hairtail2", "Character", Category::HairTail, 11, Role::Layer, "Hairtail1", {19, 2}, "Hairtail22", StartState::Authored, 11},
    {"Hairtail11", "Character", Category::HairTail, 11, Role::SwapPartner, "", {0, 0}, "Hairtail1", StartState::Authored, 0},
    {"Hairtail22", "Character", Category::HairTail, 11, Role::SwapPartner, "", {0, 0}, "Hairtail2", StartState::Authored, 0},
    {"Torso1", "Character", Category::Torso, 12, Role::Layer, "Torso1", {8, 1}, "", StartState::Authored, 30},
    {"Torso2", "Character", Category::Torso, 12, Role::Layer, "Torso1", {8, 2}, "", StartState::Authored, 30},
    {"Coat1", "Character", Category::Coat, 13, Role::Layer, "Coat1", {10, 1}, "", StartState::Authored, 29},
    {"Coat2", "Character", Category::Coat, 13, Role::Layer, "Coat1", {10, 2}, "", StartState::Authored, 29},
    {"Hats1", "Character", Category::Hats, 14, Role::Layer, "Hats1", {54, 1}, "", StartState::Authored, 16},
    {"Hats2", "Character", Category::Hats, 14, Role::Layer, "Hats1", {54, 2}, "", StartState::Authored, 16},
    {"Eyewear1", "Character", Category::Eyewear, 14, Role::Layer, "Eyewear1", {55, 1}, "", StartState::Authored, 7},
    {"Eyewear2", "Character", Category::Eyewear, 14, Role::Layer, "Eyewear1", {55, 2}, "", StartState::Authored, 7},
    {"Neckwear1", "Character", Category::Neckwear, 14, Role::Layer, "Neckwear1", {56, 1}, "Neckwear11", StartState::Authored, 15},
    {"Neckwear2", "Character", Category::Neckwear, 14, Role::Layer, "Neckwear1", {56, 2}, "Neckwear22", StartState::Authored, 15},
    {"Neckwear11", "Character", Category::Neckwear, 14, Role::SwapPartner, "", {0, 0}, "Neckwear1", StartState::Authored, 0},
    {"Neckwear22", "Character", Category::Neckwear, 14, Role::SwapPartner, "", {0, 0}, "Neckwear2", StartState::Authored, 0},
    {"Backaccs1", "Character", Category::BackAccessories, 15, Role::Layer, "Backaccs1", {57, 1}, "Backaccs11", StartState::Authored, 12},
    {"Backaccs2", "Character", Category::BackAccessories, 15, Role::Layer, "Backaccs1", {57, 2}, "Backaccs22", StartState::Authored, 12},
    {"Backaccs11", "Character", Category::BackAccessories, 15, Role::SwapPartner, "", {0, 0}, "Backaccs1", StartState::Authored, 0},
    {"Backaccs22", "Character", Category::BackAccessories, 15, Role::SwapPartner, "", {0, 0}, "Backaccs2", StartState::Authored, 0},
    {"Hairaccs1", "Character", Category::HairAccessories, 15, Role::Layer, "Hairaccs1", {58, 1}, "Hairaccs11", StartState::Authored, 17},
    {"Hairaccs2", "Character", Category::HairAccessories, 15, Role::Layer, "Hairaccs1", {58, 2}, "Hairaccs22", StartState::Authored, 17},
    {"Hairaccs11", "Character", Category::HairAccessories, 15, Role::SwapPartner, "", {0, 0}, "Hairaccs1", StartState::Authored, 0},
    {"Hairaccs22", "Character", Category::HairAccessories, 15, Role::SwapPartner, "", {0, 0}, "Hairaccs2", StartState::Authored, 0},
    {"Buttons1", "Character", Category::Buttons, 16, Role::Layer, "Buttons1", {59, 1}, "", StartState::Authored, 9},
    {"Buttons2", "Character", Category::Buttons, 16, Role::Layer, "Buttons1", {59, 2}, "", StartState::Authored, 9},
    {"Masks1", "Character", Category::Masks, 16, Role::Layer, "Masks1", {60, 1}, "Masks11", StartState::Authored, 12},
    {"Masks2", "Character", Category::Masks, 16, Role::Layer, "Masks1", {60, 2}, "Masks22", StartState::Authored, 12},
    {"Masks11", "Character", Category::Masks, 16, Role::SwapPartner, "", {0, 0}, "Masks1", StartState::Authored, 0},
    {"Masks22", "Character", Category::Masks, 16, Role::SwapPartner, "", {0, 0}, "Masks2", StartState::Authored, 0},
    {"Animalears1", "Character", Category::AnimalEars, 17, Role::Layer, "Animalears1", {61, 1}, "Animalears11", StartState::Authored, 7},
    {"Animalears2", "Character", Category::AnimalEars, 17, Role::Layer, "Animalears1", {61, 2}, "Animalears22", StartState::Authored, 7},
    {"Animalears11", "Character", Category::AnimalEars, 17, Role::SwapPartner, "", {0, 0}, "Animalears1", StartState::Authored, 0},
    {"Animalears22", "Character", Category::AnimalEars, 17, Role::SwapPartner, "", {0, 0}, "Animalears2", StartState::Authored, 0},
    {"Horns1", "Character", Category::Horns, 17, Role::Layer, "Horns1", {62, 1}, "Horns11", StartState::Authored, 11},
    {"Horns2", "Character", Category::Horns, 17, Role::Layer, "Horns1", {62, 2}, "Horns22", StartState::Authored, 11},
    {"Horns11", "Character", Category::Horns, 17, Role::SwapPartner, "", {0, 0}, "Horns1", StartState::Authored, 0},
    {"Horns22", "Character", Category::Horns, 17, Role::SwapPartner, "", {0, 0}, "Horns2", StartState::Authored, 0},
    {"Pets1", "Character", Category::Pets, 18, Role::Layer, "Pets1", {0, 0}, "Pets11", StartState::Authored, 18},
    {"Pets2", "Character", Category::Pets, 18, Role::Layer, "Pets1", {63, 1}, "Pets22", StartState::Authored, 18},
    {"Pets3", "Character", Category::Pets, 18, Role::Layer, "Pets1", {63, 2}, "Pets33", StartState::Authored, 18},
    {"Pets11", "Character", Category::Pets, 18, Role::SwapPartner, "", {0, 0}, "Pets1", StartState::Authored, 0},
    {"Pets22", "Character", Category::Pets, 18, Role::SwapPartner, "", {0, 0}, "Pets2", StartState::Authored, 0},
    {"Pets33", "Character", Category::Pets, 18, Role::SwapPartner, "", {0, 0}, "Pets3", StartState::Authored, 0},
    {"Effect", "Character", Category::Effect, 19, Role::Layer, "Effect", {15, 1}, "", StartState::Authored, 7},
    {"Background1", "Character", Category::TintOnly, 0, Role::TintOnly, "", {15, 2}, "", StartState::Authored, 1},
    {"Background2", "Character", Category::BackgroundPattern, 20, Role::Layer, "Background2", {23, 1}, "", StartState::Authored, 17},
    {"Background3", "Character", Category::BackgroundPattern, 20, Role::Layer, "Background2", {23, 2}, "", StartState::Authored, 17},
    {"Watermark", "Character", Category::None, 0, Role::Watermark, "", {0, 0}, "", StartState::Hidden, 0},
}};
// clang-format on

inline constexpr std::string_view kStageName = "Character";

// The row of a child by its instance name (slots have names unique across the stage), or none.
std::optional<CatalogueRow> findRow(std::string_view child);

}  // namespace fw::app
