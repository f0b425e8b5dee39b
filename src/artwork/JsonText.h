#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fw::artwork {

// Parses JSON text in one pass, refusing an object that repeats a key: nlohmann keeps the last
// of two equal keys without a word, so a copied symbol whose name was not changed would silently
// replace the original. Throws LoadError headed by `file`; every fault says where it is, as line
// and column. `keyComparisons`, when given, receives the key comparisons the check made (about
// n log k for n keys in objects of k keys), so callers can see that the work stays near-linear.
nlohmann::json parseJsonText(std::string_view text, const std::string& file,
                             std::size_t* keyComparisons = nullptr);

}  // namespace fw::artwork
