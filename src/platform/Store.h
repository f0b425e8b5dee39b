#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fw::platform {

// A small per-user key-value record that survives between runs.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<int> getInt(const std::string& key) const = 0;
    // Writes through: the value is on disk when this returns (a failure is logged, never thrown).
    virtual void setInt(const std::string& key, int value) = 0;
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // Opens (or creates, on first write) the store of that name.
    virtual std::unique_ptr<KeyValueStore> open(const std::string& name) = 0;
};

}  // namespace fw::platform
