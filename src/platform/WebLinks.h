#pragma once

#include <string_view>

namespace fw::platform {

// Every web address the app opens, in one place. The maker's site is a placeholder that a
// packager replaces here.
namespace web {
inline constexpr std::string_view homePage = "https://facewright.example.org/";
inline constexpr std::string_view privacyPolicy = "https://facewright.example.org/privacy-policy-apps/";
// The click and the music are made by the app's own artwork generator, so their source is the maker.
inline constexpr std::string_view soundEffectsSource = "https://facewright.example.org/";
inline constexpr std::string_view musicSource = "https://facewright.example.org/";
inline constexpr std::string_view licenceDeed = "https://creativecommons.org/licenses/by/4.0/";
}  // namespace web

}  // namespace fw::platform
