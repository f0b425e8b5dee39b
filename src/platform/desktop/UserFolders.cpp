#include "platform/desktop/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fw::platform {

namespace {

// A user-dirs.dirs file is a few lines; anything this large is not one.
constexpr std::uintmax_t kMaxUserDirsBytes = 1 << 16;

std::string_view skipBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The text of a quoted value up to its closing quote, with \-escapes undone; nothing when the
// quote is not closed.
std::optional<std::string> unquote(std::string_view s) {
    std::string value;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            value += s[++i];
        } else if (s[i] == '"') {
            return value;
        } else {
            value += s[i];
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> entryOfLine(std::string_view line, std::string_view name,
                                                 const std::filesystem::path& home) {
    line = skipBlanks(line);
    if (!line.starts_with(name))
        return std::nullopt;
    line = skipBlanks(line.substr(name.size()));
    if (!line.starts_with('='))
        return std::nullopt;
    line = skipBlanks(line.substr(1));
    if (!line.starts_with('"'))
        return std::nullopt;
    line.remove_prefix(1);

    // Only a literal $HOME at the start counts as the home folder; an escaped one is text.
    constexpr std::string_view kHome = "$HOME";
    const bool relative = line.starts_with(kHome) && (line.size() == kHome.size() ||
                                                      line[kHome.size()] == '/' || line[kHome.size()] == '"');
    if (relative)
        line.remove_prefix(kHome.size());
    std::optional<std::string> value = unquote(line);
    if (!value)
        return std::nullopt;
    if (relative) {
        if (home.empty())
            return std::nullopt;
        std::string_view sub = *value;
        while (sub.starts_with('/'))
            sub.remove_prefix(1);
        std::string rest = withoutTrailingSlashes(std::string(sub));
        return rest.empty() ? home : home / rest;
    }
    if (!value->starts_with('/'))
        return std::nullopt;
    return std::filesystem::path(withoutTrailingSlashes(*value));
}

std::string readSmallFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::file_size(file, ec) > kMaxUserDirsBytes)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::filesystem::path absoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

std::filesystem::path homeFolder() {
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty())
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::optional<std::filesystem::path> userDirsEntry(std::string_view text, std::string_view key,
                                                   const std::filesystem::path& home) {
    const std::string name = "XDG_" + std::string(key) + "_DIR";
    std::optional<std::filesystem::path> found;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (auto entry = entryOfLine(line, name, home))
            found = std::move(entry);
    }
    return found;
}

std::filesystem::path userDirectory(std::string_view key, std::string_view fallback) {
    const std::filesystem::path home = homeFolder();
    if (home.empty())
        return {};
    std::filesystem::path config = absoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty())
        config = home / ".config";
    if (auto entry = userDirsEntry(readSmallFile(config / "user-dirs.dirs"), key, home))
        return *entry;
    return home / fallback;
}

std::string fileUrl(const std::filesystem::path& absolute) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : absolute.string()) {
        auto u = static_cast<unsigned char>(c);
        bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 0xF];
        }
    }
    return url;
}

}  // namespace fw::platform
