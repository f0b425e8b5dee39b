/*
 * Checks how a Library turns the symbols of a fixture manifest into clips, buttons and drawings,
 * and how it treats frames, shared graphics, load order, required instances and linked classes.
 * Each test makes its own FixtureLibrary first and builds the library from that folder, so a file
 * to be damaged has to be written between the two steps. Avatar's two frames run through most of
 * it: Back spans both, Face is on frame 1, and an unnamed drawing and Okbutton are on frame 2. The
 * background tests construct Library directly because they pass load options.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Fixture.h"
#include "artwork/Library.h"
#include "stage/Button.h"
#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Scheduler.h"

namespace fw::artwork {
namespace {

using stage::Affine;
using stage::Button;
using stage::Clip;
using stage::Drawing;
using testing::FixtureLibrary;

// Gives the names in child order, with "" for an unnamed child, so comparing the list checks order
// and count as well as names.
std::vector<std::string> childNames(const stage::Container& c) {
    std::vector<std::string> names;
    for (const auto& child : c.children())
        names.push_back(child->name());
    return names;
}

// Linked to "Avatar.Face": records what its constructor saw and when its set-up ran.
class FaceClip : public Clip {
  public:
    // Clip(init) has to have built the first frame's children before this body runs, or Eyes would
    // not be found. The frame script is merely registered here; setups stays 0 until frame 1's
    // script is run.
    FaceClip(const stage::ClipInit& init, std::string label) : Clip(init), tag(std::move(label)) {
        eyesAtConstruction = childByName("Eyes") != nullptr;
        setFrameScript(1, [this] { ++setups; });
    }
    std::string tag;
    bool eyesAtConstruction = false;
    int setups = 0;
};

TEST(artwork_Library, InstantiateBuildsTheFirstFrameWithNamesAndTransforms) {
    FixtureLibrary fixture;
    auto library = fixture.load();
    auto avatar = library->instantiate<Clip>("Avatar");

    EXPECT_EQ(avatar->name(), "");  // only placements give names
    EXPECT_EQ(avatar->symbol(), "Avatar");
    EXPECT_EQ(childNames(*avatar), (std::vector<std::string>{"Back", "Face"}));
    // A null result covers both a missing child and one of another type, hence the ASSERT before
    // the pointer is used.
    auto* face = avatar->childAs<Clip>("Face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->symbol(), "Avatar.Face");
    EXPECT_EQ(face->transform(), (Affine{2, 0.5, 10, 20}));
    // Face has a frame rate of its own, 12, which must win over the library's 24.
    EXPECT_EQ(face->frameRate(), 12);
    auto* eyes = face->childAs<Drawing>("Eyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->localBounds(), (stage::Rect{10, 10, 30, 40}));
    // A placement without transform fields gives the identity.
    EXPECT_EQ(avatar->childAs<Drawing>("Back")->transform(), Affine{});
}

// Moving from frame 1 to 2 compares spans: Back covers both frames and stays, Face ends at 1 and
// goes, and two placements start at 2 and are created.
TEST(artwork_Library, FrameTwoKeepsRemovesAndCreatesChildrenBySpan) {
    FixtureLibrary fixture;
    auto library = fixture.load();
    auto avatar = library->instantiate<Clip>("Avatar");
    auto* back = avatar->childByName("Back");
    back->setVisible(false);  // state a kept child must keep

    avatar->gotoAndStop(2);

    EXPECT_EQ(childNames(*avatar), (std::vector<std::string>{"Back", "", "Okbutton"}));
    // The same pointer, not merely the same name, shows that Back was kept rather than rebuilt;
    // its hidden state would be lost with a new object.
    EXPECT_EQ(avatar->childByName("Back"), back);
    EXPECT_FALSE(back->visible());
    EXPECT_EQ(avatar->childAt(1)->x(), 5);
    auto* button = avatar->childAs<Button>("Okbutton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform(), (Affine{1, 1, 30, 40}));
    // Omitted states repeat "up", each as a look of its own.
    auto* up = dynamic_cast<Drawing*>(&button->look(Button::State::Up));
    // The fixture gives no "down" state, so this look is made from "up" too. The pointers must
    // differ although symbol and bounds are the same.
    auto* down = dynamic_cast<Drawing*>(&button->look(Button::State::Down));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_NE(up, down);
    EXPECT_EQ(up->localBounds(), (stage::Rect{0, 0, 20, 10}));
    EXPECT_NE(dynamic_cast<Drawing*>(&button->hitArea()), nullptr);
    // "over" names a clip, so a state's look is not restricted to drawings.
    auto* over = dynamic_cast<Clip*>(&button->look(Button::State::Over));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->symbol(), "Avatar.Face");

    // Going back applies the spans in reverse: both frame 2 children go and Face is there again.
    avatar->gotoAndStop(1);
    EXPECT_EQ(childNames(*avatar), (std::vector<std::string>{"Back", "Face"}));
}

TEST(artwork_Library, EachDrawingFileLoadsOnceAndInstancesShareItsGraphic) {
    FixtureLibrary fixture;
    stage::Scheduler clock;
    auto library = fixture.load(&clock);
    auto first = library->instantiate<Clip>("Avatar");
    auto second = library->instantiate<Clip>("Avatar");
    // Only the first avatar reaches frame 2, which brings in the button and so a use of
    // ui/ok-up.svg.
    first->gotoAndStop(2);

    // Comparing the whole map proves that no other file was loaded and none twice, although
    // back.svg is drawn by both avatars and again by the unnamed child on frame 2.
    EXPECT_EQ(fixture.loads, (std::map<std::string, int>{
                                 {"avatar/back.svg", 1}, {"avatar/face-1.svg", 1}, {"ui/ok-up.svg", 1}}));
    auto graphicOf = [](const stage::DisplayObject* node) {
        // The cast to a reference throws std::bad_cast for a node that is no Drawing, so a wrong
        // child fails the test instead of comparing as null.
        return dynamic_cast<const Drawing&>(*node).graphicPtr();
    };
    // The display objects are separate while the graphic behind them is one, so state such as
    // visibility stays per instance.
    EXPECT_NE(first->childByName("Back"), second->childByName("Back"));
    EXPECT_EQ(graphicOf(first->childByName("Back")), graphicOf(second->childByName("Back")));
    EXPECT_EQ(graphicOf(first->childAt(1)), graphicOf(first->childByName("Back")));
    EXPECT_EQ(library->scheduler(), &clock);
}

// A loader that notes the order of the files it is asked for; one thread asks, so it is fixed.
struct OrderedLoads {
    std::vector<std::string> files;
    // The returned loader holds this object and the fixture by address, so both must outlive the
    // library that calls it; the test declares them before the library for that reason. The
    // push_back has no lock and relies on a single loading thread.
    DrawingLoader loader(FixtureLibrary& fixture) {
        return
            [this, inner = fixture.fakeLoader(), &fixture](const std::filesystem::path& file, stage::Rect b) {
                // Paths are cut down to the fixture folder with forward slashes, so the expected
                // lists hold wherever the folder lies.
                files.push_back(std::filesystem::relative(file, fixture.dir()).generic_string());
                return inner(file, b);
            };
    }
};

TEST(artwork_Library, InTheBackgroundWhatTheFirstFrameShowsLoadsFirst) {
    FixtureLibrary fixture;
    OrderedLoads order;
    // Okbutton shows ui/ok-up.svg and, through Avatar.Face, avatar/face-1.svg.
    Library library(fixture.dir(), order.loader(fixture), nullptr,
                    {.threads = 1, .inBackground = true, .firstShown = "Okbutton"});
    // The list may be read only after this call; before it the loading thread could still be
    // adding to it.
    library.finishLoading();
    // back.svg comes last because nothing Okbutton shows needs it; the two files it does need come
    // before.
    EXPECT_EQ(order.files,
              (std::vector<std::string>{"avatar/face-1.svg", "ui/ok-up.svg", "avatar/back.svg"}));
}

// A drawing that does not parse stops the load when it is needed or at the finish, whichever
// comes first; what was built from sound drawings meanwhile is fine.
TEST(artwork_Library, InTheBackgroundADamagedDrawingStopsTheLoadWhereItIsMet) {
    // One thread and several must give the same outcome, as the place where the error surfaces
    // must not depend on timing.
    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        FixtureLibrary fixture;
        fixture.writeFile("ui/ok-up.svg", "<svg broken");  // on Avatar's frame 2 only
        Library library(fixture.dir(), fixture.fakeLoader(), nullptr,
                        {.threads = threads, .inBackground = true, .firstShown = "Avatar"});
        // Frame 1 uses back.svg and face-1.svg, both sound, so building the avatar succeeds even
        // while the damaged file is pending or has already failed.
        auto avatar = library.instantiate<Clip>("Avatar");
        EXPECT_NE(avatar->childByName("Face"), nullptr);
        // Frame 2 needs the button and through it the damaged drawing, so the error comes out of
        // the frame change.
        EXPECT_THROW(avatar->gotoAndStop(2), LoadError);
        try {
            // An error already thrown to one caller is not used up: the finish must report the
            // same file again.
            library.finishLoading();
            ADD_FAILURE() << "the damaged drawing went unnoticed";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.file(), (fixture.dir() / "ui/ok-up.svg").string());
        }
    }
}

TEST(artwork_Library, RequiredInstancesFollowNamesFramesAndKinds) {
    // The instance holds a symbol to start from, a path of child names with optional first and
    // last frames, and a flag that the last child must be a clip.
    struct Case {
        RequiredInstance instance;
        bool found;
    };
    const Case cases[] = {
        {{"Avatar", {{"Face"}, {"Eyes"}}}, true},
        {{"Avatar", {{"Face", 1}, {"Eyes", 1}}}, true},
        {{"Avatar", {{"Face", 2}}}, false},    // only on frame 1
        {{"Avatar", {{"Back", 1, 2}}}, true},  // on both frames
        {{"Avatar", {{"Face", 1, 2}}}, false},
        {{"Avatar", {{"Okbutton", 2}}}, true},          // a button is found
        {{"Avatar", {{"Okbutton"}}, true}, false},      // but is no clip
        {{"Avatar", {{"Okbutton"}, {"Eyes"}}}, false},  // and has no named children
        {{"Avatar", {{"Back"}}, true}, false},          // a drawing is no clip either
        {{"Avatar", {{"Nose"}}}, false},
        {{"Nobody", {{"Face"}}}, false},
    };
    for (const Case& c : cases) {
        // A new library for each row keeps the requirement of one row from deciding the result of
        // the next.
        FixtureLibrary fixture;
        auto library = fixture.load();
        // require() just records the demand, even for an unknown symbol such as "Nobody"; the
        // verdict comes from checkRequired().
        library->require(c.instance);
        SCOPED_TRACE(c.instance.path.front().name);
        if (c.found) {
            EXPECT_NO_THROW(library->checkRequired());
        } else {
            EXPECT_THROW(library->checkRequired(), LoadError);
        }
    }
}

TEST(artwork_Library, AnswersQueriesAndRefusesMisuse) {
    FixtureLibrary fixture;
    auto library = fixture.load();

    EXPECT_TRUE(library->folder().is_absolute());
    EXPECT_EQ(library->frameRate(), 24);
    EXPECT_TRUE(library->has("Okbutton"));
    EXPECT_FALSE(library->has("Nope"));
    EXPECT_EQ(library->kind("Okbutton"), SymbolKind::Button);
    EXPECT_EQ(library->kind("Click"), SymbolKind::Sound);
    EXPECT_EQ(library->soundFile("Click"), library->folder() / "sounds" / "click.wav");
    const stage::Timeline& timeline = library->timeline("Avatar");
    EXPECT_EQ(timeline.totalFrames, 2);
    EXPECT_EQ(timeline.frameRate, 24);
    // ASSERT, since placements[2] is read next and would be out of range in a shorter list.
    ASSERT_EQ(timeline.placements.size(), 4u);
    EXPECT_EQ(timeline.placements[2].name, "");
    EXPECT_EQ(timeline.placements[2].firstFrame, 2);
    EXPECT_EQ(library->scheduler(), nullptr);

    EXPECT_THROW(library->kind("Nope"), std::runtime_error);
    // The symbols here exist but are of the wrong kind: a clip has no sound file, a sound has
    // neither timeline nor anything to display.
    EXPECT_THROW(library->soundFile("Avatar"), std::runtime_error);
    EXPECT_THROW(library->timeline("Click"), std::runtime_error);
    EXPECT_THROW(library->create("Nope"), std::runtime_error);
    EXPECT_THROW(library->create("Click"), std::runtime_error);
}

TEST(artwork_Library, LinkedClassIsBuiltWhereverItsSymbolIsPlaced) {
    FixtureLibrary fixture;
    auto library = fixture.load();
    // Linking has to precede instantiation, as it decides which class is constructed. The extra
    // argument is passed on to the constructor after the ClipInit.
    library->link<FaceClip>("Avatar.Face", std::string("tagged"));

    auto avatar = library->instantiate<Clip>("Avatar");
    auto* face = avatar->childAs<FaceClip>("Face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->tag, "tagged");
    EXPECT_TRUE(face->eyesAtConstruction);
    // instantiate() runs pending set-ups for nested clips too, and exactly once.
    EXPECT_EQ(face->setups, 1);

    auto created = std::dynamic_pointer_cast<FaceClip>(library->create("Avatar.Face"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->setups, 0);  // create() leaves set-ups pending
    EXPECT_EQ(library->instantiate<FaceClip>("Avatar.Face")->setups, 1);
    // Avatar itself is not linked, so it is built as a plain Clip and cannot be returned as a
    // FaceClip.
    EXPECT_THROW(library->instantiate<FaceClip>("Avatar"), std::runtime_error);
}

TEST(artwork_Library, LinkRefusesUnknownNonClipAndRepeatedSymbols) {
    FixtureLibrary fixture;
    auto library = fixture.load();
    // This first link is accepted and makes the later attempt on "Avatar" a repeat.
    library->link("Avatar", [](const stage::ClipInit& init) { return std::make_shared<Clip>(init); });

    auto message = [&](const std::string& symbol) {
        try {
            library->link<FaceClip>(symbol, std::string());
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        // Reached when link() throws nothing; the text contains none of the expected fragments, so
        // the checks below fail.
        return std::string("no error");
    };
    EXPECT_NE(message("Nope").find("unknown symbol \"Nope\""), std::string::npos);
    EXPECT_NE(message("Okbutton").find("it is a button"), std::string::npos);
    EXPECT_NE(message("Avatar").find("linked already"), std::string::npos);
}

}  // namespace
}  // namespace fw::artwork
