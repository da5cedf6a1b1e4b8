/*
 * Builds a world with a crate, a ground, a light, a camera and a button, then draws it through an
 * offscreen viewer and hands back the pixels. The constructor only fills the world; a test calls
 * Open to create the viewer and then Render to advance frames and capture an image. Tests may
 * change the scene between these calls through the public pointers and systems.
 */
#pragma once

// A small fixed scene rendered offscreen: a red crate on a green ground under a sun, seen by the main
// camera from above and behind, and one orange UI button labelled FIRE at the bottom of the screen.
// Pixel probes name where the crate, the button and the sky land in a 270 x 480 image.

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Viewer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/VisualTypes.h"
#include "tests/engine/render/GlDriverPin.h"

namespace engine::testing {

struct Probe {
    int x;
    int y;
};

class RenderedSceneFixture : public ::testing::Test {
public:
    static constexpr int width = 270;
    static constexpr int height = 480;
    // The camera looks straight at the crate, which puts it in the middle of the image. Probe y
    // counts down from the top, so the sky is at 4.
    static constexpr Probe crateCentre{135, 240};
    // At a quarter of a 1080 x 1920 canvas the button covers x 72.5 to 197.5 and y 397.5 to 442.5;
    // x 85 hits its face near the left edge, away from the centre of the label.
    static constexpr Probe buttonFace{85, 420};
    static constexpr Probe sky{135, 4};

    RenderedSceneFixture() {
        // Headless machines have no display: SDL draws offscreen (the viewer asks for it too).
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        BuildWorld();
        BuildInterface();
    }

    // Adds a root object to the start scene; the reference stays with the scene, so callers do not
    // own it.
    GameObject& Object(std::string name, Vector3 position = Vector3::zero) {
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A test that cannot get an OpenGL context fails here with the reason; it never skips.
    void Open(int imageWidth = width, int imageHeight = height,
              const std::function<void(ViewerOptions&)>& adjust = {}) {
        // Defaults are set first and adjust runs last, so a test can override any option,
        // including the size.
        ViewerOptions options;
        options.mode = ViewerMode::Offscreen;
        options.width = imageWidth;
        options.height = imageHeight;
        if (adjust) adjust(options);
        try {
            viewer = Viewer::Open(world, options);
            // Called while the new context exists, which is when the driver modules are loaded and
            // can be found.
            KeepGlDriverLoaded();
        } catch (const std::exception& failure) {
            // FAIL only returns from this method. Callers wrap Open in ASSERT_NO_FATAL_FAILURE to
            // stop there, since viewer is still null and Render would dereference it.
            FAIL() << "the render tests need an OpenGL 3.3 context offscreen and none could be made: "
                   << failure.what();
        }
    }

    // Needs a successful Open. Frames add up over calls: two calls with the default run four
    // frames, which matters for input scripted by frame number.
    PixelImage Render(int frames = 2) {
        for (int i = 0; i < frames; ++i) viewer->Frame();
        return viewer->Capture();
    }

    static PixelImage::Pixel At(const PixelImage& image, Probe probe) { return image.At(probe.x, probe.y); }

    // The viewer is declared after the world and its systems, so it is destroyed before the world
    // it was opened on.
    World world;
    Input& input = world.AddSystem<Input>(world.GetTime());
    EventSystem& events = world.AddSystem<EventSystem>(world.GetServices(), input);
    CameraSystem& cameras = world.AddSystem<CameraSystem>();
    // These point to components owned by their game objects and are filled by BuildWorld.
    MeshRenderer* crate = nullptr;
    Camera* camera = nullptr;
    Light* sun = nullptr;
    std::unique_ptr<Viewer> viewer;

private:
    void BuildWorld() {
        Object("Ground")
            .AddComponent<MeshRenderer>(PrimitiveShape::Plane)
            .SetSharedMaterial(std::make_shared<Material>("grass", Color(0.35f, 0.55f, 0.3f)));
        // The crate's centre is at y 0.5, which rests a crate of height 1 on the ground at y 0;
        // the turn of 30 degrees shows two of its sides.
        GameObject& crateObject = Object("Crate", {0.0f, 0.5f, 0.0f});
        crateObject.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        crate = &crateObject.AddComponent<MeshRenderer>();
        crate->SetSharedMaterial(std::make_shared<Material>("paint", Color(0.85f, 0.2f, 0.15f)));
        GameObject& sunObject = Object("Sun");
        sunObject.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun = &sunObject.AddComponent<Light>();
        // From 3 up and 6 back, looking at the crate's centre means a drop of 2.5 over 6, about 23
        // degrees downwards.
        GameObject& cameraObject = Object("Main Camera", {0.0f, 3.0f, -6.0f});
        cameraObject.SetTag(std::string(Camera::mainCameraTag));
        cameraObject.GetTransform().LookAt({0.0f, 0.5f, 0.0f});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0.55f, 0.7f, 0.9f));
    }

    void BuildInterface() {
        GameObject& canvasObject = Object("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        RectTransform& button = RectTransform::CreateChild(canvasObject, "FireButton");
        // Anchors and pivot are all at the bottom centre, so the position is that of the button's
        // lower edge: 150 above the bottom, reaching up to 330.
        button.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        button.SetPivot({0.5f, 0.0f});
        button.SetAnchoredPosition({0.0f, 150.0f});
        button.SetSizeDelta({500.0f, 180.0f});
        button.GetGameObject().AddComponent<Image>().SetColor(Color(0.95f, 0.6f, 0.1f));
        button.GetGameObject().AddComponent<Button>();
        RectTransform& label = RectTransform::CreateChild(button.GetGameObject(), "Label");
        // The anchors span the button, so the label follows its size.
        label.SetAnchors(Vector2::zero, Vector2::one);
        Text& text = label.GetGameObject().AddComponent<Text>();
        text.SetText("FIRE");
        text.SetFontSize(80);
    }
};

}  // namespace engine::testing
