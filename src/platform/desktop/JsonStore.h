#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Store.h"
#include "platform/System.h"

namespace fw::platform {

// The values a store file holds, or why its text is not a store record (`problem` is then set
// and `values` empty). Pure, so it can be tried on any bytes.
struct StoreRecord {
    std::map<std::string, int> values;
    std::optional<std::string> problem;
};
StoreRecord parseStoreRecord(std::string_view text);

// A store kept as one small JSON object of integers, `<folder>/<name>.json`, e.g.
// {"consentPicked": 1}. Every setInt rewrites the whole file atomically, so the value is on
// disk when it returns. A file that cannot be read or is not such an object counts as absent
// (the user is asked again rather than the app failing); it is renamed aside to
// `<name>.json.corrupt-<UTC time>` for inspection, and the next write starts afresh.
class JsonFileStore final : public KeyValueStore {
  public:
    // Reads the file now, removing temporary files an interrupted write left. An invalid name
    // (empty, ".", "..", or with a '/' or control character: it becomes part of a path) or an
    // empty folder gives a store that keeps its values for this run only; that is logged.
    JsonFileStore(const std::filesystem::path& folder, const std::string& name, DebugLog& log);

    std::optional<int> getInt(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;

    // Empty when the store lives in memory only.
    const std::filesystem::path& file() const { return file_; }

    static bool validName(const std::string& name);

  private:
    void removeLeftoverTemporaries();
    void load();
    void setAside(const std::string& why);

    std::filesystem::path file_;
    DebugLog& log_;
    std::map<std::string, int> values_;
};

class JsonStoreProvider final : public StoreProvider {
  public:
    JsonStoreProvider(std::filesystem::path folder, DebugLog& log);

    // The app's folder for per-user data: $XDG_DATA_HOME/facewright, where XDG_DATA_HOME
    // defaults to ~/.local/share (a relative value is ignored, as the XDG rules say). Empty when
    // not even a home folder is known.
    static std::filesystem::path defaultFolder();

    std::unique_ptr<KeyValueStore> open(const std::string& name) override;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    DebugLog& log_;
};

}  // namespace fw::platform
