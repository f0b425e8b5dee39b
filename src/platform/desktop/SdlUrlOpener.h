#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/System.h"

namespace fw::platform {

// Opens web addresses with SDL_OpenURL, which starts the desktop's opener (xdg-open) directly,
// never through a shell. Only http and https addresses are opened: the app has no other kind,
// and anything else (a file, a custom scheme) is refused and logged. A failure is logged.
class SdlUrlOpener final : public UrlOpener {
  public:
    // Does the opening; returns 0 on success like SDL_OpenURL, whose reason is then in
    // SDL_GetError. Replaceable so tests need not start a browser.
    using OpenFunction = std::function<int(const char* url)>;

    explicit SdlUrlOpener(DebugLog& log, OpenFunction open = {});

    void open(const std::string& url) override;

    // An http or https address with a host and no spaces or control characters.
    static bool isWebAddress(std::string_view url);

  private:
    DebugLog& log_;
    OpenFunction open_;
};

}  // namespace fw::platform
