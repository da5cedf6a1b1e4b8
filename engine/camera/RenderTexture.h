#pragma once

// An off-screen image a camera can draw into (a 3-D preview shown inside a UI window). A shared asset:
// the camera writes it, the UI element that shows it reads it.

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class RenderTexture {
public:
    RenderTexture(std::string name, int width, int height)
        : name(std::move(name)), width(width), height(height) {
        if (width <= 0 || height <= 0) {
            throw std::invalid_argument("RenderTexture '" + this->name + "' needs a positive size, not " +
                                        std::to_string(width) + " x " + std::to_string(height));
        }
    }

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    std::string name;
    int width;
    int height;
};

}  // namespace engine
