/*
 * Asks GLib for the user's folders, falls back to paths under the home folder, and turns paths
 * into file URLs. An empty path stands for "not known" throughout, and callers must check for it.
 */
#include "platform/desktop/UserFolders.h"

#include <glib.h>

namespace fw::platform {

namespace {

// Null, empty and relative paths all become the empty path, so callers need one test. The string
// is copied and stays GLib's to free.
std::filesystem::path absolute(const char* path) {
    if (path == nullptr || *path == '\0')
        return {};
    std::filesystem::path p(path);
    return p.is_absolute() ? p : std::filesystem::path{};
}

std::filesystem::path special(GUserDirectory which, const char* fallback) {
    if (auto named = absolute(g_get_user_special_dir(which)); !named.empty())
        return named;
    auto home = absolute(g_get_home_dir());
    // Joining onto an empty home would give a relative path such as "Pictures", so empty is
    // returned instead.
    return home.empty() ? home : home / fallback;
}

}  // namespace

std::filesystem::path picturesFolder() {
    return special(G_USER_DIRECTORY_PICTURES, "Pictures");
}

std::filesystem::path documentsFolder() {
    return special(G_USER_DIRECTORY_DOCUMENTS, "Documents");
}

std::filesystem::path userDataFolder() {
    // This GLib takes a relative XDG_DATA_HOME as it is; the XDG rules say to ignore it.
    if (auto data = absolute(g_get_user_data_dir()); !data.empty())
        return data;
    auto home = absolute(g_get_home_dir());
    return home.empty() ? home : home / ".local" / "share";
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
            // Each byte is encoded by itself: a space (0x20) becomes "%20", and a two-byte
            // character becomes two such groups.
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 0xF];
        }
    }
    return url;
}

}  // namespace fw::platform
