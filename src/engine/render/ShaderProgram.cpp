/*
 * Compiles and links a vertex and a fragment shader into one GL program and owns its name. The
 * name is stored with the context generation it was made in, and valid() compares the two before
 * the program is deleted or queried. Build must succeed before Uniform can find anything.
 */
#include "engine/render/ShaderProgram.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsContext.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing null. At least one character is kept, and returning
    // through c_str() cuts the text at the first null.
    std::string text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.c_str();
}

// Returns 0 on failure, which GL never uses as a shader name.
GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Log::Error(std::string("render: shader ") + std::string(name) +
               (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    Release();
}

bool ShaderProgram::valid() const {
    return id_ != 0 && GraphicsContext::available() && generation_ == GraphicsContext::generation();
}

// A name from a lost context is only forgotten, as deleting it could hit a newer object with the
// same number.
void ShaderProgram::Release() {
    if (valid()) glDeleteProgram(id_);
    id_ = 0;
}

bool ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    // The old program goes first, so after a failed build the object is not valid.
    Release();
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error(std::string("render: shader ") + std::string(name) +
                   " does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    generation_ = GraphicsContext::generation();
    return true;
}

// GL ignores a uniform set at location -1. Locations belong to one linked program, so ask again
// after each Build.
int ShaderProgram::Uniform(const char* name) const {
    return valid() ? glGetUniformLocation(id_, name) : -1;
}

}  // namespace engine
