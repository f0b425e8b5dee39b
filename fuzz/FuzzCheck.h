#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fw::fuzz {

// A broken promise of the code under test: print it and abort, so libFuzzer keeps the input.
[[noreturn]] inline void broken(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "broken promise: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// Whether `text`, a JSON object that a parser accepted, really ends with that object: after
// trailing white space its last byte is the closing brace. A parser that stops early (at a NUL,
// say) and ignores what follows breaks this.
inline bool endsWithObject(std::string_view text) {
    auto end = text.find_last_not_of(" \t\r\n");
    return end != std::string_view::npos && text[end] == '}';
}

}  // namespace fw::fuzz
