// facewright: the desktop program. It loads the artwork library, opens the window, hands the app
// its services and runs the event loop until the app or the window system ends it.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/App.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "colors/ColorClasses.h"
#include "desktop/EventLoop.h"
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

int run(desktop::EventLoop::Clock::time_point origin) {
    platform::StderrLog log;
    // Destroyed after everything that holds timers on it.
    stage::Scheduler scheduler;

    const auto folder = artwork::defaultLibraryFolder();
    std::optional<artwork::Library> library;
    try {
        library.emplace(folder, render::loadSvgGraphic, &scheduler);
    } catch (const std::exception& e) {
        complain("cannot load the artwork library from " + folder.string() + " (set FACEWRIGHT_ARTWORK to " +
                 "its folder): " + e.what());
        return 1;
    }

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

    desktop::Window window("Facewright", log);
    desktop::PixelSize size = window.pixelSize();
    stage::Stage stage(size.width, size.height);
    desktop::EventLoop loop(window, stage, scheduler, control, log, origin);
    capture.lendCache(&loop.rasterCache());
    // Timers the app starts count from now, not from the program's start.
    scheduler.advanceTo(loop.now());
    try {
        colors::linkClasses(*library);
        items::linkClasses(*library);
        app::start(stage, *library, services);
    } catch (const std::exception& e) {
        complain(std::string("cannot start: ") + e.what());
        return 1;
    }
    loop.run();
    // Declared in this order so that the tree goes first, then the library and the services it
    // points into, and the scheduler last.
    return 0;
}

}  // namespace

int main(int, char**) {
    const auto origin = desktop::EventLoop::Clock::now();
    // The first click on a window without focus should reach the app, not only focus the window.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        complain(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    int status = 1;
    try {
        status = run(origin);
    } catch (const std::exception& e) {
        complain(e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
