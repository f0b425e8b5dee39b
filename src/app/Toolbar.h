#pragma once

#include <memory>
#include <string>

#include "platform/PhotoGallery.h"
#include "platform/StoragePermission.h"
#include "stage/Clip.h"

namespace fw::app {

class AppRoot;

// What the two toolbars share. The root wires their settings, clear and random buttons; a
// toolbar's own code saves a picture: its save button asks for storage permission through the
// toolbar's file reference, a grant captures the screen with the watermark shown and adds the
// avatar's part of it to the photo gallery, any other answer shows the root's permission
// dialog, whose OK button asks again. The tick plays once the picture is on disk; a failed write
// shows the box that says where and why, whose OK closes it. Nothing on this path makes a click.
class Toolbar : public stage::Clip {
  public:
    // The press of the permission dialog's OK button.
    void grantPermission_fnc(stage::Event& e);
    // The file reference's permission-status listener: every answer to every request.
    void permissionStatus(platform::PermissionStatus status);
    // The press of the OK button of the box that says a picture was not saved.
    void notSavedOkClick(stage::Event& e);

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
    // The avatar's rectangle of the screen, into the gallery.
    void captureAvatarRect();
    // The `area` of the screen (root coordinates), into the gallery; the tick plays once it is
    // on disk.
    void captureInto(const stage::Rect& area);

  private:
    virtual stage::Listener saveListener() = 0;
    virtual void capture() = 0;

    void setUp();
    void request();
    bool answersDialog() const;
    stage::DisplayObject& dialogBox() const;
    stage::DisplayObject& notSavedBox() const;
    void saved(const platform::SaveOutcome& outcome);
    // Shows one of the root's boxes above the others, with `details` in its words.
    void showBox(stage::DisplayObject& box, const std::string& details);

    Names names_;
    std::unique_ptr<platform::FileReference> file_;
    // Held weakly by the gallery's answers, which may come after the toolbar is gone.
    std::shared_ptr<Toolbar*> self_ = std::make_shared<Toolbar*>(this);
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
