#pragma once

// Draws one frame of a world into its frame target. First every enabled camera with a target texture
// draws into that texture (lowest depth first; cleared to its background colour, alpha included, and
// not graded). Then what the main camera sees (primitives, then particles), graded by the
// post-processing volumes, letterboxed between black bars; a main camera with a target texture leaves
// the screen black. Then the UI canvases over it, laid out first, raw images showing their textures'
// latest pictures; the development panels shown by their keys; and the help overlay while it is open (the
// help key toggles it). The viewer owns it
// and the GL context it needs; the world calls it through its ViewerBackend.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/render/DebugPanelOverlay.h"
#include "engine/render/GradePass.h"
#include "engine/render/IFrameDrawer.h"
#include "engine/render/KeyMap.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTextureTargets.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera;
class ImGuiLayer;
class Services;

class FrameRenderer final : public IFrameDrawer {
public:
    FrameRenderer(const Services& services, ImGuiLayer& imgui, Vector2 screenSize, KeyMap keyMap,
                  std::vector<DebugPanel> debugPanels = {});

    // The frame target's pixels and the display (UI) coordinates that cover it.
    void SetFrameSize(int pixelWidth, int pixelHeight, Vector2 displaySize);

    void DrawFrame() override;

    const RenderTarget& Target() const { return frameTarget; }
    std::uint64_t FramesDrawn() const { return framesDrawn; }
    bool HelpVisible() const { return helpVisible; }
    bool DebugPanelVisible(std::size_t panel) const { return debugPanels.Visible(panel); }

    const RenderTextureTargets& TextureTargets() const { return textureTargets; }

private:
    void DrawTextureCameras();
    void DrawScene(const Camera* camera);
    // Meshes and particles as the camera sees them, into the bound target.
    void DrawView(const Camera& camera);
    void DrawInterface();

    const Services& services;
    ImGuiLayer& imgui;
    Vector2 screenSize;
    KeyMap keyMap;
    DebugPanelOverlay debugPanels;
    Vector2 displaySize;
    MeshPass meshPass;
    ParticlePass particlePass;
    GradePass gradePass;
    RenderTarget sceneTarget;
    RenderTarget frameTarget;
    RenderTextureTargets textureTargets;
    std::uint64_t framesDrawn = 0;
    bool helpVisible = false;
};

}  // namespace engine
