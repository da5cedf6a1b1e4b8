/*
 * Wraps the start, frame and shutdown calls of one ImGui context and its backends. ImGui keeps its
 * current context in a global, so the event, mouse, BeginFrame and EndFrame calls select this
 * layer's own first; BackgroundDrawList and Font do not, and rely on BeginFrame having done it.
 * The two started flags record which backends run, and a null window leaves the SDL one off for
 * the layer's whole life.
 */
#include "engine/render/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr float offscreenFrameSeconds = 1.0f / 60.0f;

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* sdlWindow, void* glContext) : window(sdlWindow) {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (window) {
        // A constructor that throws never reaches the destructor, so each failure path undoes by
        // hand what has already started.
        if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
            ImGui::DestroyContext(context);
            throw std::runtime_error("ImGuiLayer: the SDL platform backend does not start");
        }
        platformStarted = true;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        if (platformStarted) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
        throw std::runtime_error("ImGuiLayer: the OpenGL 3 renderer backend does not start");
    }
    rendererStarted = true;
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(context);
    // The backends shut down in the reverse of their starting order, and before the context they
    // work in is destroyed.
    if (rendererStarted) ImGui_ImplOpenGL3_Shutdown();
    if (platformStarted) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
}

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(context);
    if (platformStarted) ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiLayer::WantsMouse() const {
    ImGui::SetCurrentContext(context);
    return ImGui::GetIO().WantCaptureMouse;
}

void ImGuiLayer::BeginFrame(Vector2 displaySize) {
    ImGui::SetCurrentContext(context);
    ImGui_ImplOpenGL3_NewFrame();
    if (platformStarted) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        // Without SDL nothing else fills these in, and ImGui::NewFrame needs a display size and a
        // positive time step.
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {displaySize.x, displaySize.y};
        io.DisplayFramebufferScale = {1.0f, 1.0f};
        io.DeltaTime = offscreenFrameSeconds;
    }
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::SetCurrentContext(context);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawList& ImGuiLayer::BackgroundDrawList() const {
    return *ImGui::GetBackgroundDrawList();
}

ImFont& ImGuiLayer::Font() const {
    return *ImGui::GetFont();
}

}  // namespace engine
