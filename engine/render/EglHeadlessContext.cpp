/*
 * Brings up EGL step by step in the constructor: display, initialisation, API, configuration,
 * context, a surface if one is needed, and finally making the context current. Each step uses the
 * result of those before it. A failure after the display is opened goes through one lambda that
 * records the error, undoes what exists and throws. Release serves both that path and the
 * destructor.
 */
#include "engine/render/EglHeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "engine/render/OpenGl.h"

namespace engine {

namespace {

// eglGetError also resets the stored error, so the code can be read only once per failure.
std::string ErrorCode() {
    std::ostringstream code;
    code << "EGL error 0x" << std::hex << eglGetError();
    return code.str();
}

// The query returns null when it fails, as it may for EGL_NO_DISPLAY where client extensions are
// not supported; that counts as not having the extension.
bool HasExtension(EGLDisplay display, const char* extension) {
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    return extensions && std::strstr(extensions, extension);
}

EGLDisplay OpenDisplay(std::string& platform) {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // A non-null function pointer does not prove support, so the extension is checked as well.
    // EGL_NO_DISPLAY asks for the client extensions, which can be read before any display exists.
    if (getPlatformDisplay && HasExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) {
            platform = "surfaceless";
            return display;
        }
    }
    platform = "default display";
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

EglHeadlessContext::EglHeadlessContext() {
    display = OpenDisplay(platform);
    if (display == EGL_NO_DISPLAY)
        throw std::runtime_error("EglHeadlessContext: no EGL display: " + ErrorCode());
    // The message is built before Release, whose own EGL calls would overwrite the error. Release
    // is called here because a destructor does not run for an object whose constructor throws.
    const auto fail = [this](const std::string& step) {
        const std::string message = "EglHeadlessContext (" + platform + "): " + step + ": " + ErrorCode();
        Release();
        throw std::runtime_error(message);
    };
    if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) fail("initialising EGL");
    // EGL starts with OpenGL ES as its current API, so desktop OpenGL must be chosen before the
    // context is created.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) fail("choosing desktop OpenGL");
    // Pbuffer support is asked for in every case, since the fallback below may need it from the
    // same configuration.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // Finding no match still returns EGL_TRUE, so the count is checked too; the message then
    // carries 0x3000, which is EGL's success code.
    if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) != EGL_TRUE ||
        configCount == 0) {
        fail("finding an RGBA8 OpenGL configuration");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) fail("making an OpenGL 3.3 core context");
    // With the extension, surface stays null, which equals EGL_NO_SURFACE, and the context is made
    // current without one.
    if (!HasExtension(display, "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (surface == EGL_NO_SURFACE) fail("making a 1 x 1 pbuffer");
    }
    if (eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) fail("making the context current");
}

EglHeadlessContext::~EglHeadlessContext() {
    Release();
}

// The context is let go first, because EGL puts off destroying one that is still current.
// Resetting display makes a second call do nothing.
void EglHeadlessContext::Release() {
    if (display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
    display = EGL_NO_DISPLAY;
    context = EGL_NO_CONTEXT;
    surface = EGL_NO_SURFACE;
}

// The GL strings come from the current context; one that cannot be read shows as a question mark.
std::string EglHeadlessContext::Describe() const {
    return "EGL " + platform + ", " + GlString(GL_VENDOR) + " " + GlString(GL_RENDERER) + ", OpenGL " +
           GlString(GL_VERSION);
}

}  // namespace engine
