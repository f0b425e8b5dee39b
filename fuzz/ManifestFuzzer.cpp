// Feeds any bytes to the manifest parser. Its promise: a manifest, or a LoadError whose message
// starts with the file name; never another exception, a crash or undefined behaviour. And the
// same outcome as the parse in order, which reads one symbol after another.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "artwork/LoadError.h"
#include "artwork/Manifest.h"

namespace {

// The names and the frame rate, or the fault.
std::string outcome(fw::artwork::Manifest (*parse)(std::string_view, const std::string&), std::string_view text) {
    try {
        fw::artwork::Manifest manifest = parse(text, "library.json");
        std::string names = std::to_string(manifest.frameRate);
        for (const auto& [name, symbol] : manifest.symbols)
            names += "\n" + name + " " + fw::artwork::kindName(fw::artwork::kindOf(symbol));
        return names;
    } catch (const fw::artwork::LoadError& e) {
        return std::string("fault: ") + e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fileName = "library.json";
    if (outcome(fw::artwork::parseManifest, text) != outcome(fw::artwork::parseManifestInOrder, text))
        fw::fuzz::broken("the parse on threads and the parse in order disagree");
    try {
        fw::artwork::Manifest manifest = fw::artwork::parseManifest(text, fileName);
        if (!fw::fuzz::endsWithObject(text))
            fw::fuzz::broken("accepted a manifest with bytes after its object");
        if (!(manifest.frameRate > 0))
            fw::fuzz::broken("accepted a frame rate that is not positive");
    } catch (const fw::artwork::LoadError& e) {
        std::string_view what = e.what();
        if (!what.starts_with(fileName + ": ") || e.file() != fileName)
            fw::fuzz::broken("a load error that does not name the manifest:", what);
    }
    return 0;
}
