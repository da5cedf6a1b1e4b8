#pragma once

// Writes an image as a PNG file.

#include <filesystem>

#include "engine/render/PixelImage.h"

namespace engine {

// A file that cannot be written is a std::runtime_error naming it.
void WritePng(const PixelImage& image, const std::filesystem::path& file);

}  // namespace engine
