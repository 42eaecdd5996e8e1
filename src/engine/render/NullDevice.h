#pragma once
#include "engine/render/GraphicsDevice.h"

namespace engine {

// The device of runs without a GL context: it makes nothing, so the renderer keeps CPU copies,
// counts what it would draw and draws nothing.
class NullDevice final : public GraphicsDevice {
  public:
    std::string_view name() const override { return "null"; }
    unsigned Create(GpuObject) override { return 0; }
    void Destroy(GpuObject, unsigned, uint32_t) override {}
    unsigned BuildProgram(std::string_view, const char*, const char*) override { return 0; }
    void BindWindowFramebuffer() override {}
    bool ReadPixels(int width, int height, uint8_t* rgba) override;
};

}  // namespace engine
