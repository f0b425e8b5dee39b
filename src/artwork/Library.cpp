/*
 * Reads an artwork folder and builds display objects from its symbols. The constructor parses the
 * manifest into symbols_, checks that the sound files open, and queues one load per distinct
 * drawing file and bounds; loads_ runs them, and a drawing's entry keeps the index of its load.
 * create() turns an entry into a node, taking a drawing's graphic from loads_ on first use and
 * keeping it in the entry for later instances. finishLoading() collects the graphics not yet taken
 * and drops loads_. Links are looked up at creation, so a class must be linked before the
 * instances that need it are made.
 */
#include "artwork/Library.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <vector>

#include "artwork/ParallelLoads.h"
#include "artwork/Where.h"
#include "stage/Button.h"

namespace fw::artwork {

namespace fs = std::filesystem;

namespace {

using where::quote;

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen does not reach
// fclose.
struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void failFile(const fs::path& file, const std::string& place, const std::string& problem) {
    throw LoadError(file.string(), place.empty() ? problem : place + ": " + problem);
}

// Opens a file the library needs; `place` says which symbol names it (empty for the manifest).
FileHandle openReadable(const fs::path& file, const std::string& place) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // Tested before ec, because a missing file may set ec as well and would then get the vaguer
    // message.
    if (status.type() == fs::file_type::not_found)
        failFile(file, place, "file not found");
    if (ec)
        failFile(file, place, "cannot be read: " + ec.message());
    // On Linux fopen opens a folder for reading without complaint, so folders have to be refused
    // here.
    if (!fs::is_regular_file(status))
        failFile(file, place, "not a regular file");
    FileHandle handle(std::fopen(file.c_str(), "rb"));
    if (!handle)
        failFile(file, place, std::string("cannot be read: ") + std::strerror(errno));
    return handle;
}

std::string readText(const fs::path& file) {
    FileHandle handle = openReadable(file, "");
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, handle.get())) > 0)
        text.append(buffer, n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells a complete
    // text from a cut one.
    if (std::ferror(handle.get()))
        failFile(file, "", std::string("cannot be read: ") + std::strerror(errno));
    return text;
}

fs::path absoluteFolder(const fs::path& folder) {
    std::error_code ec;
    // "/data/art/" stays so after normalising and has no filename, so parent_path() below makes it
    // "/data/art". The root "/" has no relative path and is left alone.
    fs::path absolute = fs::absolute(folder, ec).lexically_normal();
    // An empty folder is refused rather than read as the current one. The message uses the path as
    // given, since there may be no absolute one.
    if (ec || folder.empty()) {
        throw LoadError((folder / "library.json").string(), "the library folder cannot be resolved");
    }
    // "art/" names the same folder as "art"; keep the plain form for folder() and messages.
    if (!absolute.has_filename() && absolute.has_relative_path())
        absolute = absolute.parent_path();
    return absolute;
}

// Called through loads_, possibly on several threads at once with the same loader, so it works
// from its arguments alone and reports faults by throwing.
stage::GraphicPtr loadGraphic(const DrawingLoader& loadDrawing, const fs::path& file, stage::Rect bounds,
                              const std::string& place) {
    // The loader opens the file itself: only a missing file or a folder is told apart first, and
    // an unreadable one once the loader has failed on it.
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // openReadable is called for its precise message. A status that fails for another reason
    // passes, and the loader gets its try.
    if (status.type() == fs::file_type::not_found || (!ec && !fs::is_regular_file(status)))
        openReadable(file, place);
    stage::GraphicPtr graphic;
    try {
        graphic = loadDrawing(file, bounds);
    } catch (const std::exception& e) {
        // Throws if the file cannot be opened; if it returns, the contents are to blame and the
        // loader's own message is reported.
        openReadable(file, place);
        failFile(file, place, std::string("not a usable SVG: ") + e.what());
    }
    if (!graphic)
        failFile(file, place, "the drawing loader returned no graphic");
    return graphic;
}

}  // namespace

Library::Library(const fs::path& folder, DrawingLoader loadDrawing, stage::Scheduler* scheduler,
                 LoadOptions options)
    : folder_(absoluteFolder(folder)), scheduler_(scheduler) {
    // Checked before any load starts; calling an empty std::function would otherwise surface as a
    // bad_function_call from a load.
    if (!loadDrawing)
        throw std::runtime_error("fw::artwork::Library needs a drawing loader");
    const fs::path manifestPath = folder_ / "library.json";
    Manifest manifest = parseManifest(readText(manifestPath), manifestPath.string());
    frameRate_ = manifest.frameRate;
    for (auto& [name, symbol] : manifest.symbols)
        symbols_.emplace(name, Entry{std::move(symbol), nullptr});
    // Manifest and sound faults are thrown from the constructor in both modes. Drawing faults are
    // thrown here only when it waits; in the background they come out of create() or
    // finishLoading().
    startLoads(std::move(loadDrawing), options);
    if (!options.inBackground)
        finishLoading();
}

// Defined here because the header only declares ParallelLoads, and unique_ptr needs the complete
// type to delete it.
Library::~Library() = default;

void Library::startLoads(DrawingLoader loadDrawing, const LoadOptions& options) {
    // A file is loaded once for all the drawings that show it with the same bounds.
    struct Load {
        fs::path file;
        stage::Rect bounds;
        std::string place;
    };
    std::vector<Load> loads;
    // The key is the normalised path plus the bounds. If A and B show x.svg at 10 by 10 and C
    // shows it at 20 by 20, A and B share load 0 and C gets load 1. Messages about load 0 name A,
    // the first to ask for it.
    std::map<std::tuple<std::string, double, double, double, double>, std::size_t> loadOf;
    for (auto& [name, entry] : symbols_) {
        if (const auto* sound = std::get_if<SoundSymbol>(&entry.symbol)) {
            // The handle is dropped at once: this only proves that the file opens, and its
            // contents are not read.
            openReadable(folder_ / sound->file, where::symbol(name));
        } else if (const auto* drawing = std::get_if<DrawingSymbol>(&entry.symbol)) {
            fs::path file = (folder_ / drawing->file).lexically_normal();
            const stage::Rect& b = drawing->bounds;
            auto [it, added] = loadOf.try_emplace({file.string(), b.x, b.y, b.width, b.height}, loads.size());
            if (added)
                loads.push_back({std::move(file), b, where::symbol(name)});
            entry.load = it->second;
        }
    }
    // What the first frame shows first, then the rest in manifest order.
    std::vector<std::size_t> order;
    std::vector<bool> first = options.firstShown.empty() ? std::vector<bool>(loads.size(), false)
                                                         : shownFirst(options.firstShown, loads.size());
    // Two passes keep the relative order within each group: with loads 1 and 3 of four marked, the
    // order is 1, 3, 0, 2.
    for (bool pass : {true, false}) {
        for (std::size_t i = 0; i < loads.size(); ++i) {
            if (first[i] == pass)
                order.push_back(i);
        }
    }
    const unsigned threads = options.threads != 0 ? options.threads : defaultLoadThreads();
    // The function object takes over the loads and the loader, because it is still called after
    // this method has returned.
    loads_ = std::make_unique<ParallelLoads>(
        std::move(order),
        [loads = std::move(loads), loadDrawing = std::move(loadDrawing)](std::size_t i) {
            return loadGraphic(loadDrawing, loads[i].file, loads[i].bounds, loads[i].place);
        },
        threads);
}

// Walks the symbols reachable on frame 1 from `symbol` and marks the loads of the drawings it
// meets. The order of the walk does not matter, as only flags come out. `seen` stops repeats and
// cycles; its views and the pending pointers refer to strings that stay put during the walk.
std::vector<bool> Library::shownFirst(const std::string& symbol, std::size_t loadCount) const {
    std::vector<bool> shown(loadCount, false);
    std::vector<const std::string*> pending{&symbol};
    std::set<std::string_view> seen{symbol};
    auto visit = [&](const std::string& name) {
        if (symbols_.contains(name) && seen.insert(name).second)
            pending.push_back(&name);
    };
    while (!pending.empty()) {
        // Throws for an unknown starting symbol; nested names were checked by visit.
        const Entry& e = entry(*pending.back());
        pending.pop_back();
        if (const auto* clip = std::get_if<ClipSymbol>(&e.symbol)) {
            for (const auto& p : clip->timeline->placements) {
                if (p.spans(1))
                    visit(p.symbol);
            }
        } else if (const auto* button = std::get_if<ButtonSymbol>(&e.symbol)) {
            // All four looks count, not just the visible one, because create() builds all four
            // with the button.
            for (const std::string* state : {&button->up, &button->over, &button->down, &button->hit})
                visit(*state);
        } else if (std::holds_alternative<DrawingSymbol>(e.symbol)) {
            shown[e.load] = true;
        }
    }
    return shown;
}

void Library::finishLoading() {
    if (!loads_)
        return;
    // If this or a get() below throws, loads_ stays set, so a later call goes through the loads
    // again.
    loads_->waitAll();
    for (auto& [name, entry] : symbols_) {
        if (std::holds_alternative<DrawingSymbol>(entry.symbol) && !entry.graphic)
            entry.graphic = loads_->get(entry.load);
    }
    // From here on create() must not need loads_. It does not, since each drawing now has its
    // graphic and loadGraphic refuses a null one.
    loads_.reset();
}

unsigned Library::defaultLoadThreads() {
    return ParallelLoads::defaultThreads();
}

const Library::Entry& Library::entry(std::string_view symbol) const {
    auto it = symbols_.find(symbol);
    if (it == symbols_.end())
        throw std::runtime_error("unknown symbol " + quote(std::string(symbol)));
    return it->second;
}

const Symbol& Library::definition(std::string_view symbol, SymbolKind expected) const {
    const Symbol& def = entry(symbol).symbol;
    // Checked before the callers' std::get, so that a wrong kind gives a message naming both kinds
    // instead of bad_variant_access.
    if (kindOf(def) != expected) {
        throw std::runtime_error(where::symbol(std::string(symbol)) + " is a " + kindName(kindOf(def)) +
                                 ", not a " + kindName(expected));
    }
    return def;
}

bool Library::has(std::string_view symbol) const {
    return symbols_.find(symbol) != symbols_.end();
}

SymbolKind Library::kind(std::string_view symbol) const {
    return kindOf(entry(symbol).symbol);
}

fs::path Library::soundFile(std::string_view symbol) const {
    return (folder_ / std::get<SoundSymbol>(definition(symbol, SymbolKind::Sound)).file).lexically_normal();
}

// The reference is to the timeline that all clips of this symbol share, held by symbols_.
const stage::Timeline& Library::timeline(std::string_view symbol) const {
    return *std::get<ClipSymbol>(definition(symbol, SymbolKind::Clip)).timeline;
}

void Library::link(const std::string& symbol, ClipFactory factory) {
    if (!has(symbol))
        throw std::runtime_error("cannot link unknown symbol " + quote(symbol));
    if (kind(symbol) != SymbolKind::Clip) {
        throw std::runtime_error("cannot link " + where::symbol(symbol) + ": it is a " +
                                 kindName(kind(symbol)) + ", and only clips can be linked to a class");
    }
    if (!factory)
        throw std::runtime_error("cannot link " + where::symbol(symbol) + " to an empty factory");
    // emplace leaves an existing link untouched, so a refused second link does not disturb the
    // first.
    if (!links_.emplace(symbol, std::move(factory)).second) {
        throw std::runtime_error("cannot link " + where::symbol(symbol) + ": it is linked already");
    }
}

stage::DisplayObjectPtr Library::create(const std::string& symbol) {
    const Symbol& def = entry(symbol).symbol;
    switch (kindOf(def)) {
        case SymbolKind::Clip: {
            // `this` travels in the init: it is the factory from which the clip builds its
            // children later.
            stage::ClipInit init{symbol, std::get<ClipSymbol>(def).timeline, this};
            auto linked = links_.find(symbol);
            if (linked == links_.end())
                return std::make_shared<stage::Clip>(init);
            std::shared_ptr<stage::Clip> clip = linked->second(init);
            if (!clip)
                throw std::runtime_error("the class linked to " + where::symbol(symbol) + " built nothing");
            return clip;
        }
        case SymbolKind::Drawing: {
            // Looked up again because entry() gives a const view and the graphic is stored here.
            // get() may wait for a load still running.
            auto it = symbols_.find(symbol);
            if (!it->second.graphic)
                it->second.graphic = loads_->get(it->second.load);
            return std::make_shared<stage::Drawing>(it->second.graphic);
        }
        case SymbolKind::Button: {
            // One after the other, so that the looks are built in a fixed order.
            const auto& button = std::get<ButtonSymbol>(def);
            // C++ leaves the order of evaluating function arguments open, hence the named steps.
            // Looks that name the same symbol still get a node each.
            auto up = create(button.up);
            auto over = create(button.over);
            auto down = create(button.down);
            auto hit = create(button.hit);
            return std::make_shared<stage::Button>(std::move(up), std::move(over), std::move(down),
                                                   std::move(hit));
        }
        case SymbolKind::Sound:
            break;
    }
    throw std::runtime_error(where::symbol(symbol) + " is a sound, which has no display object");
}

stage::DisplayObjectPtr Library::instantiate(const std::string& symbol) {
    stage::DisplayObjectPtr node = create(symbol);
    node->runPendingSetups();
    return node;
}

void Library::throwNotBuiltAs(const std::string& symbol) {
    throw std::runtime_error(where::symbol(symbol) +
                             " does not build the requested class; link that class to it first");
}

}  // namespace fw::artwork
