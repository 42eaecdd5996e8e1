#pragma once
#include "engine/render/GraphicsDevice.h"

namespace engine::detail {

// The device of a current OpenGL ES 3.0 context (made by the window that owns the context).
class GlesDevice final : public GraphicsDevice {
  public:
    std::string_view name() const override { return "gles"; }
    unsigned Create(GpuObject kind) override;
    void Destroy(GpuObject kind, unsigned id, uint32_t generation) override;
    unsigned BuildProgram(std::string_view name, const char* vertexSource,
                          const char* fragmentSource) override;
    void BindWindowFramebuffer() override;
    bool ReadPixels(int width, int height, uint8_t* rgba) override;
};

}  // namespace engine::detail
