#pragma once

#include <cstddef>
#include <string>

// How load errors point into the manifest; shared by the parser and the reference checks so
// that a fault reads the same whichever check finds it.
namespace fw::artwork::where {

inline std::string quote(const std::string& text) {
    return "\"" + text + "\"";
}

inline std::string symbol(const std::string& name) {
    return "symbol " + quote(name);
}

// Placements are counted from 1, as a designer counts them in the list.
inline std::string placement(const std::string& clip, std::size_t index, const std::string& name) {
    std::string label = symbol(clip) + ": placement " + std::to_string(index + 1);
    if (!name.empty())
        label += " (" + quote(name) + ")";
    return label;
}

}  // namespace fw::artwork::where
