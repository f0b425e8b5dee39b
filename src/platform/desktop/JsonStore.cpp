/*
 * Keeps named integers in memory and mirrors them to a JSON file. Opening a store checks the name,
 * clears leftovers and loads the file through parseStoreRecord; anything unacceptable goes to
 * setAside and the store starts empty. From then on getInt reads the map alone, and setInt updates
 * the map before rewriting the file. An empty file_ marks a store without a file, which setInt
 * checks before writing.
 */
#include "platform/desktop/JsonStore.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/UserFolders.h"

namespace fw::platform {

namespace {

// A store holds a handful of integers; anything this large is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Gives for example "20270101T045812Z": no colons or spaces, and names that sort by time.
std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

}  // namespace

StoreRecord parseStoreRecord(std::string_view text) {
    // The parser takes a NUL for the end of the text, so a valid record, a NUL and anything at
    // all would pass; JSON text never holds a raw NUL.
    if (text.find('\0') != std::string_view::npos)
        return {{}, "it holds a NUL byte"};
    // With exceptions off, bad text yields a discarded value, tested next, instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded())
        return {{}, "it is not valid JSON"};
    if (!doc.is_object())
        return {{}, "it is not a JSON object"};
    StoreRecord record;
    for (const auto& [key, value] : doc.items()) {
        // The sign decides which type is read, as a large unsigned value would turn negative if
        // read as int64_t. So 3000000000 is turned down as above the int maximum, -5 passes the
        // signed test, and 1.0 fails at once because it is stored as a float.
        bool fits =
            value.is_number_integer() &&
            (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                        : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                              value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        // One bad value rejects the whole record; the values gathered so far are dropped with it.
        if (!fits)
            return {{}, "the value of \"" + key + "\" is not a whole number"};
        record.values[key] = value.get<int>();
    }
    return record;
}

bool JsonFileStore::validName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
        // compare below 0x20 and be refused.
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

JsonFileStore::JsonFileStore(const std::filesystem::path& folder, const std::string& name, DebugLog& log)
    : log_(log) {
    if (!validName(name)) {
        log_.line("store: refusing the store name \"" + name + "\"; its values last for this run only");
        return;
    }
    if (folder.empty()) {
        log_.line("store: no home folder known; the store " + name + " lasts for this run only");
        return;
    }
    file_ = folder / (name + ".json");
    // Needs file_ to be set, since both the prefix and the folder come from it.
    removeLeftoverTemporaries();
    load();
}

void JsonFileStore::removeLeftoverTemporaries() {
    const std::string prefix = temporaryPrefix(file_);
    platform::removeLeftoverTemporaries(
        file_.parent_path(), [&](const std::string& name) { return name.starts_with(prefix); }, log_,
        "store: ");
}

void JsonFileStore::load() {
    std::error_code ec;
    auto status = std::filesystem::status(file_, ec);
    // Tested before `ec`, which may also be set for a missing file; in the other order a first run
    // would be treated as a broken store.
    if (status.type() == std::filesystem::file_type::not_found)
        return;  // never written: every key is absent
    if (ec)
        return setAside("cannot examine it: " + ec.message());
    if (!std::filesystem::is_regular_file(status))
        return setAside("it is not a regular file");
    auto size = std::filesystem::file_size(file_, ec);
    if (ec)
        return setAside("cannot read its size: " + ec.message());
    // Checked before reading, so that an oversized file is not pulled into memory.
    if (size > kMaxFileBytes)
        return setAside("it is " + std::to_string(size) + " bytes long");

    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes here, since inserting nothing sets the fail bit on `text` and not on
    // `in`; the parser then turns it down as invalid JSON.
    if (!in || in.bad())
        return setAside("cannot read it");

    StoreRecord record = parseStoreRecord(text.str());
    if (record.problem)
        return setAside(*record.problem);
    values_ = std::move(record.values);
}

// Callers return straight after this, before values_ is filled, so the store is empty whether or
// not the move succeeds.
void JsonFileStore::setAside(const std::string& why) {
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + utcStamp();
    std::error_code ec;
    // rename would replace an earlier file set aside in the same second, so a number is added
    // while the name is taken: ".corrupt-20270101T045812Z", then the same with "-1", "-2" and so
    // on.
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 100; ++n) {
        aside = file_;
        aside += ".corrupt-" + utcStamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec)
        log_.line("store: ignoring " + file_.string() + " (" + why +
                  "); cannot move it aside: " + ec.message());
    else
        log_.line("store: ignoring " + file_.string() + " (" + why + "); kept as " + aside.string());
}

std::optional<int> JsonFileStore::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void JsonFileStore::setInt(const std::string& key, int value) {
    // Memory is updated first, so getInt returns the new value for the rest of the run even if the
    // write fails.
    values_[key] = value;
    if (file_.empty()) {
        log_.line("store: \"" + key + "\" kept for this run only");
        return;
    }
    // Starts from the whole map because the file is replaced, not patched; a key left out here
    // would be lost on disk.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values_)
        doc[k] = v;
    if (auto failure = writeFileAtomically(file_, doc.dump(2) + "\n"))
        log_.line("store: \"" + key + "\" not saved: " + *failure);
}

JsonStoreProvider::JsonStoreProvider(std::filesystem::path folder, DebugLog& log)
    : folder_(std::move(folder)), log_(log) {}

std::filesystem::path JsonStoreProvider::defaultFolder() {
    std::filesystem::path base = userDataFolder();
    // An empty base is passed on as it is; appending to it would give a relative path under the
    // current folder.
    return base.empty() ? base : base / "facewright";
}

std::unique_ptr<KeyValueStore> JsonStoreProvider::open(const std::string& name) {
    // Each call reads the file anew into a map of its own. The store keeps a reference to the log,
    // which must outlive it.
    return std::make_unique<JsonFileStore>(folder_, name, log_);
}

}  // namespace fw::platform
