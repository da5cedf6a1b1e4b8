#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "engine/render/EglHeadlessContext.h"
#include "engine/render/RenderTarget.h"
#include "tests/engine/render/GlDriverPin.h"

namespace engine::testing {
namespace {

// The fallback for machines where SDL's offscreen driver gives no GL: it must stand on its own.
TEST(EglHeadlessContextTest, DrawsIntoFramebuffersWithoutAnyWindow) {
    std::unique_ptr<EglHeadlessContext> context;
    try {
        context = std::make_unique<EglHeadlessContext>();
    } catch (const std::exception& failure) {
        FAIL() << "no OpenGL 3.3 context through EGL: " << failure.what();
    }
    KeepGlDriverLoaded();
    EXPECT_NE(context->Describe().find("OpenGL"), std::string::npos) << context->Describe();

    RenderTarget target;
    target.Resize(4, 2);
    target.Bind();
    const PixelImage image = target.Read();
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.rgba.size(), 4u * 2u * 4u);
}

}  // namespace
}  // namespace engine::testing
