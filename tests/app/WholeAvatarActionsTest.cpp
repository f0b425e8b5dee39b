/*
 * Runs the reset, random-item and random-colour actions through the toolbar of a running editor
 * and checks which frames, tints and visibility they change and which they leave alone. A test
 * first gives the layers values that would show a missed or unwanted change, then queues numbers
 * in the fake random source, presses the button and the answer in the box, and compares. The queue
 * has to follow the order in which the action draws, because each number goes to whichever draw
 * comes next. Draw and click counters keep running, so the tests compare differences. The last
 * group checks the hidden palettes that the random colours go through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppHarness.h"
#include "app/HiddenPalettes.h"
#include "app/LayerCatalogue.h"
#include "utils/ColorSchemes.h"
#include "utils/Common.h"

namespace fw::testing {
namespace {

using app::kHiddenPalettes;
using app::kLayerCatalogue;
using app::Role;
using stage::ColorTransform;

constexpr ColorTransform kMarker{0.5, 0.25, 0.75, 1, 3, 0, 0, 0};  // no swatch gives this

// Gives an empty list when no scheme is called AllColors. The random-colours test checks for 285
// entries before it uses a swatch number as an index.
std::vector<std::uint32_t> allColors() {
    for (const auto& scheme : utils::defaultColorSchemes()) {
        if (scheme.name == "AllColors")
            return {scheme.colors.begin(), scheme.colors.end()};
    }
    return {};
}

// The random number that makes a draw from 0 to n - 1 give k.
double drawing(int k, int n) {
    // Aims at the middle of the k-th of n equal slices, so rounding cannot tip the draw into a
    // neighbour: drawing(25, 26) is 25.5 / 26, and times 26 that is 25.5, which cuts down to 25.
    return (k + 0.5) / n;
}

// Only these two roles have frames that the actions set. The reset test counts 76 such rows, the
// same number that the random-item steps reach.
bool variesFrames(const app::CatalogueRow& row) {
    return row.role == Role::Layer || row.role == Role::Slot;
}

// The name must be in the table, as the result of the search is dereferenced without a check for
// the end. The reference is to the table's own row, not to a copy.
const app::HiddenPaletteRow& paletteRow(std::string_view palette) {
    return *std::find_if(kHiddenPalettes.begin(), kHiddenPalettes.end(),
                         [&](const auto& row) { return row.palette == palette; });
}

// GoogleTest builds a new fixture for each test, so no test sees another's editor. Within one
// test, state carries over from press to press and from round to round.
class WholeAvatar : public ::testing::Test {
  protected:
    // The toolbar and the box are used from frame 2 on. A failed ASSERT here makes GoogleTest skip
    // the test body, so no test runs against the wrong frame.
    void SetUp() override {
        app.click("Firstassets/Firstbutton");
        ASSERT_EQ(root().currentFrame(), 2);
    }
    app::AppRoot& root() { return app.root(); }
    FakeRandom& random() { return app.fakes().random; }
    int clicks() { return app.fakes().audio.playsOf("_1Mainbuttons"); }
    bool boxShown() { return app.find("Settingboxes/areyousurebox")->visible(); }
    const ColorTransform& tintOf(std::string_view child) {
        return root().avatar().child(child).colorTransform();
    }
    int lastFrame(std::string_view layer) { return root().avatar().layer(layer).totalFrames(); }
    // Each of the 51 holds every colour with its own handler, off screen.
    void checkHiddenPalettes();

    // A box answer, a landscape toolbar button, or a portrait one (shown in place of the
    // landscape toolbar for the press, since this wide window shows only the landscape one).
    void press(std::string_view control) {
        // The two answers and "dontshowagain" live in the box, so they are sorted out first; what
        // is left is told apart by the ending "landscape".
        if (control.starts_with("areyousure") || control == "dontshowagain") {
            app.click("Settingboxes/areyousurebox/" + std::string(control));
        } else if (control.ends_with("landscape")) {
            app.click("Panels3landscape/" + std::string(control));
        } else {
            // Both panels are switched before the click and switched back after it, so that the
            // next press finds the wide layout again.
            app.find("Panels3")->setVisible(true);
            app.find("Panels3landscape")->setVisible(false);
            app.click("Panels3/" + std::string(control));
            app.find("Panels3")->setVisible(false);
            app.find("Panels3landscape")->setVisible(true);
        }
    }
    // Runs an action through the toolbar and the box's yes.
    void runFromToolbar(std::string_view button) {
        // Works only for an action that still asks. Once "dontshowagain" has been chosen for it,
        // the first press runs the action and leaves no box open for the second. The two presses
        // make two clicks.
        press(button);
        press("areyousureboxyes");
    }

    // The map holds copies, while tintOf() returns a reference to the live value, so a snapshot
    // taken before an action can still be compared after it.
    std::map<std::string_view, ColorTransform> allTints() {
        std::map<std::string_view, ColorTransform> tints;
        for (const auto& row : kLayerCatalogue)
            tints[row.child] = tintOf(row.child);
        return tints;
    }
    void tintEverything(const ColorTransform& t) {
        for (const auto& row : kLayerCatalogue)
            root().SetLayerTint(row.child, t);
    }
    // Names in child order, so two equal lists mean that the same children lie in the same order.
    std::vector<std::string> stacking() {
        std::vector<std::string> names;
        for (const auto& child : root().Character->children())
            names.push_back(child->name());
        return names;
    }

    AppHarness app{1600, 1000, 1};
};

// --- Confirmation box ---------------------------------------------------------------------

TEST_F(WholeAvatar, BoxAsksForThePendingActionUntilToldNotToAndEveryPressClicksOnce) {
    // Which action ran since arm(): the reset marks Hats1, the random runs draw their own counts.
    int drawsBefore = 0;
    // Must run before each press: a Hats1 left on frame 1 by an earlier step would look like a
    // reset that ran just now.
    auto arm = [&] {
        root().SetVariant("Hats1", 4);
        drawsBefore = random().draws;
    };
    // Draws are looked at before the frame, because random items may happen to put Hats1 on frame
    // 1 too. Random colours take exactly 50 numbers; random items take 45 to 47, depending on the
    // two coins, so the counts cannot be confused. No draws and Hats1 back on 1 means the reset
    // ran, and no draws with Hats1 still on 4 means that nothing did.
    auto ran = [&] {
        int draws = random().draws - drawsBefore;
        if (draws == 50)
            return 3;
        if (draws > 0)
            return 2;
        return root().GetVariant("Hats1") == 1 ? 1 : 0;
    };
    // What one press should lead to. The actions are numbered 1 for reset, 2 for random items and
    // 3 for random colours, in `ran` and in `pending`. The flags stand in the same order: 1 means
    // the action still asks, 2 means it runs at once.
    struct Step {
        const char* press;
        bool boxAfter;
        int ran;      // 0: none
        int pending;  // areyousure afterwards
        std::array<int, 3> flags;
    };
    // The steps build on each other and cannot be reordered. For example, "dontshowagain" in step
    // 7 runs the pending reset and turns its flag to 2, which is why steps 8, 9 and 11 run it
    // without a box. An answer leaves the pending number as it was.
    const Step steps[] = {
        {"Clearbuttonlandscape", true, 0, 1, {1, 1, 1}},
        {"Randomitembuttonlandscape", true, 0, 2, {1, 1, 1}},  // switches the pending action
        {"areyousureboxyes", false, 2, 2, {1, 1, 1}},
        {"Randomcolorbuttonlandscape", true, 0, 3, {1, 1, 1}},
        {"areyousureboxno", false, 0, 3, {1, 1, 1}},
        {"Clearbutton", true, 0, 1, {1, 1, 1}},
        {"dontshowagain", false, 1, 1, {2, 1, 1}},
        {"Clearbuttonlandscape", false, 1, 1, {2, 1, 1}},
        {"Clearbutton", false, 1, 1, {2, 1, 1}},
        {"Randomitembutton", true, 0, 2, {2, 1, 1}},       // the others still ask
        {"Clearbuttonlandscape", false, 1, 1, {2, 1, 1}},  // acts at once and closes the open box
        {"Randomcolorbutton", true, 0, 3, {2, 1, 1}},
        {"dontshowagain", false, 3, 3, {2, 1, 2}},
        {"Randomcolorbuttonlandscape", false, 3, 3, {2, 1, 2}},
        {"Randomitembuttonlandscape", true, 0, 2, {2, 1, 2}},
        {"areyousureboxyes", false, 2, 2, {2, 1, 2}},
    };
    // The starting value lies outside 1 to 3, so no action is pending before the first press.
    EXPECT_EQ(root().areyousure, 5);
    EXPECT_EQ((std::array{root().shownomore1, root().shownomore2, root().shownomore3}),
              (std::array{1, 1, 1}));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(::testing::Message() << "step " << i + 1 << ": " << s.press);
        arm();
        int clicksBefore = clicks();
        press(s.press);
        EXPECT_EQ(boxShown(), s.boxAfter);
        EXPECT_EQ(ran(), s.ran);
        EXPECT_EQ(root().areyousure, s.pending);
        EXPECT_EQ((std::array{root().shownomore1, root().shownomore2, root().shownomore3}), s.flags);
        EXPECT_EQ(clicks(), clicksBefore + 1) << "one click, whatever ran";
    }
    EXPECT_EQ(app.fakes().stores.writes, 0) << "the answers last for this run only";
}

TEST_F(WholeAvatar, PairedToolbarButtonsShareOneHandlerOfTheRoot) {
    // A listener is matched by its target object and its handler name, so both buttons of a pair
    // have to name the same method of the same root.
    for (auto [portrait, landscape, handler] :
         {std::array<const char*, 3>{"Clearbutton", "Clearbuttonlandscape", "ClearbuttonClick"},
          {"Randomitembutton", "Randomitembuttonlandscape", "RandomitembuttonClick"},
          {"Randomcolorbutton", "Randomcolorbuttonlandscape", "RandomcolorbuttonClick"}}) {
        for (std::string path :
             {std::string("Panels3/") + portrait, std::string("Panels3landscape/") + landscape}) {
            EXPECT_TRUE(app.find(path)->hasListener(stage::EventType::Click, {&root(), handler})) << path;
        }
    }
}

// --- Reset --------------------------------------------------------------------------------

TEST_F(WholeAvatar, ResetPutsEveryLayerOnFrame1AndBaseColoursAndTouchesNothingElse) {
    // Frame 3 and the marker tint are values the reset does not produce, so a layer it skips shows
    // up in the comparison below.
    for (const auto& row : kLayerCatalogue) {
        if (variesFrames(row))
            root().SetVariant(row.child, 3);
    }
    tintEverything(kMarker);
    // Two hidden layers and one depth swap stand for what the reset must keep. Order and
    // visibility are recorded only after these changes, so a reset that restored the defaults
    // would fail.
    root().SetLayerVisible("Mouth2", false);
    root().SetLayerVisible("Background3", false);
    root().SwapDepths("Masks1", "Masks11");
    const auto order = stacking();
    std::map<std::string_view, bool> shown;
    for (const auto& row : kLayerCatalogue)
        shown[row.child] = root().GetLayerVisible(row.child);

    runFromToolbar("Clearbuttonlandscape");

    std::set<std::string_view> tinted;  // every layer that some colour handler tints
    for (const auto& row : kHiddenPalettes)
        tinted.insert(row.tinted().begin(), row.tinted().end());
    int onFrame1 = 0, identity = 0;
    for (const auto& row : kLayerCatalogue) {
        if (variesFrames(row)) {
            EXPECT_EQ(root().GetVariant(row.child), 1) << row.child;
            ++onFrame1;
        }
        // Three outcomes: Eyebrow goes to near black, other layers with a colour handler lose
        // their tint, and layers without a handler keep the marker.
        ColorTransform expected = row.child == "Eyebrow"    ? ColorTransform::nearBlack()
                                  : tinted.count(row.child) ? ColorTransform::identity()
                                                            : kMarker;
        EXPECT_EQ(tintOf(row.child), expected) << row.child;
        identity += tintOf(row.child).isIdentity() ? 1 : 0;
        EXPECT_EQ(root().GetLayerVisible(row.child), shown[row.child]) << row.child;
    }
    // The totals guard against a table that shrinks, which the loop alone would accept. The hidden
    // palettes tint 58 layers: 57 through the palettes of the random-colours test, plus
    // Facialhair. Without Eyebrow, which ends near black, 57 are left at identity.
    EXPECT_EQ(onFrame1, 76);
    EXPECT_EQ(identity, 57);
    EXPECT_EQ(stacking(), order) << "depth swaps stay";
    EXPECT_FALSE(root().GetLayerVisible("Watermark"));
    EXPECT_FALSE(boxShown());
}

// --- Random items -------------------------------------------------------------------------

enum class Kind { Draw, FacialHairCoin, HairCoin };
// One step of the random-item action. A Draw takes a number from 0 to n - 1 and sends it as the
// frame to all its layers, so the parts of one item stay together. A coin has no layers and n 0
// here, because its draws depend on how it falls and are worked out in the test.
struct ItemStep {
    Kind kind;
    std::vector<std::string_view> layers;
    int n;
};
// The order is the order in which the action takes its numbers. The list has 42 plain draws and
// two coins; the facial-hair coin adds one more draw or none, the hair coin one or two, which
// makes 45 to 47 in all.
const std::vector<ItemStep>& itemSteps() {
    static const std::vector<ItemStep> steps = {
        {Kind::Draw, {"Effect"}, 10},
        {Kind::Draw, {"Background2", "Background3"}, 17},
        {Kind::Draw, {"Nose"}, 11},
        {Kind::Draw, {"Face"}, 6},
        {Kind::Draw, {"Eye1", "Eye2", "Eye3"}, 31},
        {Kind::Draw, {"Ears"}, 6},
        {Kind::Draw, {"Eyebrow"}, 21},
        {Kind::FacialHairCoin, {}, 0},
        {Kind::Draw, {"Extra1"}, 3},
        {Kind::Draw, {"Extra2"}, 3},
        {Kind::Draw, {"Extra3"}, 3},
        {Kind::Draw, {"Extra4"}, 3},
        {Kind::Draw, {"Extra5"}, 3},
        {Kind::Draw, {"Extra6"}, 3},
        {Kind::Draw, {"Extra7"}, 3},
        {Kind::Draw, {"Extra8"}, 3},
        {Kind::Draw, {"Mouth1", "Mouth2", "Mouth3"}, 17},
        {Kind::Draw, {"Piercing1"}, 3},
        {Kind::Draw, {"Piercing2"}, 8},
        {Kind::Draw, {"Piercing3"}, 3},
        {Kind::Draw, {"Piercing4"}, 3},
        {Kind::Draw, {"Tattoo1"}, 9},
        {Kind::Draw, {"Tattoo2"}, 9},
        {Kind::Draw, {"Tattoo3"}, 9},
        {Kind::Draw, {"Tattoo4"}, 9},
        {Kind::Draw, {"Tattoo5"}, 6},
        {Kind::Draw, {"Lefthand1", "Lefthand2", "Lefthand3"}, 14},
        {Kind::Draw, {"Righthand1", "Righthand2", "Righthand3"}, 15},
        {Kind::HairCoin, {}, 0},
        {Kind::Draw, {"Hairstrand1", "Hairstrand2"}, 17},
        {Kind::Draw, {"Hairtail1", "Hairtail2"}, 12},
        {Kind::Draw, {"Torso1", "Torso2"}, 31},
        {Kind::Draw, {"Coat1", "Coat2"}, 29},
        {Kind::Draw, {"Eyewear1", "Eyewear2"}, 8},
        {Kind::Draw, {"Hats1", "Hats2"}, 17},
        {Kind::Draw, {"Neckwear1", "Neckwear2"}, 16},
        {Kind::Draw, {"Backaccs1", "Backaccs2"}, 13},
        {Kind::Draw, {"Hairaccs1", "Hairaccs2"}, 18},
        {Kind::Draw, {"Buttons1", "Buttons2"}, 10},
        {Kind::Draw, {"Masks1", "Masks2"}, 13},
        {Kind::Draw, {"Animalears1", "Animalears2"}, 8},
        {Kind::Draw, {"Horns1", "Horns2"}, 12},
        {Kind::Draw, {"Pets1", "Pets2", "Pets3"}, 19},
        {Kind::Draw, {"Makeup1", "Makeup2"}, 13},
    };
    return steps;
}

TEST_F(WholeAvatar, RandomItemsDrawsEachGroupInOrderWithItsOwnN) {
    struct Case {
        int facialHairCoin, hairCoin;
        int frontHairDraw;  // on coin 0
        bool lowerFirst;
    };
    // The three rounds cover both sides of each coin. The first also draws 25 for the front hair,
    // the top of its range, and the second starts the alternation the other way round, so the
    // first layers get both of their values.
    for (Case c : {Case{1, 0, 25, false}, Case{0, 1, 0, true}, Case{0, 0, 9, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "facial-hair coin " << c.facialHairCoin << ", hair coin " << c.hairCoin);
        // Each draw is the highest that still shows, or one below it, alternately: a draw taken out
        // of turn or with another N lands elsewhere.
        bool lower = c.lowerFirst;
        auto drawFor = [&](int n, std::string_view layer) {
            // With n = 17 and a layer of 12 frames this gives 12, then 11 if the lower one is due.
            // A draw above the last frame would be cut to it and hide a wrong number. Queuing and
            // expecting happen in one call, so they cannot drift apart.
            int draw = std::min(n - 1, lastFrame(layer)) - (lower ? 1 : 0);
            lower = !lower;
            random().script.push_back(drawing(draw, n));
            return draw;
        };
        std::map<std::string_view, int> sent;
        auto send = [&](std::vector<std::string_view> layers, int frame) {
            for (auto layer : layers)
                sent[layer] = frame;
        };
        for (const ItemStep& step : itemSteps()) {
            switch (step.kind) {
                case Kind::Draw:
                    send(step.layers, drawFor(step.n, step.layers.front()));
                    break;
                case Kind::FacialHairCoin:
                    // The coin's number is queued before the draw that depends on it. With 0 there
                    // is no second draw, and Facialhair goes to frame 1.
                    random().script.push_back(drawing(c.facialHairCoin, 2));
                    send({"Facialhair"}, c.facialHairCoin == 1 ? drawFor(8, "Facialhair") : 1);
                    break;
                case Kind::HairCoin:
                    random().script.push_back(drawing(c.hairCoin, 2));
                    // Full hair and the front and back hair exclude each other: the side not
                    // chosen is sent to frame 1. Full hair takes one more number, front and back
                    // hair take two, front first.
                    if (c.hairCoin == 1) {
                        send({"Hairfull1", "Hairfull2", "Hairfull3", "Hairfull4"}, drawFor(18, "Hairfull1"));
                        send({"Hairfront1", "Hairfront2", "Hairback1", "Hairback2"}, 1);
                    } else {
                        random().script.push_back(drawing(c.frontHairDraw, 26));
                        // The front hair is one frame above its draw, unlike the other groups,
                        // where the draw is the frame: 9 shows frame 10, and 25 asks for frame 26.
                        send({"Hairfront1", "Hairfront2"}, c.frontHairDraw + 1);
                        send({"Hairback1", "Hairback2"}, drawFor(18, "Hairback1"));
                        send({"Hairfull1", "Hairfull2", "Hairfull3", "Hairfull4"}, 1);
                    }
                    break;
            }
        }
        ASSERT_EQ(sent.size(), 76u) << "every layer whose frames code sets";
        // Every layer starts away from where it should end up.
        for (auto& [layer, frame] : sent) {
            // Written back through the reference, so the comparison after the run uses the frame
            // that can really show: a draw of 0 counts as frame 1, and a number past the end as
            // the last frame.
            frame = std::clamp(frame, 1, lastFrame(layer));
            root().SetVariant(layer, frame == 1 ? lastFrame(layer) : 1);
        }
        root().SetLayerVisible("Mouth2", false);
        root().SetLayerTint("Hats1", kMarker);
        // Taken after Hats1 got the marker, so the comparison also catches a run that sets tints
        // back to their defaults.
        const auto tints = allTints();
        // The script's length stands for this round's draws only while nothing is left over from
        // the round before.
        const int scripted = static_cast<int>(random().script.size());
        const int drawsBefore = random().draws;

        runFromToolbar("Randomitembuttonlandscape");

        EXPECT_EQ(random().draws - drawsBefore, scripted) << "one number per draw, none besides";
        for (auto [layer, frame] : sent)
            EXPECT_EQ(root().GetVariant(layer), frame) << layer;
        if (c.frontHairDraw == 25) {
            EXPECT_EQ(root().GetVariant("Hairfront1"), lastFrame("Hairfront1")) << "26 shows the last frame";
        }
        EXPECT_EQ(allTints(), tints) << "frames only";
        EXPECT_FALSE(root().GetLayerVisible("Mouth2")) << "a hidden overlay stays hidden";
        EXPECT_TRUE(root().GetLayerVisible("Mouth3"));
        root().SetLayerVisible("Mouth2", true);
    }
}

// --- Random colours -----------------------------------------------------------------------

TEST_F(WholeAvatar, RandomColoursTintsEveryPartButFacialHairInItsOrder) {
    const std::vector<std::string_view> order = {
        "Background2colors", "Effectcolors",    "BG2colors",         "BG3colors",         "Skincolors1colors",
        "Eye2colors",        "Eye3colors",      "Eyebrowcolors",     "Mouthcolors",       "Piercingcolors",
        "Lefthand1colors",   "Lefthand2colors", "Righthand1colors",  "Righthand2colors",  "Hairfront1colors",
        "Hairfront2colors",  "Hairback1colors", "Hairback2colors",   "Hairstrand1colors", "Hairstrand2colors",
        "Hairtail1colors",   "Hairtail2colors", "Hairfull1colors",   "Hairfull2colors",   "Torso1colors",
        "Torso2colors",      "Coat1colors",     "Coat2colors",       "Eyewear1colors",    "Eyewear2colors",
        "Hats1colors",       "Hats2colors",     "Neckwear1colors",   "Neckwear2colors",   "Backaccs1colors",
        "Backaccs2colors",   "Hairaccs1colors", "Hairaccs2colors",   "Buttons1colors",    "Buttons2colors",
        "Masks1colors",      "Masks2colors",    "Animalears1colors", "Animalears2colors", "Horns1colors",
        "Horns2colors",      "Pets1colors",     "Pets2colors",       "Makeup1colors",     "Makeup2colors",
    };
    const auto colors = allColors();
    ASSERT_EQ(colors.size(), 285u);
    tintEverything(kMarker);
    std::map<std::string_view, int> frames;
    for (const auto& row : kLayerCatalogue) {
        if (variesFrames(row))
            frames[row.child] = root().GetVariant(row.child);
    }
    // A different swatch for each palette, so a palette run out of turn shows.
    std::map<std::string_view, ColorTransform> expected;
    // Swatches lie five apart, from 2 for the first palette to 49 * 5 + 2 = 247 for the last, so
    // all 50 differ and stay below 285. Each number is queued in palette order, and the layers
    // that the palette tints are expected to take that colour.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int swatch = static_cast<int>(i) * 5 + 2;
        random().script.push_back(drawing(swatch, 285));
        for (auto layer : paletteRow(order[i]).tinted())
            expected[layer] = utils::Common::GetColorTransform(colors[static_cast<std::size_t>(swatch)]);
    }
    // Also shows that no two of these palettes share a layer with a third left out: a missing or
    // added layer changes the total.
    ASSERT_EQ(expected.size(), 57u);
    const int clicksBefore = clicks(), drawsBefore = random().draws;

    runFromToolbar("Randomcolorbuttonlandscape");

    EXPECT_EQ(random().draws - drawsBefore, 50);
    EXPECT_EQ(clicks(), clicksBefore + 2) << "the press and the answer; the palettes make none";
    for (const auto& row : kLayerCatalogue) {
        auto it = expected.find(row.child);
        // Layers that none of the 50 palettes tints must still carry the marker.
        EXPECT_EQ(tintOf(row.child), it != expected.end() ? it->second : kMarker) << row.child;
    }
    EXPECT_EQ(tintOf("Facialhair"), kMarker);
    for (auto [layer, frame] : frames)
        EXPECT_EQ(root().GetVariant(layer), frame) << layer;
}

// --- Hidden palettes ----------------------------------------------------------------------

TEST(HiddenPaletteTable, EachPaletteTintsTheCatalogueLayersOfItsTargetPart) {
    // Collects the target parts already seen. A second palette for the same part makes the insert
    // fail, which would leave it open which palette colours that part.
    std::set<std::pair<int, int>> served;
    for (const auto& palette : kHiddenPalettes) {
        std::set<std::string_view> table(palette.tinted().begin(), palette.tinted().end()), catalogue;
        for (const auto& row : kLayerCatalogue) {
            if (row.colorTarget.code == palette.target.code && row.colorTarget.part == palette.target.part)
                catalogue.insert(row.child);
        }
        // Comparing whole sets finds errors both ways: a layer the palette forgets and one it
        // tints without the catalogue saying so.
        EXPECT_EQ(table, catalogue) << palette.palette;
        EXPECT_TRUE(served.insert({palette.target.code, palette.target.part}).second)
            << palette.palette << ": one palette per target part";
    }
    for (const auto& row : kLayerCatalogue) {
        // Code 0 marks a row without a colour target, so no palette has to serve it.
        if (row.colorTarget.code != 0) {
            EXPECT_TRUE(served.count({row.colorTarget.code, row.colorTarget.part})) << row.child;
        }
    }
}

TEST_F(WholeAvatar, HiddenPalettesHoldAllColoursWithTheirOwnHandlerAndAreNeverOnScreen) {
    checkHiddenPalettes();
}

TEST_F(WholeAvatar, HiddenPalettesBuiltWhileTheEditorIsIdleAreTheSameAndTouchNothing) {
    // Tints and the draw count are compared across the idle time, so building palettes in the
    // background may neither colour a layer nor use up a random number.
    const auto tints = allTints();
    const int draws = random().draws;
    app.advance(5000);
    EXPECT_EQ(allTints(), tints);
    EXPECT_EQ(random().draws, draws);
    checkHiddenPalettes();
}

// Shared by the test that looks right after the start and the one that waits first. A failed
// ASSERT leaves only this helper, not the calling test, so both call it last.
void WholeAvatar::checkHiddenPalettes() {
    for (const auto& row : kHiddenPalettes) {
        utils::BwkColorpicker& palette = root().hiddenPalette(row.palette);
        // Compares addresses: looking up by target part must lead to the same palette object as
        // looking up by name, not to an equal one.
        EXPECT_EQ(root().hiddenPaletteFor(row.target), &palette) << row.palette;
        EXPECT_EQ(palette.numberOfCols(), row.columns) << row.palette;
        ASSERT_EQ(palette.picker()->numChildren(), 285u) << row.palette;
        EXPECT_EQ(palette.picker()->parent(), nullptr) << row.palette;
        EXPECT_EQ(palette.picker()->stage(), nullptr) << row.palette;
        for (const auto& swatch : palette.picker()->children()) {
            // The count comes first, because hasListener() alone would not notice a second
            // listener on the swatch. ASSERT stops at the first bad swatch instead of reporting up
            // to 51 * 285 = 14,535 of them.
            ASSERT_EQ(swatch->listenerCount(stage::EventType::Click), 1u) << row.palette;
            ASSERT_TRUE(swatch->hasListener(stage::EventType::Click, {&root(), std::string(row.handler)}))
                << row.palette;
        }
    }
    EXPECT_EQ(root().hiddenPaletteFor(app::ColorTargetPart{1, 2}), nullptr) << "skin has no part 2";
}

TEST_F(WholeAvatar, ARandomColourTintsItsTargetPartsLayersOnlyAndMakesNoClick) {
    struct Case {
        const char* palette;
        std::vector<std::string_view> layers;
    };
    const Case cases[] = {
        {"Skincolors1colors", {"Skincolor", "Nose", "Face", "Ears", "Lefthand2", "Righthand2"}},
        {"Piercingcolors", {"Piercing"}},
        {"Lefthand2colors", {"Lefthand3"}},
        {"Righthand2colors", {"Righthand3"}},
        {"Pets1colors", {"Pets2"}},
        {"Hairfull1colors", {"Hairfull1", "Hairfull3"}},
        {"Facialhaircolors", {"Facialhair"}},
    };
    const auto colors = allColors();
    const int clicksBefore = clicks();
    int swatch = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.palette);
        // Raised before use, so the seven cases take swatches 38, 69, 100 and so on up to 224, all
        // different and below 285.
        swatch += 31;
        // Taken anew for each case, since the tints of earlier cases stay on the avatar.
        const auto before = allTints();
        random().script.push_back(drawing(swatch, 285));
        root().hiddenPalette(c.palette).SetRandomColor();
        const ColorTransform color =
            utils::Common::GetColorTransform(colors[static_cast<std::size_t>(swatch)]);
        for (const auto& row : kLayerCatalogue) {
            bool target = std::find(c.layers.begin(), c.layers.end(), row.child) != c.layers.end();
            EXPECT_EQ(tintOf(row.child), target ? color : before.at(row.child)) << row.child;
        }
    }
    // Only the Piercing container was tinted, and the slots inside show its colour through their
    // effective transform. Index 7 + 31 * 2 = 69 is the swatch of the second case, Piercingcolors;
    // no later case tints that container.
    for (const char* slot : {"Piercing1", "Piercing2", "Piercing3", "Piercing4"}) {
        EXPECT_EQ(root().avatar().child(slot).effectiveColorTransform(),
                  utils::Common::GetColorTransform(colors[7 + 31 * 2]))
            << slot << " takes the container's colour";
    }
    EXPECT_EQ(clicks(), clicksBefore);
}

}  // namespace
}  // namespace fw::testing
