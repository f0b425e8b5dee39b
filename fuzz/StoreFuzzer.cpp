// Feeds any bytes to the per-user store's reader. Its promise: the values of a JSON object of
// whole numbers, or a reason; never an exception, a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/desktop/JsonStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fw::platform::StoreRecord record = fw::platform::parseStoreRecord(text);
    if (record.problem) {
        if (record.problem->empty())
            fw::fuzz::broken("refused a record without saying why");
        if (!record.values.empty())
            fw::fuzz::broken("refused a record but kept values from it");
        return 0;
    }
    if (!fw::fuzz::endsWithObject(text))
        fw::fuzz::broken("accepted a record with bytes after its object");
    // What was read is what the text says, key by key.
    auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object() || doc.size() != record.values.size())
        fw::fuzz::broken("accepted a record whose keys differ from the text's");
    for (const auto& [key, value] : record.values) {
        if (!doc.contains(key) || doc[key] != value)
            fw::fuzz::broken("read a value the text does not hold for", key);
    }
    return 0;
}
