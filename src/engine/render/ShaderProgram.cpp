/*
 * Owns one GL program name together with the device generation it was built in, so a name from a
 * lost context counts as invalid. Build releases the previous program first.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/Gl.h"

namespace engine {

ShaderProgram::~ShaderProgram() {
    Release();
}

bool ShaderProgram::valid() const {
    return id_ != 0 && generation_ == GraphicsDevice::generation();
}

void ShaderProgram::Release() {
    GraphicsDevice::Active().Destroy(GpuObject::Program, id_, generation_);
    id_ = 0;
}

bool ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    Release();
    id_ = GraphicsDevice::Active().BuildProgram(name, vertexSource, fragmentSource);
    generation_ = GraphicsDevice::generation();
    return id_ != 0;
}

// GL ignores uniform writes to location -1.
int ShaderProgram::Uniform(const char* name) const {
    return valid() ? glGetUniformLocation(id_, name) : -1;
}

}  // namespace engine
