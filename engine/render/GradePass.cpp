/*
 * Draws one triangle that covers the viewport and runs the grade on each pixel it samples from the
 * scene texture. The constructor builds the program and looks up its uniforms once, and Draw sets
 * them anew each time. At saturation 0 pure red becomes grey 0.299, and at 1 the colour is kept.
 */
#include "engine/render/GradePass.h"

#include "engine/render/GlError.h"
#include "engine/render/OpenGl.h"

namespace engine {

namespace {

// The corners come from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3).
// The visible part then spans texture coordinates 0 to 1.
constexpr const char* vertexSource = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The same steps as ColorGrade::Apply, so the image matches what the grade promises.
constexpr const char* fragmentSource = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec3 uTint;
uniform float uSaturation;
uniform float uBrightness;
out vec4 fragColor;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey), color, uSaturation) * uTint * uBrightness, 1.0);
}
)";

}  // namespace

GradePass::GradePass()
    : program("grade", vertexSource, fragmentSource),
      sceneLocation(program.Location("uScene")),
      tintLocation(program.Location("uTint")),
      saturationLocation(program.Location("uSaturation")),
      brightnessLocation(program.Location("uBrightness")) {
    glGenVertexArrays(1, &emptyVertexArray);
    ThrowOnGlError("GradePass: making the vertex array");
}

GradePass::~GradePass() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void GradePass::Draw(unsigned int sceneTexture, const ColorGrade& grade) const {
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    // The sampler takes the number of the texture unit, not the texture's name.
    ShaderProgram::Set(sceneLocation, 0);
    ShaderProgram::SetRgb(tintLocation, grade.tint);
    ShaderProgram::Set(saturationLocation, grade.saturation);
    ShaderProgram::Set(brightnessLocation, grade.brightness);
    // The graded picture must replace what is there, untested and unblended. Depth testing is
    // turned on again afterwards, while blending stays off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_DEPTH_TEST);
    ThrowOnGlError("GradePass::Draw");
}

}  // namespace engine
