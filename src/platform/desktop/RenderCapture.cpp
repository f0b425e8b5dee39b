/*
 * Draws an area of the display tree into an image, and sets plain text as an SVG graphic of
 * centred lines. The text path runs in three steps: wrap() splits the words into lines by an
 * estimated width, text() places each line at its own baseline, and escaped() makes the line fit
 * for the markup. No font is consulted while wrapping, so the result depends only on the
 * characters, the size and the width.
 */
#include "platform/desktop/RenderCapture.h"

#include <glib.h>

#include <cstdio>
#include <typeinfo>

#include "render/PixelRect.h"
#include "render/Renderer.h"
#include "render/SvgGraphic.h"

namespace fw::platform {

namespace {

// The boxes are set in DejaVu Sans, whose average advance in running text is about this many
// ems; a line is wrapped a little early rather than late.
constexpr double kAdvanceEm = 0.6;
// Distance between baselines, as a multiple of the font size.
constexpr double kLeading = 1.35;

// An estimate from the character count alone: ten characters at size 20 measure 10 * 20 * 0.6 =
// 120.
double widthOf(std::string_view line, double size) {
    std::size_t glyphs = 0;
    for (char c : line)
        glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 sequences, not bytes
    return static_cast<double>(glyphs) * size * kAdvanceEm;
}

// Where `word` may be cut to fit `room`: after its last '/' that fits, else after as many whole
// characters as fit (at least one, so every cut makes progress).
std::size_t cutFor(std::string_view word, double room, double size) {
    // With size 10 and room 65, ten characters fit: "/home/user/notes" fits up to "/home/user",
    // but the last '/' within that is the sixth character, so the cut leaves "user/notes" for the
    // next line.
    std::size_t fit = 0, slash = 0;
    for (std::size_t i = 1; i <= word.size(); ++i) {
        // A position before a continuation byte lies inside a character and is never a place to
        // cut.
        if (i < word.size() && (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80)
            continue;
        if (widthOf(word.substr(0, i), size) > room)
            break;
        fit = i;
        if (word[i - 1] == '/')
            slash = i;
    }
    if (slash > 0)
        return slash;
    if (fit > 0)
        return fit;
    // Not even the first character fits. It is taken whole although it overruns the room, because
    // a cut of 0 would keep wrap() looping on the same word.
    std::size_t one = 1;
    while (one < word.size() && (static_cast<unsigned char>(word[one]) & 0xC0) == 0x80)
        ++one;
    return one;
}

// Text fit for XML: a folder's name may hold any bytes but NUL, and XML takes neither invalid
// UTF-8 nor control characters.
std::string escaped(std::string_view text) {
    // GLib returns a new string here, which must be released with g_free.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string out;
    // Going byte by byte is enough: the bytes of a multi-byte character are all 0x80 or above, so
    // none equals a markup character, and the unsigned cast keeps them from counting as control
    // characters.
    for (const char* c = valid; *c != '\0'; ++c) {
        if (*c == '&')
            out += "&amp;";
        else if (*c == '<')
            out += "&lt;";
        else if (*c == '>')
            out += "&gt;";
        else
            out += static_cast<unsigned char>(*c) < 0x20 ? '?' : *c;
    }
    g_free(valid);
    return out;
}

// Two decimals for SVG attributes: 27 becomes "27.00".
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

}  // namespace

const render::Image& RenderedPicture::of(const Picture& picture) {
    return dynamic_cast<const RenderedPicture&>(picture).image();
}

std::unique_ptr<Picture> RenderCapture::capture(const stage::DisplayObject& root, const stage::Rect& area,
                                                std::uint32_t background) {
    // Only the corner's x and y are used. The size comes from the area's own width and height, cut
    // to whole pixels (100.7 gives 100), so a fractional position cannot widen the picture; a
    // negative size becomes 0.
    const render::PixelRect corner = render::PixelRect::enclosing({area.x, area.y, 1, 1});
    const render::PixelRect pixels{corner.x, corner.y, std::max(static_cast<int>(area.width), 0),
                                   std::max(static_cast<int>(area.height), 0)};
    return std::make_unique<RenderedPicture>(render::renderAreaToImage(root, pixels, background, cache_));
}

std::vector<std::string> RenderCapture::wrap(std::string_view text, const TextStyle& style) {
    std::vector<std::string> lines;
    // The bound includes text.size(), so empty text gives one empty line and "a\n" gives "a" and
    // an empty line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        std::string line;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            std::string_view word =
                paragraph.substr(at, space == std::string_view::npos ? space : space - at);
            at = space == std::string_view::npos ? paragraph.size() : space + 1;
            // Two spaces in a row give an empty word, which is skipped, so a run of spaces shrinks
            // to one.
            while (!word.empty()) {
                const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (widthOf(joined, style.size) <= style.width) {
                    line = joined;
                    break;
                }
                // The word does not fit behind the current line, so that line is finished and the
                // same word is tried again on an empty one; only a word too long for a whole line
                // is cut.
                if (!line.empty()) {
                    lines.push_back(std::move(line));
                    line.clear();
                    continue;
                }
                std::size_t cut = cutFor(word, style.width, style.size);
                lines.emplace_back(word.substr(0, cut));
                word.remove_prefix(cut);
            }
        }
        // An empty paragraph keeps its blank line, while one holding only spaces adds none.
        if (!line.empty() || paragraph.empty())
            lines.push_back(std::move(line));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

stage::GraphicPtr RenderCapture::text(std::string_view text, const TextStyle& style) {
    const std::vector<std::string> lines = wrap(text, style);
    const double step = style.size * kLeading;
    // Text of only spaces wraps to no lines, so the height is kept at 1 or more.
    const double height = std::max(1.0, static_cast<double>(lines.size()) * step);
    char colour[8];
    // The mask limits the number to six hex digits, which with '#' and the closing NUL fill the
    // buffer exactly.
    std::snprintf(colour, sizeof colour, "#%06X", style.rgb & 0xFFFFFFu);
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + number(style.width) + "' height='" +
                      number(height) + "' viewBox='0 0 " + number(style.width) + " " + number(height) + "'>";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // At size 20 the step is 27, so baselines fall at 20, 47 and so on.
        const double baseline = static_cast<double>(i) * step + style.size;
        svg += "<text x='" + number(style.width / 2) + "' y='" + number(baseline) +
               "' font-family='DejaVu Sans' font-size='" + number(style.size) +
               "' text-anchor='middle' fill='" + colour + "'>" + escaped(lines[i]) + "</text>";
    }
    svg += "</svg>";
    return render::svgGraphicFromText(svg, {0, 0, style.width, height}, "the words of a box");
}

}  // namespace fw::platform
