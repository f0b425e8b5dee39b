#pragma once

#include <filesystem>

#include "render/Image.h"

namespace fw::render {

// Writes the image as an 8-bit RGBA PNG. Throws std::runtime_error naming the file and the reason.
void writePng(const Image& image, const std::filesystem::path& file);

// Reads a PNG of any colour type into an ARGB image. Throws std::runtime_error naming the file
// and the reason when it is missing or not a readable PNG.
Image readPng(const std::filesystem::path& file);

}  // namespace fw::render
