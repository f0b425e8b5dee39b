/*
 * Turns the text of library.json into a Manifest, or throws a LoadError that names the file and
 * the place of the fault. parseManifest first tries parseInSlices, which parses symbols separately
 * on several threads and gives up without a message at a fault in them; parseManifestInOrder then
 * reads the whole text again and reports it. Both routes share readTopLevel, readSymbol and
 * checkReferences, so they apply the same rules. The read functions go through Fields, which
 * checks types and ranges and words the messages. Names of other symbols are only copied while
 * reading, and checked once all symbols are known.
 */
#include "artwork/Manifest.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "artwork/JsonText.h"
#include "artwork/LoadError.h"
#include "artwork/ManifestSlices.h"
#include "artwork/ParallelLoads.h"
#include "artwork/Where.h"

namespace fw::artwork {

const char* kindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip:
            return "clip";
        case SymbolKind::Drawing:
            return "drawing";
        case SymbolKind::Button:
            return "button";
        case SymbolKind::Sound:
            return "sound";
    }
    // None of the four kinds gets here; it covers a value cast from outside the enum.
    return "?";
}

namespace {

using nlohmann::json;
using where::quote;

// Where an object sits in the manifest, spelt out only for a message: most objects have none.
struct Place {
    // Both pointers are borrowed, so the strings must outlive the Fields object that holds this
    // place.
    const std::string* symbol = nullptr;  // none: the top level
    std::size_t placement = 0;            // 0: the symbol itself, else placement n of its clip
    const std::string* name = nullptr;    // the placement's instance name, if any

    // Placements are stored counting from 1 so that 0 can mean the symbol itself. The placement at
    // index 2 is stored as 3 and handed to where::placement as 2 again.
    std::string text() const {
        if (!symbol)
            return "";
        return placement == 0 ? where::symbol(*symbol)
                              : where::placement(*symbol, placement - 1, name ? *name : std::string());
    }
};

// Reads one JSON object of the manifest; every fault names the file and the place in it.
class Fields {
  public:
    // Keeps references to the file name and the object, so both must outlive it. Refusing anything
    // but an object here lets the other methods look up keys without checking again.
    Fields(const std::string& file, Place place, const json& object)
        : file_(file), place_(place), object_(object) {
        if (!object.is_object())
            fail("must be an object, not " + typeOf(object));
    }

    [[noreturn]] void fail(const std::string& problem) const {
        std::string place = place_.text();
        throw LoadError(file_, place.empty() ? problem : place + ": " + problem);
    }

    // Unknown fields are refused so that a misspelt optional field cannot silently fall back to
    // its default.
    void allowOnly(std::initializer_list<const char*> keys) const {
        for (const auto& item : object_.items()) {
            bool known = false;
            for (const char* key : keys)
                known = known || item.key() == key;
            if (!known)
                fail("unknown field " + quote(item.key()));
        }
    }

    // A field set to null counts as present. It therefore fails the type check of its reader
    // instead of quietly getting the default.
    bool has(const char* key) const { return object_.contains(key); }

    // The result refers into the parsed document and lives only as long as that does.
    const json& required(const char* key) const {
        auto it = object_.find(key);
        if (it == object_.end())
            fail("missing field " + quote(key));
        return *it;
    }

    std::string string(const char* key) const {
        const json& value = required(key);
        if (!value.is_string())
            wrongType(key, "a string", value);
        return value.get<std::string>();
    }

    std::string optionalString(const char* key, const std::string& fallback) const {
        return has(key) ? string(key) : fallback;
    }

    double number(const char* key) const { return numberValue(key, required(key)); }

    double optionalNumber(const char* key, double fallback) const {
        return has(key) ? number(key) : fallback;
    }

    bool optionalBool(const char* key, bool fallback) const {
        if (!has(key))
            return fallback;
        const auto& value = object_.at(key);
        if (!value.is_boolean())
            fail(quote(key) + " must be true or false");
        return value.get<bool>();
    }

    double positiveNumber(const char* key) const {
        double value = number(key);
        // Written as a negation so that NaN, which fails every comparison, would be refused along
        // with zero and negatives.
        if (!(value > 0))
            fail(quote(key) + " must be above 0");
        return value;
    }

    int integer(const char* key) const { return integerValue(key, required(key)); }

    // A fixed-length array of numbers such as [first, last] or [x, y, width, height].
    std::vector<double> numbers(const char* key, std::size_t count, const char* shape, bool whole) const {
        const json& value = required(key);
        if (!value.is_array() || value.size() != count)
            fail(quote(key) + " must be " + shape);
        std::vector<double> out;
        for (const json& item : value) {
            // With `whole`, 2.0 is refused, because nlohmann stores it as a float. Without it,
            // whole numbers and fractions may be mixed.
            bool ok = whole ? item.is_number_integer() : item.is_number();
            if (!ok)
                fail(quote(key) + " must be " + shape);
            // Whole numbers pass through integerValue for its range check. A double holds every
            // 32-bit int exactly, so the caller can cast back without loss.
            out.push_back(whole ? integerValue(key, item) : item.get<double>());
        }
        return out;
    }

    // A file inside the library folder: relative, and never climbing out of it.
    std::string file(const char* key) const {
        std::string path = string(key);
        if (path.empty())
            fail(quote(key) + " is empty");
        std::filesystem::path p(path);
        // has_root_path also catches a Windows drive without a slash, such as "C:x.svg", which
        // is_absolute would let through.
        if (p.has_root_path())
            fail("file " + quote(path) + " must be relative to the library folder");
        for (const auto& part : p) {
            // Whole path components are compared: "a..b.svg" passes, while "a/../b.svg" is refused
            // even though it would stay inside the folder.
            if (part == "..")
                fail("file " + quote(path) + " leaves the library folder");
        }
        return path;
    }

  private:
    static std::string typeOf(const json& value) {
        std::string type = value.type_name();
        return (type == "array" || type == "object" ? "an " : "a ") + type;
    }

    [[noreturn]] void wrongType(const char* key, const char* expected, const json& value) const {
        fail(quote(key) + " must be " + expected + ", not " + typeOf(value));
    }

    double numberValue(const char* key, const json& value) const {
        if (!value.is_number())
            wrongType(key, "a number", value);
        return value.get<double>();
    }

    // Narrows to int only after a range check, since a plain cast would silently change a number
    // that does not fit.
    int integerValue(const char* key, const json& value) const {
        if (!value.is_number_integer())
            wrongType(key, "a whole number", value);
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        // nlohmann's parser stores whole numbers without a minus sign as unsigned and the others
        // as signed, so each form is compared in its own type. With a 32-bit int, 3000000000
        // exceeds 2147483647 and is too large, while -3000000000 takes the signed branch below and
        // is out of range.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > max)
                fail(quote(key) + " is too large");
            return static_cast<int>(value.get<std::uint64_t>());
        }
        auto signedValue = value.get<std::int64_t>();
        if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max()) {
            fail(quote(key) + " is out of range");
        }
        return static_cast<int>(signedValue);
    }

    const std::string& file_;
    Place place_;
    const json& object_;
};

stage::Placement readPlacement(const std::string& file, const std::string& clip, std::size_t index,
                               const json& value, int totalFrames) {
    // The name comes first so that every later fault can point at the placement by it.
    const std::string* name = nullptr;
    // Only peeks at the name, before any checking. A value that is not an object, or a name that
    // is not a string, is left for Fields to refuse, and the message then gives the placement by
    // number alone.
    if (value.is_object()) {
        auto it = value.find("name");
        if (it != value.end() && it->is_string())
            name = it->get_ptr<const std::string*>();
    }
    Fields f(file, Place{&clip, index + 1, name}, value);
    f.allowOnly({"name", "symbol", "frames", "x", "y", "scaleX", "scaleY", "visible"});

    stage::Placement p;
    p.name = f.optionalString("name", "");
    p.symbol = f.string("symbol");
    // Both ends are inclusive and count from 1, so [5, 5] is a single frame.
    std::vector<double> span = f.numbers("frames", 2, "[first, last], two whole numbers", true);
    p.firstFrame = static_cast<int>(span[0]);
    p.lastFrame = static_cast<int>(span[1]);
    std::string spanText = "[" + std::to_string(p.firstFrame) + ", " + std::to_string(p.lastFrame) + "]";
    if (p.lastFrame < p.firstFrame)
        f.fail("frame span " + spanText + " ends before it starts");
    // The span is known to run forwards by now, so testing its two outer ends covers both numbers.
    // In a clip of 10 frames, [3, 12] is refused as outside 1..10.
    if (p.firstFrame < 1 || p.lastFrame > totalFrames) {
        f.fail("frame span " + spanText + " outside 1.." + std::to_string(totalFrames));
    }
    p.transform.translateX = f.optionalNumber("x", 0);
    p.transform.translateY = f.optionalNumber("y", 0);
    p.transform.scaleX = f.optionalNumber("scaleX", 1);
    p.transform.scaleY = f.optionalNumber("scaleY", 1);
    p.visible = f.optionalBool("visible", true);
    return p;
}

ClipSymbol readClip(const std::string& file, const std::string& name, const Fields& f, double libraryRate) {
    f.allowOnly({"kind", "frames", "placements", "frameRate"});
    auto timeline = std::make_shared<stage::Timeline>();
    // Read before the placements, whose spans are checked against it.
    timeline->totalFrames = f.integer("frames");
    if (timeline->totalFrames < 1)
        f.fail("\"frames\" must be at least 1");
    // A clip's own rate wins over the library's; a rate that is present but not above 0 is
    // refused, not replaced.
    timeline->frameRate = f.has("frameRate") ? f.positiveNumber("frameRate") : libraryRate;
    const json& placements = f.required("placements");
    if (!placements.is_array())
        f.fail("\"placements\" must be an array");
    for (std::size_t i = 0; i < placements.size(); ++i) {
        timeline->placements.push_back(readPlacement(file, name, i, placements[i], timeline->totalFrames));
    }
    return {std::move(timeline)};
}

DrawingSymbol readDrawing(const Fields& f) {
    f.allowOnly({"kind", "file", "bounds"});
    DrawingSymbol d;
    d.file = f.file("file");
    std::vector<double> b = f.numbers("bounds", 4, "[x, y, width, height], four numbers", false);
    // Zero is allowed for width and height, and x and y may be negative.
    if (b[2] < 0 || b[3] < 0)
        f.fail("\"bounds\" has a negative width or height");
    d.bounds = {b[0], b[1], b[2], b[3]};
    return d;
}

ButtonSymbol readButton(const Fields& f) {
    f.allowOnly({"kind", "up", "over", "down", "hit"});
    ButtonSymbol b;
    b.up = f.string("up");
    // A button that gives only "up" looks the same in all four states and is hit where that look
    // is.
    b.over = f.optionalString("over", b.up);
    b.down = f.optionalString("down", b.up);
    b.hit = f.optionalString("hit", b.up);
    return b;
}

SoundSymbol readSound(const Fields& f) {
    f.allowOnly({"kind", "file"});
    return {f.file("file")};
}

Symbol readSymbol(const std::string& file, const std::string& name, const json& value, double libraryRate) {
    Fields f(file, Place{&name}, value);
    // Read before the unknown-field check, because the kind decides which fields are allowed.
    std::string kind = f.string("kind");
    if (kind == "clip")
        return readClip(file, name, f, libraryRate);
    if (kind == "drawing")
        return readDrawing(f);
    if (kind == "button")
        return readButton(f);
    if (kind == "sound")
        return readSound(f);
    f.fail("unknown kind " + quote(kind) + " (expected clip, drawing, button or sound)");
}

// The top level's own fields; returns the frame rate.
double readTopLevel(const std::string& fileName, const json& doc) {
    Fields top(fileName, Place{}, doc);
    top.allowOnly({"format", "frameRate", "symbols"});
    if (top.integer("format") != 1) {
        top.fail("\"format\" is " + std::to_string(top.integer("format")) + "; this app reads format 1");
    }
    const double frameRate = top.positiveNumber("frameRate");
    // Only the type is checked, not the contents, which lets parseInSlices pass an empty object
    // and read the symbols by itself.
    if (!top.required("symbols").is_object())
        top.fail("\"symbols\" must be an object");
    return frameRate;
}

// Each symbol parsed apart from the others, on several threads. Absent at the first fault of
// any kind: which fault a manifest reports is left to the parse in order.
std::optional<Manifest> parseInSlices(std::string_view text, const std::string& fileName) {
    // No slices means the text could not be cut up, and the caller falls back to the parse in
    // order.
    std::optional<ManifestSlices> slices = sliceManifest(text);
    if (!slices)
        return std::nullopt;
    Manifest manifest;
    using Parsed = std::pair<std::string, Symbol>;
    // One slot per symbol, sized before any thread starts. Each thread writes only the slots of
    // its own range, so the vector needs no lock, and the results stay in slice order.
    std::vector<std::optional<Parsed>> parsed(slices->symbols.size());
    std::atomic<bool> failed = false;
    try {
        // Rebuilds a small top level from the slices, so that readTopLevel makes the same checks
        // here as on a whole document.
        json top = json::object();
        top["format"] = parseJsonText(slices->format, fileName);
        top["frameRate"] = parseJsonText(slices->frameRate, fileName);
        top["symbols"] = json::object();
        manifest.frameRate = readTopLevel(fileName, top);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Parses the symbols from begin up to, not including, end. Exceptions are caught inside,
    // because one leaving a thread's function would end the program. The shared flag also makes
    // the other threads stop at their next symbol.
    auto parseRange = [&](std::size_t begin, std::size_t end) {
        try {
            for (std::size_t i = begin; i < end && !failed; ++i) {
                const auto [name, value] = slices->symbols[i];
                std::string key(name);
                // Only marked as a failure here; the parse in order words the message for an empty
                // name.
                if (key.empty()) {
                    failed = true;
                    return;
                }
                Symbol symbol = readSymbol(fileName, key, parseJsonText(value, fileName), manifest.frameRate);
                parsed[i].emplace(std::move(key), std::move(symbol));
            }
        } catch (const std::exception&) {
            failed = true;
        }
    };
    // A few hundred symbols a thread, on as many threads as the drawings load on.
    const std::size_t count = parsed.size();
    // 1000 symbols give 1000 / 256 = 3 threads, if the default allows as many, with the ranges 0
    // to 333, 333 to 666 and 666 to 1000. Fewer than 512 give one thread, so no helper is started.
    const std::size_t threads = std::clamp<std::size_t>(count / 256, 1, ParallelLoads::defaultThreads());
    {
        // A jthread joins when destroyed, so the end of this block waits for the helpers. Reading
        // `parsed` and the final state of `failed` must stay after it.
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t t = 1; t < threads; ++t)
                helpers.emplace_back(parseRange, count * t / threads, count * (t + 1) / threads);
        } catch (const std::system_error&) {
            // The system may refuse another thread. The flag stops the helpers already running,
            // and the manifest is then parsed in order.
            failed = true;
        }
        // The calling thread takes the first range itself, which is why the helpers start at 1.
        parseRange(0, count / threads);
    }
    if (failed)
        return std::nullopt;
    for (auto& symbol : parsed) {
        // Each slot is filled, since nothing failed. A name that is already there ends the
        // attempt, and the parse in order reports the repeated key.
        if (!manifest.symbols.emplace(std::move(symbol->first), std::move(symbol->second)).second)
            return std::nullopt;
    }
    // Outside the try blocks on purpose: what it throws goes straight to the caller, with no
    // second parse.
    checkReferences(manifest, fileName);
    return manifest;
}

}  // namespace

Manifest parseManifestInOrder(std::string_view text, const std::string& fileName) {
    json doc = parseJsonText(text, fileName);
    Manifest manifest;
    manifest.frameRate = readTopLevel(fileName, doc);
    // A second reader of the top level, wanted only for its fail(), which gives the file name
    // without a symbol.
    Fields top(fileName, Place{}, doc);
    // nlohmann::json keeps members sorted by key, so of several faulty symbols the first by name
    // is reported.
    for (const auto& item : doc.at("symbols").items()) {
        if (item.key().empty())
            top.fail("a symbol has an empty name");
        // The emplace cannot meet an existing name, as parseJsonText has refused repeated keys.
        manifest.symbols.emplace(item.key(),
                                 readSymbol(fileName, item.key(), item.value(), manifest.frameRate));
    }
    checkReferences(manifest, fileName);
    return manifest;
}

Manifest parseManifest(std::string_view text, const std::string& fileName) {
    // A good manifest normally ends here; a faulty one may be parsed twice, which costs time only
    // when loading is about to fail anyway.
    if (std::optional<Manifest> manifest = parseInSlices(text, fileName))
        return std::move(*manifest);
    return parseManifestInOrder(text, fileName);
}

}  // namespace fw::artwork
