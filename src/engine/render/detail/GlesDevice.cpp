/*
 * Carries out GraphicsDevice's operations as OpenGL ES calls, so a context must be current on the
 * calling thread. Objects are plain GL names, with 0 meaning none or failed; Destroy also takes
 * the generation a name was made in and ignores names from another one. BuildProgram compiles both
 * stages through Compile, links them, and logs the driver's own message from InfoLog when either
 * step fails.
 */
#include "engine/render/detail/GlesDevice.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/detail/Gl.h"

namespace engine::detail {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the terminator, and at least one byte is kept for an empty log. A log
    // of "bad" reports 4.
    std::string text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    // Going through c_str() cuts the string at the terminator, so "bad" comes back with 3
    // characters.
    return text.c_str();
}

// The caller owns the returned shader. On failure the log is read before the shader is deleted,
// and 0 comes back.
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

unsigned GlesDevice::Create(GpuObject kind) {
    // Stays 0 if GL generates no name, which callers read as failure.
    GLuint id = 0;
    switch (kind) {
        case GpuObject::Texture:
            glGenTextures(1, &id);
            break;
        case GpuObject::Buffer:
            glGenBuffers(1, &id);
            break;
        case GpuObject::VertexArray:
            glGenVertexArrays(1, &id);
            break;
        case GpuObject::Framebuffer:
            glGenFramebuffers(1, &id);
            break;
        case GpuObject::Renderbuffer:
            glGenRenderbuffers(1, &id);
            break;
        case GpuObject::Program:
            id = glCreateProgram();
            break;
    }
    return id;
}

void GlesDevice::Destroy(GpuObject kind, unsigned id, uint32_t generation) {
    // A new context hands out the same small numbers again, so a stale name could belong to a live
    // object there.
    if (id == 0 || generation != GraphicsDevice::generation()) return;
    const GLuint name = id;
    switch (kind) {
        case GpuObject::Texture:
            glDeleteTextures(1, &name);
            break;
        case GpuObject::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GpuObject::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GpuObject::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GpuObject::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case GpuObject::Program:
            glDeleteProgram(name);
            break;
    }
}

unsigned GlesDevice::BuildProgram(std::string_view name, const char* vertexSource,
                                  const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // The fragment stage is skipped when the vertex stage failed, so the test of fs below covers
    // both failures.
    GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion: they live as long as the program does, and
    // deleting it on a failed link frees them too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    Log::Error(std::string("render: shader ") + std::string(name) +
               " does not link: " + InfoLog(program, true));
    glDeleteProgram(program);
    return 0;
}

void GlesDevice::BindWindowFramebuffer() {
    // Name 0 is the framebuffer the window system provides.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads from the framebuffer bound at the time. rgba must have room for width * height * 4 bytes,
// and holds the top row first on success.
bool GlesDevice::ReadPixels(int width, int height, uint8_t* rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    // Rows are packed without padding, which the row arithmetic below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (GLenum err = glGetError(); err != GL_NO_ERROR) {
        Log::Error("screenshot: glReadPixels failed (GL error " + std::to_string(err) + ")");
        return false;
    }
    // GL rows run bottom-up; pictures top-down.
    std::vector<uint8_t> swap(row);
    // Swaps rows from both ends inwards: of 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba + static_cast<size_t>(y) * row;
        uint8_t* b = rgba + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return true;
}

}  // namespace engine::detail
