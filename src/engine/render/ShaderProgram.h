#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// A linked GLSL ES 3.00 program. Compile and link failures are logged with the driver's message
// and leave the program invalid (id 0); nothing throws.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    // True while the program is linked in the current context (a lost context invalidates it).
    bool valid() const;
    unsigned id() const { return id_; }
    int Uniform(const char* name) const;

  private:
    void Release();
    unsigned id_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
