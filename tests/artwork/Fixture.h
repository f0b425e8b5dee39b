#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "artwork/Library.h"

namespace fw::artwork::testing {

// A small library written into a fresh temporary folder: a two-frame clip "Avatar" whose
// placements start, end and repeat across its frames, a nested clip, a button with a clip look,
// drawings and a sound. Tests change `manifest` or the files, then call write() and load().
class FixtureLibrary {
  public:
    FixtureLibrary();
    ~FixtureLibrary();
    FixtureLibrary(const FixtureLibrary&) = delete;
    FixtureLibrary& operator=(const FixtureLibrary&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void writeFile(const std::string& relative, const std::string& text) const;
    // Writes `manifest` as library.json.
    void write() const;

    // A stand-in for the SVG renderer: a filled rectangle of the bounds; a file whose text
    // contains "broken" does not parse. Counts the loads of every file; safe on several threads.
    DrawingLoader fakeLoader();
    std::unique_ptr<Library> load(stage::Scheduler* scheduler = nullptr);

    nlohmann::json manifest;
    std::map<std::string, int> loads;

  private:
    std::filesystem::path dir_;
    std::mutex loadsMutex_;
};

}  // namespace fw::artwork::testing
