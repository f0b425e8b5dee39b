// The picture export as the desktop program makes it: a 1920 x 1080 window in the wide layout,
// whose avatar is 1080 x 1080, saved from a grant of the landscape toolbar until the PNG is on
// disk (capture, encoding and the write). The anchor, measured in the same run, is rsvg-convert
// run as a whole process on one SVG that stacks the SVG files of the avatar's shown drawings.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "Figures.h"
#include "ShownDrawings.h"
#include "app/App.h"
#include "app/AppRoot.h"
#include "app/Toolbar.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "colors/ColorClasses.h"
#include "items/ItemClasses.h"
#include "platform/desktop/PicturesFolderGallery.h"
#include "platform/desktop/RenderCapture.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "stage/Button.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace {

using namespace fw;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 15;
constexpr const char* kFigure = "picture export, 1080 x 1080 (capture + PNG + write)";
// The avatar as the editor opens, and as a user leaves it: dressed and coloured by the seeded
// random items and random colours.
constexpr const char* kAvatars[] = {"start avatar", "dressed avatar"};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fw-export-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// The SVG files of the shown drawings under `node`, back to front, each placed in `node`'s units.
void stackDrawings(const stage::DisplayObject& node, std::ostream& out) {
    bench::forEachShownSvg(node, {}, [&](const render::SvgGraphic& svg, const stage::Affine& t) {
        std::ifstream in(svg.file());
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        if (content.starts_with("<?xml"))
            content.erase(0, content.find("?>") + 2);
        out << "<g transform='matrix(" << t.scaleX << " 0 0 " << t.scaleY << " " << t.translateX << " "
            << t.translateY << ")'>" << content << "</g>\n";
    });
}

double runProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double ms = msSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// The desktop program's services, with a real gallery in a temporary folder and the capture
// built as the program builds it; the permission is granted by hand.
struct Session {
    std::filesystem::path folder = temporaryFolder();
    testing::FakeServices fakes;
    platform::PicturesFolderGallery gallery{folder, fakes.log, fakes.clock};
    render::Renderer window;
    platform::RenderCapture capture{&window.cache()};
    stage::Stage stage{1920, 1080};
    artwork::Library library{artwork::defaultLibraryFolder(), render::loadSvgGraphic, &fakes.clock};
    std::shared_ptr<app::AppRoot> root;

    Session() {
        fakes.stores.data["FacewrightGDPR"]["consentPicked"] = 1;
        colors::linkClasses(library);
        items::linkClasses(library);
        platform::Services services = fakes.services();
        services.gallery = &gallery;
        services.capture = &capture;
        root = app::start(stage, library, services);
        stage::Event click(stage::EventType::Click, true);
        dynamic_cast<stage::Container*>(root->childByName("Firstassets"))
            ->childByName("Firstbutton")
            ->dispatchEvent(click);
        fakes.clock.advanceBy(250);  // the editor's first layout
        window.render(stage);
    }
    ~Session() {
        stage.removeChild(root.get());
        std::filesystem::remove_all(folder);
    }

    // One save from the grant until the file is written; the folder is emptied after it.
    double save() {
        stage::Event click(stage::EventType::Click, true);
        root->Panels3landscape->childByName("Savepicbuttonlandscape")->dispatchEvent(click);
        const auto start = Clock::now();
        fakes.permissions.answer(platform::PermissionStatus::Granted);
        gallery.finishWrites();
        const double ms = msSince(start);
        window.render(stage);
        for (const auto& file : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(file.path());
        return ms;
    }

    std::string stackedSvg() const {
        const stage::Clip& avatar = *root->Character;
        std::ostringstream out;
        out << "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='1000' viewBox='0 0 1000 "
               "1000'>\n";
        stackDrawings(avatar, out);
        out << "</svg>\n";
        return out.str();
    }
};

void BM_PictureExport(benchmark::State& state) {
    Session session;
    const bool dressed = state.range(0) != 0;
    if (dressed) {
        session.root->executeaction2();
        session.root->executeaction3();
        session.window.render(session.stage);
    }
    const stage::Clip& avatar = *session.root->Character;
    if (static_cast<int>(avatar.width()) != 1080 || static_cast<int>(avatar.height()) != 1080) {
        state.SkipWithError("the avatar is not 1080 x 1080 in a 1920 x 1080 window");
        return;
    }
    const std::filesystem::path svg =
        session.folder.parent_path() / (session.folder.filename().string() + ".svg");
    const std::filesystem::path png =
        session.folder.parent_path() / (session.folder.filename().string() + ".png");
    std::ofstream(svg) << session.stackedSvg();

    std::vector<double> ours, anchor;
    for (auto _ : state) {
        // Interleaved, so both see the same load of the shared machine.
        for (int i = 0; i < kRuns; ++i) {
            ours.push_back(session.save());
            anchor.push_back(
                runProcess({"rsvg-convert", "-w", "1080", "-h", "1080", "-o", png.string(), svg.string()}));
        }
    }
    std::filesystem::remove(svg);
    std::filesystem::remove(png);
    if (std::any_of(anchor.begin(), anchor.end(), [](double ms) { return ms < 0; })) {
        state.SkipWithError("rsvg-convert failed (scripts/install-deps.sh installs it)");
        return;
    }
    const double value = median(ours), reference = median(anchor);
    state.counters["export_ms"] = value;
    state.counters["rsvg_convert_ms"] = reference;
    bench::recordFigure({.name = std::string(kFigure) + ", " + kAvatars[dressed ? 1 : 0],
                         .unit = "ms",
                         .value = value,
                         .anchorName = "rsvg-convert -w 1080 -h 1080, whole process",
                         .anchor = reference,
                         .goal = "ratio <= 0.2",
                         .met = value <= 0.2 * reference});
}
BENCHMARK(BM_PictureExport)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
