/*
 * Hands an address to the opener function only after checking that it is a web address, and logs
 * both refusals and failures to open.
 */
#include "platform/desktop/SdlUrlOpener.h"

#include <SDL.h>

#include <cctype>

namespace fw::platform {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

// Keeps a refused address on one log line whatever it holds.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    return out;
}

}  // namespace

SdlUrlOpener::SdlUrlOpener(DebugLog& log, OpenFunction open) : log_(log), open_(std::move(open)) {
    // Calling an empty std::function would throw, so SDL's opener fills the gap.
    if (!open_)
        open_ = [](const char* url) { return SDL_OpenURL(url); };
}

bool SdlUrlOpener::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithIgnoringCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithIgnoringCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/')
        return false;
    // Bytes from 0x80 up pass, so unescaped UTF-8 is accepted.
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

void SdlUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log_.line("url: refused, not a web address: " + printable(url));
        return;
    }
    // The address is logged as it is, since the check above has already ruled out control
    // characters.
    if (open_(url.c_str()) != 0)
        log_.line("url: cannot open " + url + ": " + SDL_GetError());
}

}  // namespace fw::platform
