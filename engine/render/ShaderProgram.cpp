/*
 * Builds a GL program from two shader sources and writes its uniforms, turning compile and link
 * failures into exceptions that carry the GL log. All building happens in the constructor, so an
 * object that exists holds a linked program. Location turns a name into a number for the static
 * setters. These know no object: they write to whichever program is current, so Use must come
 * first.
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/GlError.h"
#include "engine/render/OpenGl.h"

namespace engine {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One byte more than GL reports keeps the text terminated and data() readable even when the
    // length is 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(const std::string& programName, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    // The log belongs to the shader, so it is copied out before the shader is deleted.
    const std::string log = ShaderLog(shader);
    glDeleteShader(shader);
    throw std::runtime_error("ShaderProgram '" + programName + "': the " +
                             (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string programName, const char* vertexSource, const char* fragmentSource)
    : name(std::move(programName)) {
    // Until the constructor finishes, the destructor will not run for this object, so each failure
    // below has to delete the GL objects made so far by hand.
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion: both live on until the program itself is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = ProgramLog(program);
        glDeleteProgram(program);
        throw std::runtime_error("ShaderProgram '" + name + "': the program does not link: " + log);
    }
    ThrowOnGlError(("ShaderProgram '" + name + "'").c_str());
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

int ShaderProgram::Location(const char* uniform) const {
    const GLint location = glGetUniformLocation(program, uniform);
    // GL also answers -1 for a uniform that is declared but has no effect on the output, since the
    // compiler may drop it.
    if (location < 0)
        throw std::runtime_error("ShaderProgram '" + name + "': no active uniform '" + uniform + "'");
    return location;
}

void ShaderProgram::Set(int location, const Matrix4x4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.Data().data());
}

void ShaderProgram::SetMatrix3(int location, const Matrix4x4& matrix) {
    // Listed column by column, as GL reads it without transposing: matrix(1, 0), row 1 of column
    // 0, comes second.
    const float columns[9] = {matrix(0, 0), matrix(1, 0), matrix(2, 0), matrix(0, 1), matrix(1, 1),
                              matrix(2, 1), matrix(0, 2), matrix(1, 2), matrix(2, 2)};
    glUniformMatrix3fv(location, 1, GL_FALSE, columns);
}

void ShaderProgram::Set(int location, Vector3 vector) {
    glUniform3f(location, vector.x, vector.y, vector.z);
}

void ShaderProgram::Set(int location, Color color) {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}

void ShaderProgram::SetRgb(int location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

void ShaderProgram::Set(int location, float value) {
    glUniform1f(location, value);
}

void ShaderProgram::Set(int location, int value) {
    glUniform1i(location, value);
}

}  // namespace engine
