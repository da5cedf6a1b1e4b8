/*
 * Compares a rendered image with a stored PNG and turns the outcome into a test assertion. The
 * stored file is loaded as four-channel pixels, its size is checked, and only then are the pixels
 * compared one by one. Both failure paths that involve pixels leave a PNG behind: a missing golden
 * is created in the source tree, while a mismatch goes to the temporary directory and leaves the
 * golden untouched.
 */
#include "tests/engine/render/GoldenImage.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/PngFile.h"

namespace engine::testing {

namespace {

// The path comes from where this source was compiled, so the source tree must still be there at
// run time.
std::filesystem::path GoldenDirectory() {
    return std::filesystem::path(__FILE__).parent_path() / "golden";
}

}  // namespace

PixelImage ReadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 forces RGBA output whatever the file holds; channels receives the file's own
    // count and must not be used for the buffer size.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) throw std::runtime_error("ReadPng '" + file.string() + "': " + stbi_failure_reason());
    // The pixels are copied before stb's buffer is freed, and the cast makes the size
    // multiplication run in size_t, not int.
    PixelImage image{
        width, height,
        std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

ImageDifference CompareImages(const PixelImage& actual, const PixelImage& expected, int tolerance) {
    ImageDifference difference;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const auto a = actual.At(x, y);
            const auto b = expected.At(x, y);
            int largest = 0;
            for (std::size_t channel = 0; channel < 4; ++channel)
                largest = std::max(largest, std::abs(a[channel] - b[channel]));
            // Recorded before the tolerance check, so the maximum also covers pixels that pass.
            // With tolerance 2, channel differences of 1, 0, 2, 0 give a largest of 2 and no
            // differing pixel; a 3 would count one.
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, largest);
            if (largest <= tolerance) continue;
            // The old count is tested, so only the first differing pixel in row order sets the
            // position.
            if (difference.differingPixels++ == 0) {
                difference.firstX = x;
                difference.firstY = y;
            }
        }
    }
    return difference;
}

::testing::AssertionResult MatchesGolden(const PixelImage& actual, const std::string& fileName,
                                         int tolerance) {
    const std::filesystem::path golden = GoldenDirectory() / fileName;
    if (!std::filesystem::exists(golden)) {
        WritePng(actual, golden);
        return ::testing::AssertionFailure()
               << "the golden image " << golden
               << " was missing and has been written from this run: look at it, then "
                  "run the test again";
    }
    const PixelImage expected = ReadPng(golden);
    // This must come before CompareImages, which walks the actual image's size and reads the
    // expected image at the same coordinates.
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure()
               << "the image is " << actual.width << " x " << actual.height << ", the golden " << golden
               << " is " << expected.width << " x " << expected.height;
    }
    const ImageDifference difference = CompareImages(actual, expected, tolerance);
    if (difference.differingPixels == 0) return ::testing::AssertionSuccess();
    // The suffix is added to the whole name: "a.png" becomes "a.png.actual.png".
    const std::filesystem::path written =
        std::filesystem::path(::testing::TempDir()) / (fileName + ".actual.png");
    WritePng(actual, written);
    return ::testing::AssertionFailure()
           << difference.differingPixels << " pixels differ from " << golden << " by more than " << tolerance
           << " (largest " << difference.largestChannelDifference << ", first at " << difference.firstX
           << ", " << difference.firstY << "); this run's image is " << written;
}

}  // namespace engine::testing
