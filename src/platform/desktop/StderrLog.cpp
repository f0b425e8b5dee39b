/*
 * Writes each debug line and its newline to standard error in one call, then flushes.
 */
#include "platform/desktop/StderrLog.h"

#include <cstdio>

namespace fw::platform {

void StderrLog::line(const std::string& text) {
    std::string whole = text + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::fflush(stderr);
}

}  // namespace fw::platform
