#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "artwork/LoadError.h"
#include "artwork/Manifest.h"
#include "artwork/Where.h"

namespace fw::artwork {

namespace {

using where::quote;

// One symbol that another is built from, and where the manifest names it.
struct Reference {
    const std::string* target;
    std::string place;
    bool isButtonState;
};

std::vector<Reference> referencesOf(const std::string& name, const Symbol& symbol) {
    std::vector<Reference> refs;
    if (const auto* clip = std::get_if<ClipSymbol>(&symbol)) {
        const auto& placements = clip->timeline->placements;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            refs.push_back({&placements[i].symbol, where::placement(name, i, placements[i].name), false});
        }
    } else if (const auto* button = std::get_if<ButtonSymbol>(&symbol)) {
        for (auto [state, target] : {std::pair{"up", &button->up}, std::pair{"over", &button->over},
                                     std::pair{"down", &button->down}, std::pair{"hit", &button->hit}}) {
            refs.push_back({target, where::symbol(name) + ": state " + quote(state), true});
        }
    }
    return refs;
}

// Depth-first walk that reports the first symbol found inside itself, with the chain that
// leads back to it. Without this check, instantiating such a symbol would never end.
class CycleFinder {
  public:
    CycleFinder(const Manifest& manifest, const std::string& file) : manifest_(manifest), file_(file) {}

    void visit(const std::string& name) {
        auto mark = marks_.find(name);
        if (mark != marks_.end()) {
            if (mark->second == Mark::Open)
                reportCycle(name);
            return;
        }
        marks_[name] = Mark::Open;
        path_.push_back(&name);
        for (const Reference& ref : referencesOf(name, manifest_.symbols.find(name)->second)) {
            visit(manifest_.symbols.find(*ref.target)->first);
        }
        path_.pop_back();
        marks_[name] = Mark::Done;
    }

  private:
    enum class Mark { Open, Done };

    [[noreturn]] void reportCycle(const std::string& name) const {
        auto start =
            std::find_if(path_.begin(), path_.end(), [&](const std::string* n) { return *n == name; });
        std::string chain;
        for (auto it = start; it != path_.end(); ++it)
            chain += quote(**it) + " -> ";
        throw LoadError(file_, where::symbol(name) + ": contains itself: " + chain + quote(name));
    }

    const Manifest& manifest_;
    const std::string& file_;
    std::map<std::string_view, Mark> marks_;
    std::vector<const std::string*> path_;
};

}  // namespace

void checkReferences(const Manifest& manifest, const std::string& fileName) {
    for (const auto& [name, symbol] : manifest.symbols) {
        for (const Reference& ref : referencesOf(name, symbol)) {
            auto target = manifest.symbols.find(*ref.target);
            if (target == manifest.symbols.end()) {
                throw LoadError(fileName, ref.place + ": unknown symbol " + quote(*ref.target));
            }
            SymbolKind kind = kindOf(target->second);
            if (kind == SymbolKind::Sound || (ref.isButtonState && kind == SymbolKind::Button)) {
                throw LoadError(
                    fileName,
                    ref.place + ": symbol " + quote(*ref.target) + " is a " + kindName(kind) +
                        (ref.isButtonState ? ", not a drawing or clip" : ", which cannot be placed"));
            }
        }
    }
    CycleFinder finder(manifest, fileName);
    for (const auto& entry : manifest.symbols)
        finder.visit(entry.first);
}

}  // namespace fw::artwork
