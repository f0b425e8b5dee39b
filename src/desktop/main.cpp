// facewright: the desktop program. It loads the artwork library, opens the window, hands the app
// its services and runs the event loop until the app or the window system ends it.

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/App.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "colors/ColorClasses.h"
#include "desktop/EventLoop.h"
#include "desktop/StartupPhases.h"
#include "desktop/Window.h"
#include "items/ItemClasses.h"
#include "platform/desktop/DesktopAppControl.h"
#include "platform/desktop/DesktopStoragePermission.h"
#include "platform/desktop/JsonStore.h"
#include "platform/desktop/PicturesFolderGallery.h"
#include "platform/desktop/RenderCapture.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlUrlOpener.h"
#include "platform/desktop/StandInAdConsentService.h"
#include "platform/desktop/StderrLog.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "stage/Random.h"
#include "stage/Scheduler.h"
#include "stage/Stage.h"

namespace {

using namespace fw;

void complain(const std::string& message) {
    std::fprintf(stderr, "facewright: %s\n", message.c_str());
}

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The library with the time its load took; loaded beside the window's opening.
struct LoadedLibrary {
    std::unique_ptr<artwork::Library> library;
    desktop::StartupPhases::Clock::time_point started, finished;
};

// Returns once the manifest is read and checked; the drawings go on loading, the title's first,
// and the first frame waits for all of them before it is shown.
LoadedLibrary loadLibrary(const std::filesystem::path& folder, stage::Scheduler* scheduler) {
    LoadedLibrary loaded;
    loaded.started = desktop::StartupPhases::Clock::now();
    artwork::LoadOptions options;
    options.inBackground = true;
    options.firstShown = "AppRoot";
    loaded.library = std::make_unique<artwork::Library>(folder, render::loadSvgGraphic, scheduler, options);
    loaded.finished = desktop::StartupPhases::Clock::now();
    return loaded;
}

std::string libraryProblem(const std::filesystem::path& folder, const std::exception& e) {
    return "cannot load the artwork library from " + folder.string() +
           " (set FACEWRIGHT_ARTWORK to its folder): " + e.what();
}

int run(desktop::EventLoop::Clock::time_point origin, desktop::StartupPhases& phases,
        stage::Scheduler& scheduler, render::Renderer& renderer, const std::filesystem::path& folder,
        std::future<LoadedLibrary>& loading) {
    platform::StderrLog log;
    const auto windowStart = desktop::StartupPhases::Clock::now();
    desktop::Window window("Facewright", log);
    phases.add("window", windowStart);

    std::unique_ptr<artwork::Library> library;
    try {
        LoadedLibrary loaded = phases.measure("waiting for the manifest", [&] { return loading.get(); });
        library = std::move(loaded.library);
        phases.add("manifest (beside the window)", loaded.started, loaded.finished);
    } catch (const std::exception& e) {
        complain(libraryProblem(folder, e));
        return 1;
    }

    const auto servicesStart = desktop::StartupPhases::Clock::now();
    platform::JsonStoreProvider stores(platform::JsonStoreProvider::defaultFolder(), log);
    platform::SdlUrlOpener urls(log);
    platform::SdlAudio audio([&](const std::string& name) { return library->soundFile(name); }, log);
    platform::StandInAdConsentService ads(scheduler, log);
    platform::DesktopAppControl control;
    stage::SeededRandom random(entropySeed());
    platform::PicturesFolderGallery gallery(platform::PicturesFolderGallery::defaultFolder(), log, scheduler);
    platform::DesktopStoragePermission permissions(
        platform::DesktopStoragePermission::defaultDocumentsFolder(), gallery, scheduler, log);
    platform::RenderCapture capture;
    platform::Services services{&stores,    &urls,   &audio,   &ads,         &control, &log,
                                &scheduler, &random, &gallery, &permissions, &capture};
    phases.add("services", servicesStart);

    desktop::PixelSize size = window.pixelSize();
    stage::Stage stage(size.width, size.height);
    desktop::EventLoop loop(window, stage, renderer, scheduler, control, log, origin, phases);
    capture.lendCache(&loop.rasterCache());
    // Timers the app starts count from now, not from the program's start.
    scheduler.advanceTo(loop.now());
    try {
        phases.measure("title set-up", [&] {
            colors::linkClasses(*library);
            items::linkClasses(*library);
            app::start(stage, *library, services);
        });
    } catch (const artwork::LoadError& e) {
        complain(libraryProblem(folder, e));
        return 1;
    } catch (const std::exception& e) {
        complain(std::string("cannot start: ") + e.what());
        return 1;
    }
    // Nothing is shown before the whole library has loaded: a damaged one stops here.
    loop.setFirstFrameGate([&] {
        try {
            phases.measure("rest of the drawings", [&] { library->finishLoading(); });
            // The manifest's parse tree and the loading threads' scratch are gone by now; give
            // their pages back rather than carry them for the whole run.
            malloc_trim(0);
        } catch (const artwork::LoadError& e) {
            throw std::runtime_error(libraryProblem(folder, e));
        }
    });
    loop.run();
    // Declared in this order so that the tree goes first, then the library and the services it
    // points into; the scheduler, in main, goes last.
    return 0;
}

}  // namespace

int main(int, char**) {
    const auto origin = desktop::EventLoop::Clock::now();
    desktop::StartupPhases phases;
    // Destroyed after everything that holds timers on it.
    stage::Scheduler scheduler;
    // While SDL starts and the window opens, the window's raster threads get ready to draw and
    // the library loads.
    render::Renderer renderer;
    renderer.warmUpInBackground();
    const auto folder = artwork::defaultLibraryFolder();
    std::future<LoadedLibrary> loading = std::async(std::launch::async, loadLibrary, folder, &scheduler);

    // The first click on a window without focus should reach the app, not only focus the window.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const auto sdlStart = desktop::StartupPhases::Clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        complain(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    phases.add("sdl", sdlStart);
    int status = 1;
    try {
        status = run(origin, phases, scheduler, renderer, folder, loading);
    } catch (const std::exception& e) {
        complain(e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
