#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "AppHarness.h"
#include "FakeServices.h"
#include "app/App.h"
#include "artwork/LibraryFolder.h"
#include "colors/ColorClasses.h"
#include "items/ItemClasses.h"
#include "stage/Drawing.h"
#include "stage/Stage.h"

namespace fw::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The generated library with an edited manifest, in a temporary folder whose drawings and
// sounds are those of the generated one.
class EditedLibrary {
  public:
    EditedLibrary() {
        std::string pattern = (fs::temp_directory_path() / "fw-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        dir_ = pattern;
        const fs::path source = artwork::defaultLibraryFolder();
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
        }
        manifest = json::parse(std::ifstream(source / "library.json"));
    }
    ~EditedLibrary() { fs::remove_all(dir_); }

    // Takes the placement named `name` out of every frame of `symbol`.
    void remove(const std::string& symbol, const std::string& name) {
        auto& placements = manifest["symbols"][symbol]["placements"];
        placements.erase(std::remove_if(placements.begin(), placements.end(),
                                        [&](const json& p) { return p.value("name", "") == name; }),
                         placements.end());
    }
    // The symbol placed as `name` in `symbol`.
    std::string placed(const std::string& symbol, const std::string& name) const {
        for (const json& p : manifest["symbols"][symbol]["placements"]) {
            if (p.value("name", "") == name)
                return p["symbol"];
        }
        throw std::runtime_error(symbol + " places no " + name);
    }

    const fs::path& dir() const { return dir_; }
    void write() const { std::ofstream(dir_ / "library.json") << manifest.dump(); }

    json manifest;

  private:
    fs::path dir_;
};

stage::GraphicPtr plainDrawing(const fs::path&, stage::Rect bounds) {
    return std::make_shared<stage::FilledRect>(bounds, 0x808080);
}

// Missing layers and panel controls were met only when Start or a page needed them; now the
// start stops before the title, with one message that names the manifest and every one of them.
TEST(StartupChecks, MissingLayersAndPanelControlsAreNamedTogetherBeforeTheTitle) {
    EditedLibrary edited;
    const std::string character = edited.placed("AppRoot", "Character");
    edited.remove(character, "Eye3");
    edited.remove(edited.placed(character, "Piercing"), "Piercing2");
    edited.remove("ItemPanel", "Nosebutton3");
    edited.remove("ItemPanel.Eyes", "Eyebutton12");
    edited.write();

    FakeServices fakes;
    stage::Stage stage(1600, 1000);
    artwork::Library library(edited.dir(), plainDrawing, &fakes.clock);
    colors::linkClasses(library);
    items::linkClasses(library);
    try {
        app::start(stage, library, fakes.services());
        FAIL() << "the app started";
    } catch (const artwork::LoadError& e) {
        EXPECT_EQ(e.file(), (edited.dir() / "library.json").string());
        const std::string message = e.what();
        for (const char* name :
             {"Character (frame 2)/Eye3", "Character (frame 2)/Piercing/Piercing2", "Nosebutton3 (frame 1)",
              "Eyes (frame 2)/Eyebutton12 (frame 2)", "lacks 4 instances"}) {
            EXPECT_NE(message.find(name), std::string::npos) << name << " not in: " << message;
        }
    }
    EXPECT_EQ(stage.numChildren(), 0u);
}

TEST(StartupChecks, AnUnknownLayerNameIsAClearErrorEvenWithoutAsserts) {
    AppHarness app{1600, 1000, 1};
    app.click("Firstassets/Firstbutton");
    EXPECT_THROW(app.root().avatar().child("Hats9"), std::logic_error);
    EXPECT_THROW(app.root().SetVariant("Hats9", 2), std::logic_error);
}

}  // namespace
}  // namespace fw::testing
