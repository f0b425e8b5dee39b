#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "stage/Geometry.h"
#include "stage/Timeline.h"

namespace fw::artwork {

enum class SymbolKind { Clip, Drawing, Button, Sound };

// "clip", "drawing", "button" or "sound", as the manifest spells the kind.
const char* kindName(SymbolKind kind);

struct ClipSymbol {
    std::shared_ptr<const stage::Timeline> timeline;
};

// `file` is relative to the library folder and stays inside it.
struct DrawingSymbol {
    std::string file;
    stage::Rect bounds;
};

// Every state names a symbol: an omitted state repeats `up`.
struct ButtonSymbol {
    std::string up, over, down, hit;
};

struct SoundSymbol {
    std::string file;
};

// The alternatives are in the order of SymbolKind.
using Symbol = std::variant<ClipSymbol, DrawingSymbol, ButtonSymbol, SoundSymbol>;

inline SymbolKind kindOf(const Symbol& symbol) {
    return static_cast<SymbolKind>(symbol.index());
}

struct Manifest {
    double frameRate = 24;
    std::map<std::string, Symbol, std::less<>> symbols;
};

// Reads the text of library.json and checks all of it that needs no other file: every field and
// its type, frame spans, file paths that would leave the library folder, placements and button
// states that name no symbol (or one that cannot be shown), and clips that contain themselves.
// Throws LoadError headed by `fileName`, the manifest as messages should name it.
// A large manifest's symbols are parsed on several threads.
Manifest parseManifest(std::string_view text, const std::string& fileName);

// The same in one pass, symbol after symbol, which parseManifest falls back on whenever the
// manifest has a fault, so that which fault is reported never depends on the threads.
Manifest parseManifestInOrder(std::string_view text, const std::string& fileName);

// How many clips and buttons may sit one inside the next: far more than any artwork needs, and
// few enough that instantiating them stays well within the stack.
inline constexpr int kMaxNesting = 100;

// The cross-reference part of parseManifest: references resolve to symbols that can be shown, no
// clip or button contains itself, directly or through others, and none nests deeper than
// kMaxNesting.
void checkReferences(const Manifest& manifest, const std::string& fileName);

}  // namespace fw::artwork
