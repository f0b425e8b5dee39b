/*
 * Turns the layer catalogue into checked pointers to the character's display objects and runs the
 * layer operations through them. The constructor walks the catalogue once and fills `children_`;
 * `child` looks names up there, `layer` narrows the result to a clip, and the operations build on
 * these two. The start steps reread the catalogue and act on the rows whose start state matches.
 */
#include "app/Avatar.h"

#include <stdexcept>

#include "app/LayerCatalogue.h"

namespace fw::app {

namespace {

// Code drives the frames of these, or reaches children through them.
bool needsClip(Role role) {
    return role == Role::Layer || role == Role::Slot || role == Role::TintOnly || role == Role::Container;
}

}  // namespace

void Avatar::requireChildren(artwork::Library& library, const std::string& rootSymbol, int frame) {
    for (const CatalogueRow& row : kLayerCatalogue) {
        artwork::RequiredInstance instance{
            rootSymbol, {{std::string(kStageName), frame}}, needsClip(row.role)};
        // A slot gets one more step in its path: `Piercing3` becomes Character, Piercing,
        // Piercing3, while `Face` is just Character, Face.
        if (row.in != kStageName)
            instance.path.push_back({std::string(row.in)});
        instance.path.push_back({std::string(row.child)});
        library.require(std::move(instance));
    }
}

Avatar::Avatar(stage::Clip& character) : character_(character) {
    std::string missing;
    for (const CatalogueRow& row : kLayerCatalogue) {
        // When a slot's container is null here, the slot counts as missing too.
        auto* parent = row.in == kStageName ? &character_ : character_.childAs<stage::Container>(row.in);
        stage::DisplayObject* node = parent ? parent->childByName(row.child) : nullptr;
        bool isClip = dynamic_cast<stage::Clip*>(node) != nullptr;
        // A child that is present but not a clip is reported like an absent one, because `layer`
        // later casts without testing.
        if (node == nullptr || (needsClip(row.role) && !isClip)) {
            // Names are collected so that one exception lists every gap: without the container it
            // reads "Piercing, Piercing1, Piercing2, Piercing3, Piercing4".
            missing += (missing.empty() ? "" : ", ") + std::string(row.child);
            continue;
        }
        children_.emplace(std::string(row.child), node);
    }
    if (!missing.empty())
        throw std::runtime_error("the avatar artwork lacks these children of Character: " + missing);
}

stage::DisplayObject& Avatar::child(std::string_view name) const {
    // The map's transparent comparator finds a string_view without building a std::string.
    auto it = children_.find(name);
    if (it == children_.end()) {
        throw std::logic_error("the avatar has no layer \"" + std::string(name) +
                               "\": not a child of the layer catalogue; check the instance name");
    }
    return *it->second;
}

// The name must belong to a row whose role needs a clip; `child` only proves that it is in the
// catalogue.
stage::Clip& Avatar::layer(std::string_view name) const {
    return static_cast<stage::Clip&>(child(name));
}

void Avatar::SetVariant(std::string_view name, int frame) {
    layer(name).gotoAndStop(frame);
}

int Avatar::GetVariant(std::string_view name) const {
    return layer(name).currentFrame();
}

void Avatar::SetLayerVisible(std::string_view name, bool visible) {
    child(name).setVisible(visible);
}

bool Avatar::GetLayerVisible(std::string_view name) const {
    return child(name).visible();
}

void Avatar::SwapDepths(std::string_view a, std::string_view b) {
    character_.swapChildren(&child(a), &child(b));
}

void Avatar::SetLayerTint(std::string_view name, const stage::ColorTransform& transform) {
    child(name).setColorTransform(transform);
}

void Avatar::applyStartVariants() {
    for (const CatalogueRow& row : kLayerCatalogue) {
        // Only rows of role Layer carry Variant2, which the cast behind SetVariant relies on.
        if (row.start == StartState::Variant2)
            SetVariant(row.child, 2);
    }
}

void Avatar::applyStartTints() {
    for (const CatalogueRow& row : kLayerCatalogue) {
        if (row.start == StartState::NearBlack)
            SetLayerTint(row.child, stage::ColorTransform::nearBlack());
    }
}

void Avatar::applyStartVisibility() {
    for (const CatalogueRow& row : kLayerCatalogue) {
        if (row.start == StartState::Hidden)
            SetLayerVisible(row.child, false);
    }
}

}  // namespace fw::app
