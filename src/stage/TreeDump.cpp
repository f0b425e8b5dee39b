/*
 * Writes a subtree depth first into one string stream, each parent before its children and the
 * children in container order. Scale, hidden state and colour transform appear only when they
 * differ from the plain case, which keeps lines short and differences easy to spot.
 */
#include "stage/TreeDump.h"

#include <cstdio>
#include <sstream>

#include "stage/Button.h"
#include "stage/Clip.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace fw::stage {

namespace {

std::string number(double v) {
    // Six significant digits hide rounding noise: 0.1 + 0.2 prints as 0.3, and 1234567 as
    // 1.23457e+06. The longest such text fits well within the buffer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

const char* kindOf(const DisplayObject& node) {
    // The order matters: a Stage is also a Container, so the narrower type has to be tested first.
    if (dynamic_cast<const Stage*>(&node))
        return "stage";
    if (dynamic_cast<const Clip*>(&node))
        return "clip";
    if (dynamic_cast<const Container*>(&node))
        return "container";
    if (dynamic_cast<const Button*>(&node))
        return "button";
    if (dynamic_cast<const Drawing*>(&node))
        return "drawing";
    return "node";
}

void dump(const DisplayObject& node, int depth, std::ostringstream& out) {
    // An unnamed drawing at depth 2 starts with four spaces and then "- [drawing]".
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (node.name().empty() ? "-" : node.name())
        << " [" << kindOf(node) << "]";
    if (auto* clip = dynamic_cast<const Clip*>(&node))
        out << " frame=" << clip->currentFrame() << "/" << clip->totalFrames();
    out << " x=" << number(node.x()) << " y=" << number(node.y()) << " w=" << number(node.width())
        << " h=" << number(node.height());
    if (node.scaleX() != 1 || node.scaleY() != 1)
        out << " scale=" << number(node.scaleX()) << "," << number(node.scaleY());
    if (!node.visible())
        out << " hidden";
    const ColorTransform& ct = node.colorTransform();
    // Once any part differs, all eight values are written: four multipliers, then four offsets,
    // each in red, green, blue, alpha order.
    if (!ct.isIdentity()) {
        out << " ct=" << number(ct.redMultiplier) << "," << number(ct.greenMultiplier) << ","
            << number(ct.blueMultiplier) << "," << number(ct.alphaMultiplier) << "," << number(ct.redOffset)
            << "," << number(ct.greenOffset) << "," << number(ct.blueOffset) << "," << number(ct.alphaOffset);
    }
    out << "\n";
    // Only containers are descended into; any other node ends its branch here.
    if (auto* c = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : c->children())
            dump(*child, depth + 1, out);
    }
}

}  // namespace

std::string dumpTree(const DisplayObject& node) {
    std::ostringstream out;
    dump(node, 0, out);
    return out.str();
}

}  // namespace fw::stage
