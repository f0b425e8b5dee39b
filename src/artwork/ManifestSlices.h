#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace fw::artwork {

// The manifest's top-level values and each symbol's value as spans of its text, found by
// following strings and brackets without reading the values, so that the symbols can be parsed
// apart, on several threads.
struct ManifestSlices {
    std::string_view format;
    std::string_view frameRate;
    // Name and value, in the manifest's order.
    std::vector<std::pair<std::string_view, std::string_view>> symbols;
};

// Absent unless the text is plainly one object with "format", "frameRate" and "symbols" once
// each, whose keys are printable ASCII without escapes. The values are not checked: a slice may
// still not be JSON.
std::optional<ManifestSlices> sliceManifest(std::string_view text);

}  // namespace fw::artwork
