/*
 * Builds a small artwork library in a temporary folder of its own and loads it through a loader
 * that counts files instead of drawing them. The constructor fills the folder and the destructor
 * removes it. A changed manifest reaches the disk only through write(), which must come before
 * load().
 */
#include "Fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fw::artwork::testing {

namespace fs = std::filesystem;

namespace {

std::string svg(int width, int height) {
    std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " + w +
           " " + h + "'><rect x='0' y='0' width='" + w + "' height='" + h + "' fill='#808080'/></svg>\n";
}

}  // namespace

FixtureLibrary::FixtureLibrary() {
    std::string pattern = (fs::temp_directory_path() / "fw-artwork-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the real folder name is known only after
    // the call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;

    manifest = nlohmann::json::parse(R"({
      "format": 1,
      "frameRate": 24,
      "symbols": {
        "Avatar": {"kind": "clip", "frames": 2, "placements": [
          {"name": "Back", "symbol": "Avatar.Back", "frames": [1, 2]},
          {"name": "Face", "symbol": "Avatar.Face", "frames": [1, 1], "x": 10, "y": 20, "scaleX": 2, "scaleY": 0.5},
          {"symbol": "Avatar.Back", "frames": [2, 2], "x": 5},
          {"name": "Okbutton", "symbol": "Okbutton", "frames": [2, 2], "x": 30, "y": 40}
        ]},
        "Avatar.Face": {"kind": "clip", "frames": 1, "frameRate": 12, "placements": [
          {"name": "Eyes", "symbol": "Avatar.Face.1", "frames": [1, 1]}
        ]},
        "Avatar.Back": {"kind": "drawing", "file": "avatar/back.svg", "bounds": [0, 0, 100, 80]},
        "Avatar.Face.1": {"kind": "drawing", "file": "avatar/face-1.svg", "bounds": [10, 10, 30, 40]},
        "Okbutton": {"kind": "button", "up": "Okbutton.up", "over": "Avatar.Face"},
        "Okbutton.up": {"kind": "drawing", "file": "ui/ok-up.svg", "bounds": [0, 0, 20, 10]},
        "Click": {"kind": "sound", "file": "sounds/click.wav"}
      }
    })");
    writeFile("avatar/back.svg", svg(100, 80));
    writeFile("avatar/face-1.svg", svg(50, 50));
    writeFile("ui/ok-up.svg", svg(20, 10));
    writeFile("sounds/click.wav", "RIFF");
    write();
}

FixtureLibrary::~FixtureLibrary() {
    // With an error code, remove_all reports failure without throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

void FixtureLibrary::writeFile(const std::string& relative, const std::string& text) const {
    fs::path file = dir_ / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    std::ofstream(file, std::ios::binary) << text;
}

void FixtureLibrary::write() const {
    writeFile("library.json", manifest.dump(1));
}

DrawingLoader FixtureLibrary::fakeLoader() {
    // The loader keeps a pointer to this fixture, so it must not outlive it.
    return [this](const fs::path& file, stage::Rect bounds) -> stage::GraphicPtr {
        {
            // The lock covers only the count, so several threads can still read files at once.
            // Counting comes before reading, so a "broken" file is counted too, under a key such
            // as "avatar/back.svg".
            std::lock_guard lock(loadsMutex_);
            ++loads[fs::relative(file, dir_).generic_string()];
        }
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.find("broken") != std::string::npos)
            throw std::runtime_error("unexpected end of document");
        return std::make_shared<stage::FilledRect>(bounds, 0x808080);
    };
}

std::unique_ptr<Library> FixtureLibrary::load(stage::Scheduler* scheduler) {
    // Each call builds a separate library from the folder as it is now, while `loads` keeps adding
    // up over all calls.
    return std::make_unique<Library>(dir_, fakeLoader(), scheduler);
}

}  // namespace fw::artwork::testing
