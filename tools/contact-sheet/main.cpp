// contact-sheet: renders every frame of every layer of the avatar side by side, one PNG per
// layer, plus the start-state avatar, a few random outfits, every page and sub-page of the item
// panel, and a JSON summary of each frame's drawn bounds. For people reviewing the artwork, and
// for tests that look at it.
//
//   contact-sheet OUT_DIR [--library DIR] [--seed N] [--outfits N]

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Avatar.h"
#include "app/LayerCatalogue.h"
#include "artwork/Library.h"
#include "artwork/LibraryFolder.h"
#include "render/Image.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"
#include "stage/Random.h"

namespace {

using namespace fw;
namespace fs = std::filesystem;

constexpr int kCell = 200;        // thumbnail size of one frame
constexpr int kLabel = 18;        // height of the frame-number strip
constexpr double kCanvas = 1000;  // the avatar's authored canvas

// Decides which catalogue rows get a sheet of their own. TintOnly rows count here, although
// dressAtRandom does not draw a frame for them.
bool isVariantLayer(const app::CatalogueRow& row) {
    return row.role == app::Role::Layer || row.role == app::Role::Slot || row.role == app::Role::TintOnly;
}

// Paints the image unscaled with its top left corner at (x, y). It leaves the image as the cairo
// source, so a caller must set a colour again before drawing text or lines.
void blit(cairo_t* cr, const render::Image& img, int x, int y) {
    cairo_set_source_surface(cr, img.surface(), x, y);
    cairo_paint(cr);
}

// Steps one layer of the shared avatar through its frames, drawing each into a row of cells, and
// returns the layer's entry for the summary. The avatar is changed on the way and put back on the
// frame it was showing.
nlohmann::json sheetForLayer(app::Avatar& avatar, const app::CatalogueRow& row, const fs::path& out) {
    stage::Clip& layer = avatar.layer(row.child);
    const int frames = layer.totalFrames();
    const int shown = layer.currentFrame();
    // One cell per frame with the label strip on top: 20 frames give 4000 by 218 pixels.
    render::Image sheet(frames * kCell, kCell + kLabel);
    sheet.fill(0xFFFFFFFF);
    cairo_t* cr = cairo_create(sheet.surface());
    nlohmann::json bounds = nlohmann::json::array();
    for (int f = 1; f <= frames; ++f) {
        // Frames count from 1 and cells from 0, hence the f - 1 in the positions below. The layer
        // must be on frame f before it is rendered or measured.
        layer.gotoAndStop(f);
        render::Image cell = render::renderToImage(layer, kCell, kCell);
        blit(cr, cell, (f - 1) * kCell, kLabel);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, (f - 1) * kCell + 4, 14);
        cairo_show_text(cr, (std::string(row.child) + " " + std::to_string(f)).c_str());
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        // The half-pixel offset centres the 1-pixel line on a pixel row or column, so it stays
        // sharp: the first cell's frame runs from 0.5 to 199.5.
        cairo_rectangle(cr, (f - 1) * kCell + 0.5, 0.5, kCell - 1, kCell + kLabel - 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        stage::Rect b = layer.localBounds();
        bounds.push_back({b.x, b.y, b.width, b.height});
    }
    cairo_destroy(cr);
    sheet.markDirty();
    layer.gotoAndStop(shown);
    render::writePng(sheet, out / (std::string(row.child) + ".png"));
    // Each inner pair starts with a string, so nlohmann::json builds an object here and not an
    // array of arrays.
    return {{"layer", row.child}, {"frames", frames}, {"bounds", bounds}};
}

// A random outfit the way a user's random draw would make one: every group on a random variant.
void dressAtRandom(app::Avatar& avatar, stage::RandomSource& random) {
    for (const auto& row : app::kLayerCatalogue) {
        if (row.role != app::Role::Layer && row.role != app::Role::Slot)
            continue;
        // Only the row that names itself as groupFirst draws a number, so a group uses one draw
        // however many members it has.
        if (row.groupFirst != row.child)
            continue;
        // With minFrames 20 a draw of 0.5 gives 1 + 10 = 11. The fraction is cut, so the frame
        // stays within 1 to minFrames as long as the draw is at least 0 and below 1.
        int frame = 1 + static_cast<int>(random.next() * row.minFrames);
        // Members are matched by groupFirst alone, whatever their role. The leading row matches
        // itself, so it is set here too.
        for (const auto& member : app::kLayerCatalogue) {
            if (member.groupFirst == row.child)
                avatar.SetVariant(member.child, frame);
        }
    }
}

// Every category page of the item panel, once per sub-page of the item pages on it, drawn at
// twice the default window's scale: items-<page>-<sub-page>.png.
int itemPanelSheets(artwork::Library& library, const fs::path& out) {
    constexpr double kScale = 2;
    auto panel = std::dynamic_pointer_cast<stage::Clip>(library.instantiate("ItemPanel"));
    // The cast also gives null for a symbol of another type, and the exception ends the run
    // through main.
    if (!panel)
        throw std::runtime_error("the symbol ItemPanel is not a clip");
    panel->setScaleX(kScale);
    panel->setScaleY(kScale);
    // Measured once, on the frame the panel starts with, so all pages get the same image size. The
    // unscaled right and bottom edges are multiplied by kScale below: an edge at 300 gives 600
    // pixels.
    const stage::Rect size = panel->localBounds();
    int written = 0;
    for (int page = 1; page <= panel->totalFrames(); ++page) {
        panel->gotoAndStop(page);
        // Collected again after every page change, because the panel's children can differ from
        // frame to frame. The pointers are borrowed from the panel.
        std::vector<stage::Clip*> itemPages;
        // Starting at 1 gives a page without multi-frame clips one image as well.
        int subPages = 1;
        for (const auto& child : panel->children()) {
            auto* clip = dynamic_cast<stage::Clip*>(child.get());
            if (clip != nullptr && clip->totalFrames() > 1) {
                itemPages.push_back(clip);
                subPages = std::max(subPages, clip->totalFrames());
            }
        }
        for (int sub = 1; sub <= subPages; ++sub) {
            // Clips with fewer frames stay on their last one: with clips of 3 and 5 frames,
            // sub-pages 4 and 5 show the first clip at frame 3.
            for (stage::Clip* clip : itemPages)
                clip->gotoAndStop(std::min(sub, clip->totalFrames()));
            render::writePng(render::renderToImage(*panel, static_cast<int>(size.right() * kScale),
                                                   static_cast<int>(size.bottom() * kScale)),
                             out / ("items-" + std::to_string(page) + "-" + std::to_string(sub) + ".png"));
            ++written;
        }
    }
    return written;
}

// Returns 0 on success and 2 for a usage error; other failures leave as exceptions. All sheets and
// outfits are drawn from one character, so the steps below depend on the state the earlier ones
// leave behind.
int run(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: contact-sheet OUT_DIR [--library DIR] [--seed N] [--outfits N]\n";
        return 2;
    }
    fs::path out = argv[1];
    fs::path folder = artwork::defaultLibraryFolder();
    std::uint64_t seed = 1;
    int outfits = 4;
    // Options are read as name and value pairs after OUT_DIR. A value that is not a number makes
    // stoull or stoi throw, which ends in exit code 1.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--library") {
            folder = argv[i + 1];
        } else if (opt == "--seed") {
            seed = std::stoull(argv[i + 1]);
        } else if (opt == "--outfits") {
            outfits = std::stoi(argv[i + 1]);
        } else {
            std::cerr << "contact-sheet: unknown option " << opt << "\n";
            return 2;
        }
    }
    fs::create_directories(out);

    artwork::Library library(folder, render::loadSvgGraphic);
    auto character = std::dynamic_pointer_cast<stage::Clip>(library.instantiate("Character"));
    if (!character)
        throw std::runtime_error("the symbol Character is not a clip");
    app::Avatar avatar(*character);
    // 200 / 1000 = 0.2 fits the whole canvas into one cell; the full-size pictures later use 600 /
    // 1000 = 0.6.
    character->setScaleX(kCell / kCanvas);
    character->setScaleY(kCell / kCanvas);

    nlohmann::json summary = nlohmann::json::array();
    int total = 0;
    for (const auto& row : app::kLayerCatalogue) {
        if (!isVariantLayer(row))
            continue;
        summary.push_back(sheetForLayer(avatar, row, out));
        total += summary.back()["frames"].get<int>();
    }
    std::ofstream(out / "summary.json") << summary.dump(1) << "\n";

    const int big = 600;
    character->setScaleX(big / kCanvas);
    character->setScaleY(big / kCanvas);
    // The start state has to be applied and written before the outfits, which change the variants
    // of this same avatar.
    avatar.applyStartVariants();
    avatar.applyStartTints();
    avatar.applyStartVisibility();
    render::writePng(render::renderToImage(*character, big, big), out / "start.png");

    // One generator serves all outfits, so outfit 3 depends on the seed and on the draws made for
    // the first two.
    stage::SeededRandom random(seed);
    for (int k = 1; k <= outfits; ++k) {
        dressAtRandom(avatar, random);
        render::writePng(render::renderToImage(*character, big, big),
                         out / ("outfit-" + std::to_string(k) + ".png"));
    }
    const int panelSheets = itemPanelSheets(library, out);
    std::cout << "contact-sheet: " << summary.size() << " layers, " << total << " frames and " << panelSheets
              << " item panel pages written to " << out << "\n";
    return 0;
}

}  // namespace

// Turns any standard exception, such as a bad number or a missing symbol type, into a message on
// stderr and exit code 1.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "contact-sheet: " << e.what() << "\n";
        return 1;
    }
}
