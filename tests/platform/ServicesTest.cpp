#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "FakeServices.h"
#include "platform/WebLinks.h"
#include "platform/desktop/SdlUrlOpener.h"
#include "platform/desktop/StandInAdConsentService.h"

namespace fw::platform {
namespace {

TEST(platform_StandInAds, AnswersConsentRequiredOnTheSchedulersNextTurnNotInsideTheCall) {
    stage::Scheduler scheduler;
    // Starting away from zero shows that the answer is due at the present time, not at time 0.
    scheduler.advanceTo(1234);
    fw::testing::FakeLog log;
    int required = 0, notRequired = 0;
    {
        auto ads = std::make_unique<StandInAdConsentService>(scheduler, log);
        ads->AskConsentRequired([&] { ++required; }, [&] { ++notRequired; });
        EXPECT_EQ(required, 0);  // the caller's handler finishes first
        EXPECT_EQ(scheduler.nextDueTime(), 1234);
    }  // the answer does not depend on the service still being there
    scheduler.advanceTo(scheduler.now());
    EXPECT_EQ(required, 1);
    EXPECT_EQ(notRequired, 0);
    scheduler.advanceBy(10000);
    EXPECT_EQ(required, 1);  // answered once
}

TEST(platform_StandInAds, AlwaysHasAnAdvertThatShowsNothingAndLogsEveryCall) {
    stage::Scheduler scheduler;
    fw::testing::FakeLog log;
    StandInAdConsentService ads(scheduler, log);
    EXPECT_TRUE(ads.IsAdReady());
    ads.ShowAd();
    ads.RecordOptIn();
    ads.RecordOptOut();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ad: interstitial stand-in shown",
                                                   "ad: opt-in recorded (stand-in service)",
                                                   "ad: opt-out recorded (stand-in service)"}));
    EXPECT_TRUE(ads.IsAdReady());  // showing one does not use it up
}

struct UrlOpenerTest : ::testing::Test {
    fw::testing::FakeLog log;
    std::vector<std::string> opened;
    // Returned by the replaced open call: 0 means success and -1 failure, as with SDL_OpenURL.
    int result = 0;
    SdlUrlOpener urls{log, [this](const char* url) {
                          opened.emplace_back(url);
                          return result;
                      }};
};
using platform_UrlOpener = UrlOpenerTest;

TEST_F(platform_UrlOpener, OpensOnlyWebAddresses) {
    // Besides other schemes, the list has addresses without a host, without a scheme, with a space
    // or a line feed, and one whose scheme merely begins with "https".
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "mailto:a@b.org", "", "https://",
          "http:///path", "//example.org/", "example.org", "https://exa mple.org/",
          "https://example.org/\nsecond line", "httpsx://example.org"}) {
        SCOPED_TRACE(url);
        log.lines.clear();
        urls.open(url);
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.lines[0].starts_with("url: refused")) << log.lines[0];
        // The refused address may itself hold a line feed, which must not split the log entry in
        // two.
        EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);
    }
    // The scheme is matched without regard to case, and the address is handed on exactly as it was
    // given.
    urls.open("HTTP://Example.org/a?b=c#d");
    EXPECT_EQ(opened, std::vector<std::string>{"HTTP://Example.org/a?b=c#d"});
}

TEST_F(platform_UrlOpener, EveryLinkOfTheAppIsAWebAddress) {
    for (std::string_view url :
         {web::homePage, web::privacyPolicy, web::soundEffectsSource, web::musicSource, web::licenceDeed}) {
        urls.open(std::string(url));
    }
    EXPECT_EQ(opened.size(), 5u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(platform_UrlOpener, AFailureToOpenIsLoggedWithTheReason) {
    result = -1;
    // The error is set beforehand because the replaced call does not set one; the opener has to
    // fetch the reason from SDL.
    SDL_SetError("no browser here");
    urls.open("https://example.org/");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no browser here"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace fw::platform
