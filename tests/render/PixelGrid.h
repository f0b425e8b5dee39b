#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/Image.h"
#include "stage/ColorTransform.h"

namespace fw::render::testing {

// Straight 0xAARRGGBB pixels, one inner vector per row, top row first.
using Grid = std::vector<std::vector<std::uint32_t>>;

inline Image imageOf(const Grid& grid) {
    Image img(grid.empty() ? 0 : static_cast<int>(grid[0].size()), static_cast<int>(grid.size()));
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, grid[std::size_t(y)][std::size_t(x)]);
    }
    return img;
}

inline Grid gridOf(const Image& img) {
    Grid grid(static_cast<std::size_t>(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            grid[std::size_t(y)].push_back(img.pixel(x, y));
    }
    return grid;
}

inline std::string formatGrid(const Grid& grid) {
    std::string out;
    char buf[16];
    for (const auto& row : grid) {
        for (std::uint32_t p : row) {
            std::snprintf(buf, sizeof buf, " %08X", p);
            out += buf;
        }
        out += '\n';
    }
    return out;
}

// Exact comparison; on failure prints both grids in hex, which reads better than a list of numbers.
inline ::testing::AssertionResult pixelsAre(const Image& img, const Grid& expected) {
    Grid actual = gridOf(img);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected\n"
                                         << formatGrid(expected) << "actual\n"
                                         << formatGrid(actual);
}

// The transform a palette swatch of colour 0xRRGGBB carries: multipliers channel / 255.
inline stage::ColorTransform swatch(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1, 0, 0, 0, 0};
}

// An SVG document w x h user units big, viewBox at (0, 0), around `body`.
inline std::string svgDocument(int w, int h, const std::string& body) {
    const std::string ws = std::to_string(w), hs = std::to_string(h);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + ws + "\" height=\"" + hs +
           "\" viewBox=\"0 0 " + ws + " " + hs + "\">" + body + "</svg>";
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() / ("fw-render-" + std::string(info->test_suite_name()) +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace fw::render::testing
