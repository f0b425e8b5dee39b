#pragma once

#include <string>

namespace fw::platform {

// Opens a web address in the user's browser, never through a shell.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

// Ends the application after the current event.
class AppControl {
public:
    virtual ~AppControl() = default;
    virtual void quit() = 0;
};

// Plain debug lines for developers; never shown to the user.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void line(const std::string& text) = 0;
};

}  // namespace fw::platform
