#pragma once

// Copies the rendered scene onto the bound target through a colour grade (tint, saturation about the
// grey, brightness), as a full-screen triangle: how post-processing volumes show. It needs its
// context to be current.

#include "engine/render/ShaderProgram.h"
#include "engine/visual/ColorGrade.h"

namespace engine {

class GradePass {
public:
    GradePass();
    GradePass(const GradePass&) = delete;
    GradePass& operator=(const GradePass&) = delete;
    ~GradePass();

    // Samples the texture over the whole current viewport.
    void Draw(unsigned int sceneTexture, const ColorGrade& grade) const;

private:
    ShaderProgram program;
    int sceneLocation;
    int tintLocation;
    int saturationLocation;
    int brightnessLocation;
    // Core profile draws need a vertex array, even one without attributes.
    unsigned int emptyVertexArray = 0;
};

}  // namespace engine
