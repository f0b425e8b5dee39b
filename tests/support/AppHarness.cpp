/*
 * Starts the app on a stage of its own and turns a test's requests into stage calls. The
 * constructor fills the fakes, builds the artwork library and links its classes before it starts
 * the root, so that the root finds them ready. Actions that name an object go through find, which
 * walks child names down from the root; click then adds hit testing, while dispatchClick does not.
 */
#include "AppHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "app/App.h"
#include "artwork/LibraryFolder.h"
#include "colors/ColorClasses.h"
#include "items/ItemClasses.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"

namespace fw::testing {

namespace {

// Drawings never change, so every harness in the process shares them.
stage::GraphicPtr sharedDrawing(const std::filesystem::path& file, stage::Rect bounds) {
    // The lock is held while loading, so two threads asking for one drawing load it once.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::array<double, 4>>, stage::GraphicPtr> cache;
    std::lock_guard lock(mutex);
    // The bounds are part of the key because the loader gets them too: one file at two sizes makes
    // two entries.
    auto key =
        std::make_pair(file.string(), std::array<double, 4>{bounds.x, bounds.y, bounds.width, bounds.height});
    auto& slot = cache[key];
    if (!slot)
        slot = render::loadSvgGraphic(file, bounds);
    return slot;
}

// A node counts as within itself, and a null node gives false, so the result of targetAt can be
// passed in unchecked.
bool isWithin(const stage::DisplayObject* node, const stage::DisplayObject* ancestor) {
    for (; node != nullptr; node = node->parent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

}  // namespace

AppHarness::AppHarness(int width, int height, std::optional<int> storedConsent) : stage_(width, height) {
    // Written straight into the data, so it does not add to the provider's count of writes.
    if (storedConsent)
        fakes_.stores.data["FacewrightGDPR"]["consentPicked"] = *storedConsent;
    library_ =
        std::make_unique<artwork::Library>(artwork::defaultLibraryFolder(), sharedDrawing, &fakes_.clock);
    colors::linkClasses(*library_);
    items::linkClasses(*library_);
    root_ = app::start(stage_, *library_, fakes_.services());
}

// The stage is declared before the library and so is destroyed after it; a root still on the stage
// would outlive the library.
AppHarness::~AppHarness() {
    // The tree goes before the library that built it.
    stage_.removeChild(root_.get());
    root_.reset();
}

// An empty path gives the root. "a/b" looks up a, then b inside it; a missing name, or a step into
// something that is no container, gives null.
stage::DisplayObject* AppHarness::find(std::string_view path) const {
    stage::DisplayObject* node = root_.get();
    while (!path.empty() && node != nullptr) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        auto* container = dynamic_cast<stage::Container*>(node);
        node = container ? container->childByName(name) : nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

void AppHarness::click(std::string_view path) {
    stage::DisplayObject* node = find(path);
    ASSERT_NE(node, nullptr) << "no object at \"" << path << "\"";
    stage::Rect r = node->drawnStageBounds();
    ASSERT_FALSE(r.empty()) << "\"" << path << "\" is hidden or not on the stage";
    // The centre first, then a grid over the object's area.
    std::vector<stage::Point> candidates{{r.x + r.width / 2, r.y + r.height / 2}};
    // Seven by seven inner points at eighths of the size: an object 80 wide from x 0 is tried at
    // 10, 20 and so on up to 70, clear of its edges.
    for (int i = 1; i < 8; ++i) {
        for (int j = 1; j < 8; ++j)
            candidates.push_back({r.x + r.width * i / 8, r.y + r.height * j / 8});
    }
    for (stage::Point p : candidates) {
        if (isWithin(stage_.targetAt(p), node)) {
            stage_.pointerMove(p);
            stage_.pointerDown(p);
            stage_.pointerUp(p);
            return;
        }
    }
    stage::DisplayObject* cover = stage_.targetAt(candidates.front());
    FAIL() << "\"" << path << "\" cannot be hit: at its centre the pointer reaches "
           << (cover ? "\"" + cover->name() + "\"" : std::string("nothing"));
}

void AppHarness::dispatchClick(std::string_view path) {
    stage::DisplayObject* node = find(path);
    ASSERT_NE(node, nullptr) << "no object at \"" << path << "\"";
    stage::Event click(stage::EventType::Click, true);
    node->dispatchEvent(click);
}

void AppHarness::resize(int width, int height) {
    stage_.resize(width, height);
}
void AppHarness::focus(bool focused) {
    stage_.setFocus(focused);
}
void AppHarness::advance(double ms) {
    fakes_.clock.advanceBy(ms);
}

render::Image AppHarness::render() {
    return render::renderToImage(stage_, static_cast<int>(stage_.stageWidth()),
                                 static_cast<int>(stage_.stageHeight()));
}

}  // namespace fw::testing
