#pragma once

#include "platform/AdConsentService.h"
#include "platform/Audio.h"
#include "platform/PhotoGallery.h"
#include "platform/ScreenCapture.h"
#include "platform/StoragePermission.h"
#include "platform/Store.h"
#include "platform/System.h"
#include "stage/Random.h"
#include "stage/Scheduler.h"

namespace fw::platform {

// Everything the app needs from the world outside the display tree, handed to the root.
// The desktop program fills it with real implementations, tests with fakes.
struct Services {
    StoreProvider* stores = nullptr;
    UrlOpener* urls = nullptr;
    Audio* audio = nullptr;
    AdConsentService* ads = nullptr;
    AppControl* app = nullptr;
    DebugLog* log = nullptr;
    stage::Scheduler* scheduler = nullptr;
    stage::RandomSource* random = nullptr;
    PhotoGallery* gallery = nullptr;
    StoragePermission* permissions = nullptr;
    ScreenCapture* capture = nullptr;
};

}  // namespace fw::platform
