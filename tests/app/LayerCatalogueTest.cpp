/*
 * Checks the layer catalogue as plain data, without starting an application. Rows refer to each
 * other by name, as container, group leader or swap partner, and the tests follow each such name
 * through findRow to see that it leads to a fitting row. Fixed totals and name lists catch a row
 * that was dropped, added or given another role, so a deliberate change to the catalogue has to
 * update them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/LayerCatalogue.h"

namespace fw::app {
namespace {

int count(auto pred) {
    return static_cast<int>(std::count_if(kLayerCatalogue.begin(), kLayerCatalogue.end(), pred));
}

TEST(LayerCatalogue, HoldsEveryNamedChildOnce) {
    std::set<std::string_view> names;
    for (const auto& row : kLayerCatalogue)
        EXPECT_TRUE(names.insert(row.child).second) << row.child;
    EXPECT_EQ(count([](auto& r) { return r.in == kStageName; }), 93);
    EXPECT_EQ(count([](auto& r) { return r.in == "Piercing"; }), 4);
    EXPECT_EQ(count([](auto& r) { return r.in == "Tattoo"; }), 5);
    EXPECT_EQ(count([](auto& r) { return r.role == Role::Layer || r.role == Role::Slot; }), 76);
    EXPECT_EQ(count([](auto& r) { return r.role == Role::SwapPartner; }), 21);
    EXPECT_EQ(count([](auto& r) { return r.colorTarget.code != 0; }), 58);
    for (const auto& row : kLayerCatalogue) {
        if (row.in != kStageName) {
            // The has_value test comes first because the right side dereferences the result.
            EXPECT_TRUE(findRow(row.in).has_value() && findRow(row.in)->role == Role::Container) << row.child;
        }
    }
}

TEST(LayerCatalogue, GroupsAreConsistent) {
    std::set<std::string_view> groups;
    for (const auto& row : kLayerCatalogue) {
        bool varies = row.role == Role::Layer || row.role == Role::Slot;
        // Checked in both directions: layers and slots must name a group, and other roles must
        // not.
        EXPECT_EQ(varies, !row.groupFirst.empty()) << row.child;
        if (!varies)
            continue;
        groups.insert(row.groupFirst);
        auto first = findRow(row.groupFirst);
        ASSERT_TRUE(first.has_value()) << row.child;
        EXPECT_EQ(first->groupFirst, row.groupFirst) << "the first layer of a group leads its own group";
        EXPECT_EQ(first->category, row.category) << row.child;
        EXPECT_GE(row.minFrames, 2) << row.child;
    }
    // The set holds each leader once, so the 76 varying rows fall into 46 groups.
    EXPECT_EQ(groups.size(), 46u);
}

TEST(LayerCatalogue, SwapPairsAreMutualAndTwentyFour) {
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (const auto& row : kLayerCatalogue) {
        if (row.swapPartner.empty())
            continue;
        auto other = findRow(row.swapPartner);
        ASSERT_TRUE(other.has_value()) << row.child;
        EXPECT_EQ(other->swapPartner, row.child) << row.child;
        EXPECT_EQ(row.in, kStageName) << "only direct children of the stage swap";
        // Each pair is met twice, once from either row. minmax puts the two names in a fixed
        // order, so both meetings give the same entry.
        pairs.insert(std::minmax(row.child, row.swapPartner));
    }
    EXPECT_EQ(pairs.size(), 24u);
}

TEST(LayerCatalogue, StartStateIsHairOnTwoDarkBrowsAndMakeupAndAHiddenWatermark) {
    std::vector<std::string_view> v2, dark, hidden;
    for (const auto& row : kLayerCatalogue) {
        if (row.start == StartState::Variant2)
            v2.push_back(row.child);
        if (row.start == StartState::NearBlack)
            dark.push_back(row.child);
        if (row.start == StartState::Hidden)
            hidden.push_back(row.child);
    }
    // The lists are compared in catalogue order, so moving these rows around fails as well.
    EXPECT_EQ(v2, (std::vector<std::string_view>{"Hairfront1", "Hairfront2", "Hairback1", "Hairback2"}));
    EXPECT_EQ(dark, (std::vector<std::string_view>{"Eyebrow", "Makeup1", "Makeup2"}));
    EXPECT_EQ(hidden, (std::vector<std::string_view>{"Watermark"}));
}

}  // namespace
}  // namespace fw::app
