#pragma once

#include <memory>

#include "platform/StoragePermission.h"
#include "stage/Clip.h"

namespace fw::app {

class AppRoot;

// What the two toolbars share. The root wires their settings, clear and random buttons; a
// toolbar's own code saves a picture: its save button asks for storage permission through the
// toolbar's file reference, a grant captures the screen with the watermark shown and adds the
// avatar's part of it to the photo gallery, any other answer shows the root's permission
// dialog, whose OK button asks again. Nothing on this path makes a click.
class Toolbar : public stage::Clip {
  public:
    // The press of the permission dialog's OK button.
    void grantPermission_fnc(stage::Event& e);
    // The file reference's permission-status listener: every answer to every request.
    void permissionStatus(platform::PermissionStatus status);

  protected:
    // The toolbar's own names for its save button and its tick.
    struct Names {
        const char* savePicButton;
        const char* checkMark;
    };
    Toolbar(const stage::ClipInit& init, Names names);

    // Set up once the toolbar is on the root; null before that.
    platform::FileReference* reference() const { return file_.get(); }
    // The click of the save button.
    void saveClick();

    AppRoot& app() const;
    // Renders the whole stage and cuts the avatar's rectangle out of it into the gallery.
    void captureAvatarRect();
    // Renders the root `renderWidth` wide and the stage high, and puts the rectangle at
    // (x, y, width, height) of that into a new picture of pictureWidth x pictureHeight, which
    // goes to the gallery; then the tick plays.
    void captureInto(double renderWidth, const stage::Rect& cut, double pictureWidth, double pictureHeight);

  private:
    virtual stage::Listener saveListener() = 0;
    virtual void capture() = 0;

    void setUp();
    void request();
    bool answersDialog() const;
    stage::DisplayObject& dialogBox() const;

    Names names_;
    std::unique_ptr<platform::FileReference> file_;
};

// `Panels3`: the toolbar of the narrow and square layouts, in the window's top right corner.
class ToolbarPortrait final : public Toolbar {
  public:
    explicit ToolbarPortrait(const stage::ClipInit& init);

    platform::FileReference* file() const { return reference(); }

    void saveToDiscSave(stage::Event& e);
    void saveScreenShot();

  private:
    stage::Listener saveListener() override;
    void capture() override { saveScreenShot(); }
};

// `Panels3landscape`: the toolbar of the wide layout, at the bottom of the side column.
class ToolbarLandscape final : public Toolbar {
  public:
    explicit ToolbarLandscape(const stage::ClipInit& init);

    platform::FileReference* filelandscape() const { return reference(); }

    void saveToDiscSavelandscape(stage::Event& e);
    void saveScreenShotlandscape();

  private:
    stage::Listener saveListener() override;
    void capture() override { saveScreenShotlandscape(); }
};

}  // namespace fw::app
