#include "platform/desktop/StandInAdConsentService.h"

#include <utility>

namespace fw::platform {

StandInAdConsentService::StandInAdConsentService(stage::Scheduler& scheduler, DebugLog& log)
    : scheduler_(scheduler), log_(log) {}

void StandInAdConsentService::AskConsentRequired(std::function<void()> onRequired, std::function<void()>) {
    log_.line("ad: consent question asked (stand-in service)");
    // Due now, so it runs at the scheduler's next advance: after the caller's handler returns.
    // The task holds the log, not this service, which may be gone by then.
    DebugLog* log = &log_;
    scheduler_.callAt(scheduler_.now(), [log, onRequired = std::move(onRequired)] {
        log->line("ad: consent required (stand-in answer)");
        if (onRequired)
            onRequired();
    });
}

void StandInAdConsentService::RecordOptIn() {
    log_.line("ad: opt-in recorded (stand-in service)");
}

void StandInAdConsentService::RecordOptOut() {
    log_.line("ad: opt-out recorded (stand-in service)");
}

bool StandInAdConsentService::IsAdReady() {
    return true;
}

void StandInAdConsentService::ShowAd() {
    log_.line("ad: interstitial stand-in shown");
}

}  // namespace fw::platform
