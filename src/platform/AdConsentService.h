#pragma once

#include <functional>

namespace fw::platform {

// The advertising and data-consent service. Names follow the service's own calls.
class AdConsentService {
public:
    virtual ~AdConsentService() = default;
    // Returns at once; later exactly one of the two callbacks runs, on the UI thread.
    virtual void AskConsentRequired(std::function<void()> onRequired, std::function<void()> onNotRequired) = 0;
    virtual void RecordOptIn() = 0;
    virtual void RecordOptOut() = 0;
    virtual bool IsAdReady() = 0;
    // Shows an interstitial over the app and returns at once.
    virtual void ShowAd() = 0;
};

}  // namespace fw::platform
