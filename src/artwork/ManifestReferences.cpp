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

// Depth-first walk that reports the first symbol found inside itself, with the chain that
// leads back to it (instantiating it would never end), and a symbol nested deeper than
// kMaxNesting (instantiating it would exhaust the stack). The walk keeps its own stack, so a
// manifest that nests without end cannot exhaust it either.
class NestingCheck {
  public:
    NestingCheck(const Manifest& manifest, const std::string& file) : manifest_(manifest), file_(file) {}

    void visit(const std::string& start) {
        if (heights_.contains(start))
            return;
        enter(start);
        while (!path_.empty()) {
            Step& step = path_.back();
            if (step.next < step.refs.size()) {
                const std::string& child = manifest_.symbols.find(*step.refs[step.next++].target)->first;
                auto known = heights_.find(child);
                if (known == heights_.end()) {
                    enter(child);
                } else if (known->second == kOpen) {
                    reportCycle(child);
                } else {
                    step.inner = std::max(step.inner, known->second);
                }
                continue;
            }
            int height = step.inner + (step.nests ? 1 : 0);
            const std::string& name = *step.name;
            if (height > kMaxNesting) {
                throw LoadError(file_, where::symbol(name) + ": clips and buttons nested more than " +
                                           std::to_string(kMaxNesting) + " levels deep");
            }
            heights_[name] = height;
            path_.pop_back();
            if (!path_.empty())
                path_.back().inner = std::max(path_.back().inner, height);
        }
    }

  private:
    // Height of a symbol still on the path.
    static constexpr int kOpen = -1;

    struct Step {
        const std::string* name;
        std::vector<Reference> refs;
        std::size_t next = 0;
        bool nests;     // a clip or a button, which counts as a level
        int inner = 0;  // the most levels any symbol inside it has
    };

    void enter(const std::string& name) {
        heights_[name] = kOpen;
        const Symbol& symbol = manifest_.symbols.find(name)->second;
        bool nests = kindOf(symbol) == SymbolKind::Clip || kindOf(symbol) == SymbolKind::Button;
        path_.push_back({&name, referencesOf(name, symbol), 0, nests});
    }

    [[noreturn]] void reportCycle(const std::string& name) const {
        auto start = std::find_if(path_.begin(), path_.end(), [&](const Step& s) { return *s.name == name; });
        std::string chain;
        for (auto it = start; it != path_.end(); ++it)
            chain += quote(*it->name) + " -> ";
        throw LoadError(file_, where::symbol(name) + ": contains itself: " + chain + quote(name));
    }

    const Manifest& manifest_;
    const std::string& file_;
    std::map<std::string_view, int> heights_;
    std::vector<Step> path_;
};

}  // namespace

void checkReferences(const Manifest& manifest, const std::string& fileName) {
    for (const auto& [name, symbol] : manifest.symbols) {
        for (const Reference& ref : referencesOf(name, symbol)) {
            auto target = manifest.symbols.find(*ref.target);
            if (target == manifest.symbols.end()) {
                throw LoadError(fileName, ref.place() + ": unknown symbol " + quote(*ref.target));
            }
            SymbolKind kind = kindOf(target->second);
            if (kind == SymbolKind::Sound || (ref.isButtonState() && kind == SymbolKind::Button)) {
                throw LoadError(
                    fileName,
                    ref.place() + ": symbol " + quote(*ref.target) + " is a " + kindName(kind) +
                        (ref.isButtonState() ? ", not a drawing or clip" : ", which cannot be placed"));
            }
        }
    }
    NestingCheck nesting(manifest, fileName);
    for (const auto& entry : manifest.symbols)
        nesting.visit(entry.first);
}

}  // namespace fw::artwork
