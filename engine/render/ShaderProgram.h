#pragma once

// A linked GLSL program of one vertex and one fragment shader, with its uniforms found by name.
// It owns the GL program and needs the context it was made in to be current.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class ShaderProgram {
public:
    // A shader that does not compile or a program that does not link is a std::runtime_error naming
    // the program, the stage and the compiler's log.
    ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    // The location of an active uniform; one the program lacks is a std::runtime_error naming both.
    int Location(const char* uniform) const;

    // Each sets a uniform of the program in use.
    static void Set(int location, const Matrix4x4& matrix);
    // The upper-left 3 x 3 of the matrix, as a mat3.
    static void SetMatrix3(int location, const Matrix4x4& matrix);
    static void Set(int location, Vector3 vector);
    static void Set(int location, Color color);
    static void SetRgb(int location, Color color);
    static void Set(int location, float value);
    static void Set(int location, int value);

private:
    std::string name;
    unsigned int program = 0;
};

}  // namespace engine
