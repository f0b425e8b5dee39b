#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace fw::desktop {

// The audio service with sounds loaded ahead of their first use: decoding and converting a long
// WAV takes longer than a frame, and the app asks for its sounds only when the editor opens,
// just when the user waits for it to show.
class PreparedAudio final : public platform::Audio {
  public:
    explicit PreparedAudio(platform::Audio& audio) : audio_(audio) {}

    // Loads a sound now, for a later load() of the same name.
    void prepare(const std::string& assetName) {
        if (!prepared_.contains(assetName))
            prepared_.emplace(assetName, audio_.load(assetName));
    }

    std::shared_ptr<platform::Sound> load(const std::string& assetName) override {
        auto it = prepared_.find(assetName);
        return it != prepared_.end() ? it->second : audio_.load(assetName);
    }

  private:
    platform::Audio& audio_;
    std::map<std::string, std::shared_ptr<platform::Sound>> prepared_;
};

}  // namespace fw::desktop
