#pragma once

#include <map>
#include <string>
#include <string_view>

#include "artwork/Library.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"

namespace fw::app {

// The six layer operations on the avatar stage `Character`. A layer is named by its instance
// name; a slot (`Piercing3`) is reached through its container, as the catalogue says.
//
// Frame-number rule, the same for every caller: a frame below 1 shows frame 1, a frame beyond
// the layer's last frame shows the last; `GetVariant` reports the frame shown.
class Avatar {
  public:
    // Checks that the artwork has every child of the catalogue, and throws std::runtime_error
    // naming the missing ones otherwise: a broken artwork is a start-up error, not a later crash.
    explicit Avatar(stage::Clip& character);

    // Notes every child of the catalogue as an instance that `library` must have in the clip
    // placed as `Character` on frame `frame` of `rootSymbol`, so that the library's check names
    // all the missing ones before anything is shown.
    static void requireChildren(artwork::Library& library, const std::string& rootSymbol, int frame);

    void SetVariant(std::string_view layer, int frame);
    int GetVariant(std::string_view layer) const;
    void SetLayerVisible(std::string_view layer, bool visible);
    bool GetLayerVisible(std::string_view layer) const;
    // Exchanges the stacking positions of two direct children of `Character`.
    void SwapDepths(std::string_view a, std::string_view b);
    // Replaces all eight values of the layer's transform with a copy of `transform`.
    void SetLayerTint(std::string_view layer, const stage::ColorTransform& transform);

    // The steps of the start state, in catalogue order: front and back hair on variant 2; the
    // near-black tint; `Watermark` hidden.
    void applyStartVariants();
    void applyStartTints();
    void applyStartVisibility();

    stage::Clip& stageClip() const { return character_; }
    // Throws std::logic_error for a name that is not in the catalogue: a caller's typo, since
    // every child of the catalogue is checked when the avatar is made.
    stage::DisplayObject& child(std::string_view name) const;
    stage::Clip& layer(std::string_view name) const;

  private:
    stage::Clip& character_;
    std::map<std::string, stage::DisplayObject*, std::less<>> children_;
};

}  // namespace fw::app
