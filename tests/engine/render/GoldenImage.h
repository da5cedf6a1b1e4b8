#pragma once

// Golden-image checks: a rendered image against a committed PNG under tests/engine/render/golden,
// pixel by pixel within a tolerance per channel. A missing golden file is written from the image and
// the check fails saying so, so regenerating one is deleting it and running the test again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"

namespace engine::testing {

// An unreadable file is a std::runtime_error naming it.
PixelImage ReadPng(const std::filesystem::path& file);

struct ImageDifference {
    // Pixels with a channel further apart than the tolerance.
    int differingPixels = 0;
    int largestChannelDifference = 0;
    int firstX = -1;
    int firstY = -1;
};

// The images must be the same size.
ImageDifference CompareImages(const PixelImage& actual, const PixelImage& expected, int tolerance);

::testing::AssertionResult MatchesGolden(const PixelImage& actual, const std::string& fileName,
                                         int tolerance);

}  // namespace engine::testing
