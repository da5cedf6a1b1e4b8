#pragma once

// An OpenGL 3.3 core context without any window or display server: EGL on Mesa's surfaceless
// platform (else the default display), current without a surface where EGL allows it, else on a
// 1 x 1 pbuffer. Drawing goes to framebuffer objects.

#include <string>

#include "engine/render/GlContext.h"

namespace engine {

class EglHeadlessContext final : public GlContext {
public:
    // Each step that fails is a std::runtime_error naming it with EGL's error code.
    EglHeadlessContext();
    EglHeadlessContext(const EglHeadlessContext&) = delete;
    EglHeadlessContext& operator=(const EglHeadlessContext&) = delete;
    ~EglHeadlessContext() override;

    std::string Describe() const override;

private:
    void Release();

    void* display = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    std::string platform;
};

}  // namespace engine
