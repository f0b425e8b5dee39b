#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "FakeServices.h"
#include "app/AppRoot.h"
#include "artwork/Library.h"
#include "render/Image.h"
#include "stage/Stage.h"

namespace fw::testing {

// Boots the real root with the real artwork, fake services and the virtual clock, and lets a
// test act as a user and read back what the app did.
class AppHarness {
  public:
    // `storedConsent`: the value of consentPicked left by an earlier launch, if any.
    explicit AppHarness(int width = 1600, int height = 1000, std::optional<int> storedConsent = std::nullopt);
    ~AppHarness();

    // Presses and releases the pointer on the named object ("Firstassets/Firstbutton", names
    // from the root down) at the first point of its visible area that really hits it, through
    // the stage's hit testing. Fails the test when the object is missing, hidden or covered.
    void click(std::string_view path);
    // A synthetic click on the named object, for handlers a user cannot reach right now (a
    // button under a dialog).
    void dispatchClick(std::string_view path);
    void resize(int width, int height);
    void focus(bool focused);
    void advance(double ms);

    stage::DisplayObject* find(std::string_view path) const;
    app::AppRoot& root() const { return *root_; }
    stage::Stage& stage() { return stage_; }
    FakeServices& fakes() { return fakes_; }
    render::Image render();

  private:
    FakeServices fakes_;
    stage::Stage stage_;
    std::unique_ptr<artwork::Library> library_;
    std::shared_ptr<app::AppRoot> root_;
};

}  // namespace fw::testing
