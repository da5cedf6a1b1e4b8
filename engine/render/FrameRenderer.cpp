/*
 * Builds a frame in three stages that share the render targets held here. Cameras with a texture
 * draw first, then the screen camera draws into a scene target that is graded onto the frame
 * target, and last the interface goes over the result. Both kinds of camera go through DrawView,
 * which draws into whichever target its caller has bound and cleared. SetFrameSize supplies the
 * pixel size for the scene and the display size for the interface, which may differ.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/GlError.h"
#include "engine/render/HelpOverlay.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/OpenGl.h"
#include "engine/render/ParticleBillboards.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/SceneLight.h"
#include "engine/render/ScreenDrawing.h"
#include "engine/visual/PostProcessVolume.h"

namespace engine {

namespace {

// The scissor test also limits glClear, so a rectangle left from earlier drawing would leave part
// of the target uncleared. The colour's own alpha is ignored; callers that want it pass it
// separately.
void ClearTo(Color color, float alpha = 1.0f) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, alpha);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Null when there is no camera system, no main camera, or a main camera that draws into a texture.
const Camera* ScreenCamera(const Services& services) {
    const auto* cameras = services.Find<CameraSystem>();
    const Camera* main = cameras ? cameras->MainCamera() : nullptr;
    return main && !main->TargetTexture() ? main : nullptr;
}

std::vector<const Camera*> TextureCameras(const Services& services) {
    std::vector<const Camera*> found;
    const auto* cameras = services.Find<CameraSystem>();
    if (!cameras) return found;
    for (const Camera* camera : cameras->AllCameras()) {
        if (camera->TargetTexture()) found.push_back(camera);
    }
    // The stable sort keeps cameras of equal depth in the order the camera system lists them.
    std::stable_sort(found.begin(), found.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return found;
}

}  // namespace

// The panels are checked against this->keyMap because the parameter of the same name has already
// been moved from. This needs keyMap to be declared before debugPanels.
FrameRenderer::FrameRenderer(const Services& services, ImGuiLayer& imgui, Vector2 screenSize, KeyMap keyMap,
                             std::vector<DebugPanel> panels)
    : services(services),
      imgui(imgui),
      screenSize(screenSize),
      keyMap(std::move(keyMap)),
      debugPanels(std::move(panels), this->keyMap),
      displaySize(screenSize) {}

void FrameRenderer::SetFrameSize(int pixelWidth, int pixelHeight, Vector2 display) {
    frameTarget.Resize(pixelWidth, pixelHeight);
    displaySize = display;
}

// The texture cameras must come first so that raw images show this frame's pictures. A GL error
// throws before the counter rises, so a failed frame is not counted.
void FrameRenderer::DrawFrame() {
    DrawTextureCameras();
    DrawScene(ScreenCamera(services));
    DrawInterface();
    ThrowOnGlError("FrameRenderer::DrawFrame");
    ++framesDrawn;
}

void FrameRenderer::DrawScene(const Camera* camera) {
    const Letterbox letterbox(
        screenSize, {static_cast<float>(frameTarget.Width()), static_cast<float>(frameTarget.Height())});
    const PixelRect viewport = letterbox.PixelViewport();
    // The scene target has the size of the viewport it is copied to, and is kept to at least 1 x 1
    // when the viewport shrinks to nothing.
    sceneTarget.Resize(std::max(viewport.width, 1), std::max(viewport.height, 1));
    sceneTarget.Bind();
    // No camera sees nothing: the screen stays black.
    ClearTo(camera ? camera->BackgroundColor() : Color::black);
    if (camera) DrawView(*camera);
    frameTarget.Bind();
    // A clear ignores the viewport and covers the whole target, so what the graded picture does
    // not cover stays black as the bars.
    ClearTo(Color::black);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    gradePass.Draw(sceneTarget.ColorTexture(), PostProcessVolume::Blend(services));
}

void FrameRenderer::DrawTextureCameras() {
    textureTargets.ForgetReleased();
    for (const Camera* camera : TextureCameras(services)) {
        textureTargets.TargetFor(camera->TargetTexture()).Bind();
        // A transparent background lets the UI behind a preview show around the model.
        ClearTo(camera->BackgroundColor(), camera->BackgroundColor().a);
        DrawView(*camera);
    }
}

void FrameRenderer::DrawView(const Camera& camera) {
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Transform& pose = camera.GetTransform();
    // One mask serves both passes, so a layer hidden from this camera loses its meshes and its
    // particles alike. The camera's right and up axes are handed over to orient the billboards.
    const std::uint32_t mask = camera.CullingMask();
    meshPass.Draw(SceneDrawList::Collect(services, mask), viewProjection, pose.Position(),
                  SceneLight::Find(services));
    particlePass.Draw(ParticleBillboards::Build(services, mask, pose.Right(), pose.Up()), viewProjection);
}

void FrameRenderer::DrawInterface() {
    frameTarget.Bind();
    imgui.BeginFrame(displaySize);
    try {
        // This letterbox is fitted to the display size, not to the pixels used in DrawScene,
        // because ImGui works in display coordinates. The background list lies behind all ImGui
        // windows, so the panels and the help cover the canvases.
        ScreenDrawing drawing(imgui.BackgroundDrawList(), imgui.Font(), Letterbox(screenSize, displaySize));
        // Elements partly off the phone's screen must not spill into the bars.
        drawing.PushClip({0.0f, 0.0f, screenSize.x, screenSize.y});
        CanvasPainter::Paint(services, textureTargets, drawing);
        drawing.PopClip();
        const auto* input = services.Find<Input>();
        debugPanels.Draw(input);
        // The toggle comes before the drawing, so the help opens or closes in the frame of the key
        // press.
        if (input && input->GetKeyDown(KeyMap::helpKey)) helpVisible = !helpVisible;
        if (helpVisible) HelpOverlay::Draw(keyMap);
    } catch (...) {
        // A UI content error propagates; ImGui's frame still ends so the next one can begin.
        imgui.EndFrame();
        throw;
    }
    imgui.EndFrame();
}

}  // namespace engine
