#pragma once

// Shows a running World: owns the window (or the offscreen context), OpenGL and ImGui, feeds the
// world's Input from the mouse and keys, and draws every frame through a ViewerBackend system.
//   auto viewer = Viewer::Open(world, options);     // world has its Input (and EventSystem) already
//   while (!viewer->ShouldQuit()) viewer->Frame();  // Frame steps the world: do not Step it as well
// Offscreen: call Frame() N times, then WriteScreenshot("shot.png").
// The viewer must close (be destroyed) before the world does, or after it has stopped stepping it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/ViewerOptions.h"

namespace engine {

class FrameRenderer;
class GlContext;
class ImGuiLayer;
class Input;
class KeyHoldSource;
class PointerInputSource;
class SdlGlWindow;
class SdlInputMapper;
class World;

class Viewer {
public:
    // A world without an Input system, sizes that are not positive, or no way to make an OpenGL 3.3
    // context are std::runtime_error (std::invalid_argument for the arguments) saying what is missing.
    static std::unique_ptr<Viewer> Open(World& world, ViewerOptions options);
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;
    ~Viewer();

    // Takes in the window's events, steps the world once (drawing it) and shows the frame.
    void Frame();
    // Escape, closing the window, or a quit request in the world's input (a scripted "quit").
    bool ShouldQuit() const;

    // The last frame drawn, top row first; std::logic_error before the first frame.
    PixelImage Capture() const;
    void WriteScreenshot(const std::filesystem::path& file) const;

    // What draws: "SDL offscreen, Mesa llvmpipe ..., OpenGL 4.5 ...".
    std::string Describe() const;
    bool HelpVisible() const;
    // Whether ViewerOptions::debugPanels[panel] is shown.
    bool DebugPanelVisible(std::size_t panel) const;
    // The framebuffers kept for render textures that cameras draw into.
    std::size_t RenderTextureTargetCount() const;

private:
    Viewer(World& world, ViewerOptions options);
    void OpenContext();
    void PumpEvents();
    void FitToWindow();
    void Present() const;

    World& world;
    ViewerOptions options;
    Input& input;
    std::unique_ptr<GlContext> context;
    SdlGlWindow* window = nullptr;
    std::unique_ptr<ImGuiLayer> imgui;
    std::shared_ptr<FrameRenderer> frameRenderer;
    PointerInputSource* pointer = nullptr;
    KeyHoldSource* holds = nullptr;
    std::unique_ptr<SdlInputMapper> mapper;
};

}  // namespace engine
