#pragma once

#include "platform/System.h"

namespace fw::platform {

// Debug lines on standard error, one whole line per write so lines never interleave.
class StderrLog final : public DebugLog {
  public:
    void line(const std::string& text) override;
};

}  // namespace fw::platform
