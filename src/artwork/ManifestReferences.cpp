#include <algorithm>
#include <string_view>
#include <unordered_map>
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
    const std::string* owner;
    std::size_t placement;            // of a clip
    const std::string* instanceName;  // of a clip's placement
    const char* state = nullptr;      // of a button
    bool isButtonState() const { return state != nullptr; }

    // Spelt out only for a message.
    std::string place() const {
        return isButtonState() ? where::symbol(*owner) + ": state " + quote(state)
                               : where::placement(*owner, placement, *instanceName);
    }
};

std::vector<Reference> referencesOf(const std::string& name, const Symbol& symbol) {
    std::vector<Reference> refs;
    if (const auto* clip = std::get_if<ClipSymbol>(&symbol)) {
        const auto& placements = clip->timeline->placements;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            refs.push_back({&placements[i].symbol, &name, i, &placements[i].name});
        }
    } else if (const auto* button = std::get_if<ButtonSymbol>(&symbol)) {
        for (auto [state, target] : {std::pair{"up", &button->up}, std::pair{"over", &button->over},
                                     std::pair{"down", &button->down}, std::pair{"hit", &button->hit}}) {
            refs.push_back({target, &name, 0, nullptr, state});
        }
    }
    return refs;
}

// The symbols by their place in the manifest's map, each with the places of the symbols it is
// built from, so that the walk below looks no name up.
struct SymbolGraph {
    std::vector<const std::string*> names;
    std::vector<SymbolKind> kinds;
    std::vector<std::size_t> firstChild;  // children of i: child[firstChild[i] .. firstChild[i + 1])
    std::vector<std::size_t> child;
};

// Depth-first walk that reports the first symbol found inside itself, with the chain that
// leads back to it (instantiating it would never end), and a symbol nested deeper than
// kMaxNesting (instantiating it would exhaust the stack). The walk keeps its own stack, so a
// manifest that nests without end cannot exhaust it either.
class NestingCheck {
  public:
    NestingCheck(const SymbolGraph& graph, const std::string& file)
        : graph_(graph), file_(file), heights_(graph.names.size(), kUnseen) {}

    void visit(std::size_t start) {
        if (heights_[start] != kUnseen)
            return;
        enter(start);
        while (!path_.empty()) {
            Step& step = path_.back();
            if (step.next < graph_.firstChild[step.symbol + 1]) {
                const std::size_t child = graph_.child[step.next++];
                const int known = heights_[child];
                if (known == kUnseen)
                    enter(child);
                else if (known == kOpen)
                    reportCycle(child);
                else
                    step.inner = std::max(step.inner, known);
                continue;
            }
            // A clip or a button counts as a level.
            const SymbolKind kind = graph_.kinds[step.symbol];
            const int height = step.inner + (kind == SymbolKind::Clip || kind == SymbolKind::Button ? 1 : 0);
            if (height > kMaxNesting) {
                throw LoadError(file_, where::symbol(*graph_.names[step.symbol]) +
                                           ": clips and buttons nested more than " +
                                           std::to_string(kMaxNesting) + " levels deep");
            }
            heights_[step.symbol] = height;
            path_.pop_back();
            if (!path_.empty())
                path_.back().inner = std::max(path_.back().inner, height);
        }
    }

  private:
    static constexpr int kUnseen = -2;
    // Height of a symbol still on the path.
    static constexpr int kOpen = -1;

    struct Step {
        std::size_t symbol;
        std::size_t next;  // in graph_.child
        int inner = 0;     // the most levels any symbol inside it has
    };

    void enter(std::size_t symbol) {
        heights_[symbol] = kOpen;
        path_.push_back({symbol, graph_.firstChild[symbol]});
    }

    [[noreturn]] void reportCycle(std::size_t symbol) const {
        auto start = std::find_if(path_.begin(), path_.end(), [&](const Step& s) { return s.symbol == symbol; });
        std::string chain;
        for (auto it = start; it != path_.end(); ++it)
            chain += quote(*graph_.names[it->symbol]) + " -> ";
        const std::string& name = *graph_.names[symbol];
        throw LoadError(file_, where::symbol(name) + ": contains itself: " + chain + quote(name));
    }

    const SymbolGraph& graph_;
    const std::string& file_;
    std::vector<int> heights_;
    std::vector<Step> path_;
};

}  // namespace

void checkReferences(const Manifest& manifest, const std::string& fileName) {
    SymbolGraph graph;
    std::unordered_map<std::string_view, std::size_t> placeOf;
    placeOf.reserve(manifest.symbols.size());
    for (const auto& [name, symbol] : manifest.symbols) {
        placeOf.emplace(name, graph.names.size());
        graph.names.push_back(&name);
        graph.kinds.push_back(kindOf(symbol));
    }
    for (const auto& [name, symbol] : manifest.symbols) {
        graph.firstChild.push_back(graph.child.size());
        for (const Reference& ref : referencesOf(name, symbol)) {
            auto target = placeOf.find(*ref.target);
            if (target == placeOf.end()) {
                throw LoadError(fileName, ref.place() + ": unknown symbol " + quote(*ref.target));
            }
            const SymbolKind kind = graph.kinds[target->second];
            if (kind == SymbolKind::Sound || (ref.isButtonState() && kind == SymbolKind::Button)) {
                throw LoadError(
                    fileName,
                    ref.place() + ": symbol " + quote(*ref.target) + " is a " + kindName(kind) +
                        (ref.isButtonState() ? ", not a drawing or clip" : ", which cannot be placed"));
            }
            graph.child.push_back(target->second);
        }
    }
    graph.firstChild.push_back(graph.child.size());
    NestingCheck nesting(graph, fileName);
    for (std::size_t i = 0; i < graph.names.size(); ++i)
        nesting.visit(i);
}

}  // namespace fw::artwork
