#pragma once

#include "platform/AdConsentService.h"
#include "platform/System.h"
#include "stage/Scheduler.h"

namespace fw::platform {

// Takes the place of the advertising and data-consent service on the desktop, where there is no
// advert network. It behaves like a real service that always asks for consent and always has an
// advert: the consent question is answered "required" on a later turn of the event loop (never
// inside the call, as a network answer would come), so a first launch really shows the consent
// dialog, the choice is stored, and the start button goes through the advert path. Every path of
// the gate stays reachable; the advert itself shows nothing. Each call leaves a debug line.
class StandInAdConsentService final : public AdConsentService {
  public:
    StandInAdConsentService(stage::Scheduler& scheduler, DebugLog& log);

    void AskConsentRequired(std::function<void()> onRequired, std::function<void()> onNotRequired) override;
    void RecordOptIn() override;
    void RecordOptOut() override;
    bool IsAdReady() override;
    void ShowAd() override;

  private:
    stage::Scheduler& scheduler_;
    DebugLog& log_;
};

}  // namespace fw::platform
