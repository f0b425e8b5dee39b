#pragma once

#include <cstdint>
#include <memory>

#include "artwork/Library.h"
#include "platform/Services.h"
#include "stage/Stage.h"

namespace fw::app {

class AppRoot;

inline constexpr std::uint32_t kDocumentColor = 0xF7B267;

// Links the app's classes to their artwork symbols.
void linkClasses(artwork::Library& library, const platform::Services& services);

// Links the classes, builds the root clip, puts it on the stage and runs its title set-up.
// Throws std::runtime_error when the artwork lacks something the app needs.
std::shared_ptr<AppRoot> start(stage::Stage& stage, artwork::Library& library,
                               const platform::Services& services);

}  // namespace fw::app
