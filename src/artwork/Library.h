#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "artwork/LoadError.h"
#include "artwork/Manifest.h"
#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Timeline.h"

namespace fw::stage {
class Scheduler;
}

namespace fw::artwork {

// Turns one SVG file into a graphic with the bounds the manifest gives it; throws
// std::runtime_error when the file does not parse. Injected so that this library needs no
// renderer (the app passes fw::render::loadSvgGraphic).
using DrawingLoader = std::function<stage::GraphicPtr(const std::filesystem::path& file, stage::Rect bounds)>;

// Builds the C++ class linked to a clip symbol; the class passes the init on to stage::Clip.
using ClipFactory = std::function<std::shared_ptr<stage::Clip>(const stage::ClipInit&)>;

// How a library loads its drawings.
struct LoadOptions {
    // Threads that parse drawings at once (0: Library::defaultLoadThreads); the drawing loader
    // must be safe to call from several threads.
    unsigned threads = 0;
    // Return once the manifest is read and checked, and go on loading the drawings on those
    // threads, the ones that the first frame of `firstShown` shows before the others; finish
    // with finishLoading(). Instances can be made meanwhile: each waits for the drawings it needs.
    bool inBackground = false;
    std::string firstShown;
};

class ParallelLoads;

// One step of an instance path: the child placed under `name` in the clip reached so far, on
// its frame `frame` (0: on any frame), and on every frame up to `lastFrame` when that is later.
struct InstanceStep {
    std::string name;
    int frame = 0;
    int lastFrame = 0;
};

// An instance that code will look up by name: the path from a symbol down to it, and whether it
// must be a clip (code drives its frames) rather than anything that can be placed.
struct RequiredInstance {
    std::string symbol;
    std::vector<InstanceStep> path;
    bool clip = false;
};

// The artwork library: library.json and the drawings and sounds beside it, checked in full when
// it loads, and the factory that instantiates its symbols.
//
// Instances keep a pointer to the library that built them (their clips build children from it
// as they change frames), so the library must outlive every instance; it cannot be moved.
class Library final : public stage::SymbolFactory {
  public:
    // Loads `folder`/library.json and every file it names, each drawing file once (per bounds).
    // Throws LoadError, naming the file at fault and what is wrong, on the first problem in
    // manifest order.
    Library(const std::filesystem::path& folder, DrawingLoader loadDrawing,
            stage::Scheduler* scheduler = nullptr, LoadOptions options = {});
    ~Library() override;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Waits for the drawings still loading in the background, and throws LoadError for the
    // first of them in manifest order that did not load. Does nothing once they all have.
    void finishLoading();

    // The machine's cores, at most 8.
    static unsigned defaultLoadThreads();

    // Absolute.
    const std::filesystem::path& folder() const { return folder_; }
    double frameRate() const { return frameRate_; }

    bool has(std::string_view symbol) const;
    // Misuse below (an unknown symbol, or one of the wrong kind) throws std::runtime_error.
    SymbolKind kind(std::string_view symbol) const;
    // Absolute path of a sound symbol's WAV file.
    std::filesystem::path soundFile(std::string_view symbol) const;
    const stage::Timeline& timeline(std::string_view symbol) const;

    // Notes an instance the code will look up, for checkRequired.
    void require(RequiredInstance instance);
    // Throws LoadError naming library.json and every noted instance the artwork lacks (or has as
    // something other than a clip where a clip is required), so that a broken artwork stops the
    // start with one message rather than at the first press that needs the missing part.
    void checkRequired() const;

    // Makes every instance of a clip symbol, wherever it is placed, an instance of a C++ class.
    // Refuses an unknown or non-clip symbol, and a second link of the same symbol.
    void link(const std::string& symbol, ClipFactory factory);
    // Links T, built as std::make_shared<T>(init, args...); the arguments are copied (pass
    // std::ref for one the class keeps by reference).
    template <class T, class... Args>
    void link(const std::string& symbol, Args... args) {
        static_assert(std::is_base_of_v<stage::Clip, T>,
                      "only clip symbols can be linked, so T must be a stage::Clip");
        link(symbol, ClipFactory([args...](const stage::ClipInit& init) -> std::shared_ptr<stage::Clip> {
                 return std::make_shared<T>(init, args...);
             }));
    }

    // A fresh, unnamed instance with its frame set-ups still pending: the building block that
    // clips use for their children. Refuses an unknown symbol and a sound.
    stage::DisplayObjectPtr create(const std::string& symbol) override;
    stage::Scheduler* scheduler() override { return scheduler_; }

    // A fresh instance, set up and ready to use: create() followed by runPendingSetups().
    stage::DisplayObjectPtr instantiate(const std::string& symbol);
    // The same, as the class linked to the symbol; refuses a symbol that builds another class
    // (usually: T was not linked to it before).
    template <class T>
    std::shared_ptr<T> instantiate(const std::string& symbol) {
        auto node = std::dynamic_pointer_cast<T>(create(symbol));
        if (!node)
            throwNotBuiltAs(symbol);
        node->runPendingSetups();
        return node;
    }

  private:
    struct Entry {
        Symbol symbol;
        stage::GraphicPtr graphic;  // drawings only, shared by all instances
        std::size_t load = 0;       // drawings only: which of loads_ makes the graphic
    };

    const Entry& entry(std::string_view symbol) const;
    const Symbol& definition(std::string_view symbol, SymbolKind expected) const;
    [[noreturn]] static void throwNotBuiltAs(const std::string& symbol);
    void startLoads(DrawingLoader loadDrawing, const LoadOptions& options);
    std::vector<bool> shownFirst(const std::string& symbol, std::size_t loadCount) const;

    std::filesystem::path folder_;
    stage::Scheduler* scheduler_;
    double frameRate_ = 24;
    std::map<std::string, Entry, std::less<>> symbols_;
    std::map<std::string, ClipFactory, std::less<>> links_;
    std::unique_ptr<ParallelLoads> loads_;  // while drawings still load
    std::vector<RequiredInstance> required_;
};

}  // namespace fw::artwork
