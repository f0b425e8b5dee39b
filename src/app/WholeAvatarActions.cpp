#include <array>
#include <cmath>
#include <string>

#include "app/AppRoot.h"
#include "app/HiddenPalettes.h"
#include "app/RandomItemsTable.h"
#include "app/ResetTable.h"
#include "app/ShowOnTop.h"

namespace fw::app {

using stage::EventType;
using stage::listener;

namespace {

constexpr int kActAtOnce = 2;  // a flag's value once the user said not to ask again

// The toolbar buttons that act on the whole avatar, in wiring order; a portrait button and its
// landscape twin share the handler of their row.
struct ToolbarAction {
    std::string_view handler;
    std::string_view portrait;   // of `Panels3`
    std::string_view landscape;  // of `Panels3landscape`
    int action;                  // the code written to `areyousure`
};

constexpr auto kToolbarActions = std::to_array<ToolbarAction>({
    {"RandomitembuttonClick", "Randomitembutton", "Randomitembuttonlandscape", 2},
    {"RandomcolorbuttonClick", "Randomcolorbutton", "Randomcolorbuttonlandscape", 3},
    {"ClearbuttonClick", "Clearbutton", "Clearbuttonlandscape", 1},
});

// The integer part of a uniform number in [0, 1) times n: 0 to n - 1.
int randomDraw(stage::RandomSource& random, int n) {
    return static_cast<int>(std::floor(random.next() * n));
}

}  // namespace

void AppRoot::wireConfirmationBox() {
    named(*areyousurebox_, "areyousureboxno")
        .addEventListener(EventType::Click,
                          listener(this, "areyousureboxnoClick", &AppRoot::areyousureboxnoClick));
    named(*areyousurebox_, "areyousureboxyes")
        .addEventListener(EventType::Click,
                          listener(this, "areyousureboxyesClick", &AppRoot::areyousureboxyesClick));
    named(*areyousurebox_, "dontshowagain")
        .addEventListener(EventType::Click,
                          listener(this, "dontshowagainClick", &AppRoot::dontshowagainClick));
}

void AppRoot::wireToolbarActions() {
    for (const ToolbarAction& row : kToolbarActions) {
        auto handler = listener(this, std::string(row.handler),
                                [this, action = row.action](stage::Event&) { toolbarActionClick(action); });
        named(*Panels3, row.portrait).addEventListener(EventType::Click, handler);
        named(*Panels3landscape, row.landscape).addEventListener(EventType::Click, handler);
    }
}

int* AppRoot::shownomoreFor(int action) {
    switch (action) {
        case 1:
            return &shownomore1;
        case 2:
            return &shownomore2;
        case 3:
            return &shownomore3;
        default:
            return nullptr;
    }
}

void AppRoot::executeaction(int action) {
    switch (action) {
        case 1:
            executeaction1();
            break;
        case 2:
            executeaction2();
            break;
        case 3:
            executeaction3();
            break;
        default:
            break;  // no toolbar press yet: nothing is pending
    }
}

void AppRoot::toolbarActionClick(int action) {
    areyousure = action;
    if (*shownomoreFor(action) == kActAtOnce) {
        executeaction(action);
    } else {
        showOnTop(*areyousurebox_);
    }
    PlayClickSound();
}

void AppRoot::areyousureboxyesClick(stage::Event&) {
    executeaction(areyousure);
    PlayClickSound();
}

void AppRoot::areyousureboxnoClick(stage::Event&) {
    areyousurebox_->setVisible(false);
    PlayClickSound();
}

void AppRoot::dontshowagainClick(stage::Event&) {
    if (int* flag = shownomoreFor(areyousure)) {
        *flag = kActAtOnce;
        executeaction(areyousure);
    }
    areyousurebox_->setVisible(false);
    PlayClickSound();
}

// --- The actions ------------------------------------------------------------------------

void AppRoot::executeaction1() {
    // All frames, then all transforms, within one handler run: no half-reset avatar is ever drawn.
    for (std::string_view layer : kResetFrames)
        SetVariant(layer, 1);
    for (const ResetTint& tint : kResetTints)
        SetLayerTint(tint.layer, tint.transform);
    areyousurebox_->setVisible(false);
}

void AppRoot::executeaction2() {
    stage::RandomSource& random = *services_.random;
    int coin = -1;
    for (const RandomItemStep& step : kRandomItemSteps) {
        if (step.onlyIfCoin >= 0 && step.onlyIfCoin != coin)
            continue;
        if (step.coin) {
            coin = randomDraw(random, step.n);
            continue;
        }
        const int frame = step.n == 0 ? 1 : randomDraw(random, step.n) + step.offset;
        for (const CatalogueRow& row : kLayerCatalogue) {
            if (row.groupFirst == step.group)
                SetVariant(row.child, frame);
        }
    }
    areyousurebox_->setVisible(false);
}

void AppRoot::executeaction3() {
    // Each palette's handler has tinted its part before the next palette draws.
    for (std::size_t row : kRandomColoursRun)
        hiddenPalettes_->at(row).SetRandomColor();
    areyousurebox_->setVisible(false);
}

}  // namespace fw::app
