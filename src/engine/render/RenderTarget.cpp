/*
 * Manages an offscreen framebuffer with a colour and a depth renderbuffer, created on the first
 * Bind rather than in the constructor. Resize only records the new size and releases the old
 * objects, and the next Bind builds them again. generation_ records which device generation the GL
 * names belong to, and failed_ stops a refused size from being tried at every Bind.
 */
#include "engine/render/RenderTarget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height) {
    // A refused size falls back to 1 x 1, so the target still has valid dimensions.
    if (!Resize(width, height)) width_ = height_ = 1;
}

RenderTarget::~RenderTarget() {
    Release();
}

bool RenderTarget::Resize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        Log::Error("render: render target size " + std::to_string(width) + " x " + std::to_string(height) +
                   " refused");
        return false;
    }
    // An unchanged size keeps the GL objects, and also an earlier failure.
    if (width == width_ && height == height_) return true;
    Release();
    width_ = width;
    height_ = height;
    failed_ = false;
    return true;
}

void RenderTarget::Release() {
    GraphicsDevice& device = GraphicsDevice::Active();
    device.Destroy(GpuObject::Framebuffer, fbo_, generation_);
    device.Destroy(GpuObject::Renderbuffer, color_, generation_);
    device.Destroy(GpuObject::Renderbuffer, depth_, generation_);
    fbo_ = color_ = depth_ = 0;
}

bool RenderTarget::Create() {
    GraphicsDevice& device = GraphicsDevice::Active();
    generation_ = GraphicsDevice::generation();
    const GLuint fbo = device.Create(GpuObject::Framebuffer);
    // failed_ stays false here, so a later Bind asks the device again.
    if (!fbo) return false;  // a device that keeps no targets (the null one): nothing to draw into
    const GLuint rbs[2] = {device.Create(GpuObject::Renderbuffer), device.Create(GpuObject::Renderbuffer)};
    glBindRenderbuffer(GL_RENDERBUFFER, rbs[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, rbs[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbs[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rbs[1]);
    // Stored before the completeness check so that Release can free them if it fails.
    fbo_ = fbo;
    color_ = rbs[0];
    depth_ = rbs[1];
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("render: the GL driver refuses a " + std::to_string(width_) + " x " + std::to_string(height_) +
               " render target");
    Release();
    // Leaves the window bound, not the framebuffer just released.
    BindWindow();
    failed_ = true;
    return false;
}

bool RenderTarget::Bind() {
    // Names from another generation are forgotten without being destroyed, and a past failure no
    // longer counts, so creation is tried afresh.
    if (generation_ != GraphicsDevice::generation()) {
        fbo_ = color_ = depth_ = 0;
        failed_ = false;
    }
    if (failed_) return false;
    // Create leaves the new framebuffer bound when it succeeds.
    if (!fbo_) return Create();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
}

void RenderTarget::BindWindow() {
    GraphicsDevice::Active().BindWindowFramebuffer();
}

}  // namespace engine
