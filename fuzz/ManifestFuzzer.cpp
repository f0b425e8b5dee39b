// Feeds any bytes to the manifest parser. Its promise: a manifest, or a LoadError whose message
// starts with the file name; never another exception, a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "artwork/LoadError.h"
#include "artwork/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fileName = "library.json";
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
