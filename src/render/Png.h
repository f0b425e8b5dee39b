#pragma once

#include <filesystem>
#include <string>

#include "render/Image.h"

namespace fw::render {

// The image as PNG bytes, made for speed over size: zlib level 1 and the SUB filter, which suit
// flat cartoon colours. Opaque images are written as 8-bit RGB, others as 8-bit RGBA. The file
// says it is sRGB and names Facewright as its software. Throws std::runtime_error for an empty
// image or when libpng fails.
std::string encodePng(const Image& image);

// Writes encodePng's bytes to `file`. Throws std::runtime_error naming the file and the reason.
void writePng(const Image& image, const std::filesystem::path& file);

// Reads a PNG of any colour type into an ARGB image. Throws std::runtime_error naming the file
// and the reason when it is missing or not a readable PNG.
Image readPng(const std::filesystem::path& file);

}  // namespace fw::render
