#include "engine/render/GraphicsDevice.h"

#include <utility>

#include "engine/core/Assert.h"
#include "engine/render/NullDevice.h"

namespace engine {
namespace {

NullDevice& Null() {
    static NullDevice device;
    return device;
}

std::unique_ptr<GraphicsDevice>& Own() {
    static std::unique_ptr<GraphicsDevice> device;
    return device;
}

}  // namespace

GraphicsDevice& GraphicsDevice::Active() {
    return Own() ? *Own() : Null();
}

void GraphicsDevice::Activate(std::unique_ptr<GraphicsDevice> device) {
    DV_ASSERT_MSG(device, "a window activates a device it made");
    Own() = std::move(device);
    ++generation_;
}

void GraphicsDevice::Deactivate() {
    Own().reset();
    ++generation_;
    framePending_ = false;
    presenter_ = nullptr;
    presenterOwner_ = nullptr;
}

}  // namespace engine
