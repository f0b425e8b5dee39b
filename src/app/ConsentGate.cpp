/*
 * Decides whether ads may start and shows an interstitial on the way to frame 2. A saved choice
 * opens the gate at once; otherwise the ad service's answer either opens it or shows the dialog,
 * whose two buttons both open it and save the choice. The shared flag is `startAds`: while it is
 * false, ShowInterstitial neither shows an ad nor changes the frame.
 */
#include <memory>

#include "app/AppRoot.h"
#include "stage/Stage.h"

namespace fw::app {

using stage::EventType;
using stage::listener;

namespace {
constexpr const char* kConsentKey = "consentPicked";
}

void AppRoot::checkSavedConsent() {
    if (saveDataObject->getInt(kConsentKey).has_value()) {
        // A stored choice, opt-in or opt-out alike, settles the question for this launch.
        GDPRRequired = true;
        startAds = true;
        return;
    }
    // The service answers later; the root may be gone by then in a test, so hold it weakly.
    std::weak_ptr<AppRoot> self = std::static_pointer_cast<AppRoot>(shared_from_this());
    services_.ads->AskConsentRequired(
        [self] {
            if (auto root = self.lock())
                root->ConsentNeeded();
        },
        [self] {
            if (auto root = self.lock())
                root->ConsentNotNeeded();
        });
}

void AppRoot::ConsentNeeded() {
    // Ads wait until one of the dialog's buttons is clicked.
    startAds = false;
    ShowGDPRMenu();
    GDPRRequired = true;
}

void AppRoot::ConsentNotNeeded() {
    startAds = true;
    HideGDPRMenu();
    GDPRRequired = false;
}

// The dialog exists only on the title frame.
void AppRoot::ShowGDPRMenu() {
    if (GDPR_Menu)
        GDPR_Menu->setVisible(true);
}

void AppRoot::HideGDPRMenu() {
    if (GDPR_Menu)
        GDPR_Menu->setVisible(false);
}

void AppRoot::onGDPROptInClicked(stage::Event&) {
    services_.ads->RecordOptIn();
    startAds = true;
    saveDataObject->setInt(kConsentKey, 1);
    HideGDPRMenu();
}

void AppRoot::onGDPROptOutClicked(stage::Event&) {
    services_.ads->RecordOptOut();
    startAds = true;
    saveDataObject->setInt(kConsentKey, 0);
    HideGDPRMenu();
}

void AppRoot::FirstbuttonClick(stage::Event&) {
    ShowInterstitial();
    stage()->removeEventListener(EventType::Resize, {this, "resizeListener1"});
}

void AppRoot::ShowInterstitial() {
    if (!startAds)
        return;
    if (services_.ads->IsAdReady()) {
        services_.ads->ShowAd();
    } else {
        log("Inters Not Ready");
        ts = 2;
        // The countdown is reset before the timer starts, so each retry waits the full count
        // again.
        cds = ts;
        adTimer->start();
        adTimer->addEventListener(EventType::TimerTick, listener(this, "adTick", &AppRoot::adTick));
    }
    // The editor does not wait for the ad: the first call moves on even when none is ready, and a
    // retry that finds frame 2 already showing leaves it alone.
    if (currentFrame() != 2)
        gotoAndStop(2);
}

void AppRoot::adTick(stage::Event&) {
    // The test is for exactly zero, so `cdDec` has to step from 2 onto 0; with a step of 1, two
    // ticks count down and the third retries.
    if (cds == 0) {
        ts = 2;
        cds = ts;
        adTimer->stop();
        // The listener goes before the retry, since ShowInterstitial adds it again if there is
        // still no ad.
        adTimer->removeEventListener(EventType::TimerTick, {this, "adTick"});
        ShowInterstitial();
    } else {
        cds -= cdDec;
    }
}

}  // namespace fw::app
