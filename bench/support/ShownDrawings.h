// The SVG drawings a subtree shows, for benchmarks whose anchor draws the same picture another way.
#pragma once

#include "render/SvgGraphic.h"
#include "stage/Button.h"
#include "stage/Container.h"
#include "stage/Drawing.h"

namespace fw::bench {

// Calls visit(svg, toSpace) for every shown SVG drawing under `node`, back to front as the screen
// stacks them, where `toSpace` maps the drawing's own units into the space `nodeToSpace` maps
// `node` into. A button counts with its displayed look only.
template <class Visit>
void forEachShownSvg(const stage::DisplayObject& node, const stage::Affine& nodeToSpace, Visit&& visit) {
    if (!node.visible())
        return;
    if (const auto* d = dynamic_cast<const stage::Drawing*>(&node)) {
        if (const auto* svg = dynamic_cast<const render::SvgGraphic*>(&d->graphic()))
            visit(*svg, nodeToSpace);
        return;
    }
    const auto child = [&](const stage::DisplayObject& c) {
        forEachShownSvg(c, c.transform().then(nodeToSpace), visit);
    };
    if (const auto* b = dynamic_cast<const stage::Button*>(&node)) {
        child(b->displayedLook());
    } else if (const auto* c = dynamic_cast<const stage::Container*>(&node)) {
        for (const auto& kid : c->children())
            child(*kid);
    }
}

}  // namespace fw::bench
