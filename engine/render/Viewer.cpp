/*
 * Ties a world to a GL context and drives it frame by frame. Frame passes the window's events to
 * ImGui and the input mapper, fits the sizes, then steps the world. Drawing happens inside that
 * step, when the ViewerBackend system calls the frame renderer, which fills an image of its own.
 * In window mode Present copies that image to the window, while Capture reads it back in either
 * mode.
 */
#include "engine/render/Viewer.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "engine/camera/CameraSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInputSource.h"
#include "engine/render/EglHeadlessContext.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/KeyHoldSource.h"
#include "engine/render/OpenGl.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlGlWindow.h"
#include "engine/render/SdlInputMapper.h"
#include "engine/render/ViewerBackend.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

Input& RequireInput(World& world) {
    if (auto* input = world.GetServices().Find<Input>()) return *input;
    throw std::runtime_error(
        "Viewer::Open: the world has no Input system; add it (world.AddSystem<Input>(world.GetTime())) and "
        "the "
        "EventSystem before opening a viewer");
}

const ViewerOptions& RequireValid(const ViewerOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        throw std::invalid_argument("Viewer::Open: the size must be positive, not " +
                                    std::to_string(options.width) + " x " + std::to_string(options.height));
    }
    // Written as a negated test so that NaN, for which every comparison is false, is refused too.
    if (!(options.screenSize.x > 0.0f && options.screenSize.y > 0.0f)) {
        throw std::invalid_argument("Viewer::Open: the screen size must be positive");
    }
    return options;
}

Vector2 SizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::unique_ptr<Viewer> Viewer::Open(World& world, ViewerOptions options) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Viewer>(new Viewer(world, std::move(options)));
}

// The options and the Input system are checked in the initialisers, so a bad call throws before a
// window or context is made.
Viewer::Viewer(World& world, ViewerOptions viewerOptions)
    : world(world), options(RequireValid(viewerOptions)), input(RequireInput(world)) {
    // Comes first because the layers built below are given the window and context it makes.
    OpenContext();
    const bool windowed = options.mode == ViewerMode::Window;
    // ImGui gets the window only when people use it, but the context whenever SDL made one; with
    // the EGL fallback both are null.
    imgui = std::make_unique<ImGuiLayer>(windowed ? window->Window() : nullptr,
                                         window ? window->Context() : nullptr);

    Services& services = world.GetServices();
    // The game sees the phone's screen, whatever the window's shape.
    if (auto* events = services.Find<EventSystem>()) events->SetScreenSize(options.screenSize);
    if (auto* cameras = services.Find<CameraSystem>()) {
        cameras->SetScreenSize(static_cast<int>(options.screenSize.x),
                               static_cast<int>(options.screenSize.y));
    }

    frameRenderer = std::make_shared<FrameRenderer>(services, *imgui, options.screenSize, options.keyMap,
                                                    options.debugPanels);
    // Input owns both sources; the pointers kept here let the mapper feed them.
    pointer = &input.AddSource(std::make_unique<PointerInputSource>());
    holds = &input.AddSource(std::make_unique<KeyHoldSource>(options.keyMap));
    mapper = std::make_unique<SdlInputMapper>(
        services, *pointer, *holds, Letterbox(options.screenSize, SizeOf(options.width, options.height)));
    // Replaces the letterbox just built from the requested size with one for the size the window
    // really has.
    FitToWindow();
    // A world that had a viewer before still has its backend, so the new drawer replaces the old
    // one there instead of a second system being added. The backend holds it weakly: this viewer's
    // shared pointer is what keeps drawing alive.
    if (auto* backend = services.Find<ViewerBackend>()) {
        backend->Attach(frameRenderer);
    } else {
        world.AddSystem<ViewerBackend>(frameRenderer);
    }
}

// Defined here, where the types the header only declares are complete. Members go in reverse
// order, so the mapper, renderer and ImGui layer are destroyed before the context they were built
// on.
Viewer::~Viewer() = default;

// Window mode has no fallback, so its failure goes straight to the caller. Offscreen tries SDL's
// offscreen driver first and EGL second; after EGL, window stays null, and code for offscreen mode
// must not use it.
void Viewer::OpenContext() {
    if (options.mode == ViewerMode::Window) {
        auto sdl = std::make_unique<SdlGlWindow>(
            SdlGlWindow::Settings{options.title, options.width, options.height, true, options.vsync, ""});
        // Taken before the move, since context becomes the owner and window only points into it.
        window = sdl.get();
        context = std::move(sdl);
        return;
    }
    std::string sdlFailure;
    try {
        auto sdl = std::make_unique<SdlGlWindow>(
            SdlGlWindow::Settings{options.title, options.width, options.height, false, false, "offscreen"});
        window = sdl.get();
        context = std::move(sdl);
        return;
    } catch (const std::runtime_error& failure) {
        // Kept so that, if EGL fails as well, the error can give both reasons.
        sdlFailure = failure.what();
    }
    try {
        context = std::make_unique<EglHeadlessContext>();
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(
            "Viewer::Open: no OpenGL 3.3 core context can be made for offscreen rendering (" + sdlFailure +
            "; " + failure.what() + ")");
    }
}

// Events go first so that this step already sees them, and the fit comes before the step because
// the step draws at that size.
void Viewer::Frame() {
    if (options.mode == ViewerMode::Window) PumpEvents();
    FitToWindow();
    world.Step();
    if (options.mode == ViewerMode::Window) Present();
}

void Viewer::PumpEvents() {
    // Asked once before the loop, so one answer holds for all events of this batch.
    mapper->SetPressesBlocked(imgui->WantsMouse());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        imgui->HandleEvent(event);
        mapper->Handle(event);
    }
}

// Runs each frame, which is how a resize is picked up. Mouse positions are in window units but
// drawing is in pixels, and the two can differ: on a high-density display a 540 x 960 window may
// have 1080 x 1920 pixels. The mapper therefore gets the window size and the renderer both.
void Viewer::FitToWindow() {
    if (options.mode == ViewerMode::Offscreen) {
        frameRenderer->SetFrameSize(options.width, options.height, SizeOf(options.width, options.height));
        return;
    }
    const Vector2 windowSize = window->WindowSize();
    const int pixelWidth = window->DrawableWidth();
    const int pixelHeight = window->DrawableHeight();
    // A minimised window has no size: keep the last fit.
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || pixelWidth <= 0 || pixelHeight <= 0) return;
    mapper->SetLetterbox(Letterbox(options.screenSize, windowSize));
    frameRenderer->SetFrameSize(pixelWidth, pixelHeight, windowSize);
}

void Viewer::Present() const {
    const RenderTarget& target = frameRenderer->Target();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination are the same rectangle, so this copies pixel for pixel without
    // scaling; it fills the window because FitToWindow gave the renderer the drawable's size.
    glBlitFramebuffer(0, 0, target.Width(), target.Height(), 0, 0, target.Width(), target.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets the read and draw bindings together, so the target does not stay bound
    // for reading.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window->Present();
}

bool Viewer::ShouldQuit() const {
    return mapper->QuitRequested() || input.QuitRequested();
}

PixelImage Viewer::Capture() const {
    if (frameRenderer->FramesDrawn() == 0)
        throw std::logic_error("Viewer::Capture: no frame has been drawn yet");
    // Reads the renderer's own image, not the window, so it works the same offscreen and after
    // Present.
    return frameRenderer->Target().Read();
}

void Viewer::WriteScreenshot(const std::filesystem::path& file) const {
    WritePng(Capture(), file);
}

std::string Viewer::Describe() const {
    return context->Describe();
}

std::size_t Viewer::RenderTextureTargetCount() const {
    return frameRenderer->TextureTargets().Count();
}

bool Viewer::HelpVisible() const {
    return frameRenderer->HelpVisible();
}

bool Viewer::DebugPanelVisible(std::size_t panel) const {
    return frameRenderer->DebugPanelVisible(panel);
}

}  // namespace engine
