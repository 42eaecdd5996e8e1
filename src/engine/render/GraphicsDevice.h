#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// The kinds of GPU object the renderer keeps.
enum class GpuObject { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

// What the renderer's GPU objects are made on. There is always one active device: the GL ES
// device of the open window while its context lives, otherwise the null device (headless runs,
// tests without a window, an Android pause). The null device makes no GPU object, so every
// object stays a CPU copy and nothing draws; the code above never asks whether GL is there.
//
// Objects remember the generation they were made in: each change of device starts a new one, and
// an object of an older generation is made again from its CPU copy instead of using dead names.
class GraphicsDevice {
  public:
    virtual ~GraphicsDevice() = default;
    GraphicsDevice() = default;
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // "gles" or "null".
    virtual std::string_view name() const = 0;
    // A new object name, or 0 when this device makes none.
    virtual unsigned Create(GpuObject kind) = 0;
    // Deletes a name made on this device in that generation; 0, or a name of an earlier
    // generation (gone with its context), is left alone.
    virtual void Destroy(GpuObject kind, unsigned id, uint32_t generation) = 0;
    // A linked shader program, or 0 (a compile or link error is logged by the device).
    virtual unsigned BuildProgram(std::string_view name, const char* vertexSource,
                                  const char* fragmentSource) = 0;
    // Draws into the window from now on (after a render target).
    virtual void BindWindowFramebuffer() = 0;
    // The bound framebuffer's pixels, top row first, RGBA; false (with a log line) when there are
    // none to read.
    virtual bool ReadPixels(int width, int height, uint8_t* rgba) = 0;

    static GraphicsDevice& Active();
    static uint32_t generation() { return generation_; }

    // Only the window calls these: its context was made current / is about to go.
    static void Activate(std::unique_ptr<GraphicsDevice> device);
    static void Deactivate();

    // A drawn frame is shown by whoever drives the frames (the app swaps after each step). A
    // renderer about to draw over a frame that nobody showed shows it first, through the
    // window's presenter, so runs that only step the world (scripted rendered runs) still
    // complete every frame instead of piling up the driver's unfinished work.
    using Presenter = void (*)(void* owner);
    static void SetPresenter(Presenter presenter, void* owner) {
        presenter_ = presenter;
        presenterOwner_ = owner;
    }
    static void MarkFrameDrawn() { framePending_ = true; }
    static void MarkFrameShown() { framePending_ = false; }
    static bool framePending() { return framePending_; }
    static void ShowPendingFrame() {
        if (framePending_ && presenter_) presenter_(presenterOwner_);
        framePending_ = false;
    }

  private:
    static inline uint32_t generation_ = 0;
    static inline bool framePending_ = false;
    static inline Presenter presenter_ = nullptr;
    static inline void* presenterOwner_ = nullptr;
};

}  // namespace engine
