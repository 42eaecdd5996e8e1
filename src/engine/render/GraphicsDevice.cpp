#include "engine/render/GraphicsDevice.h"

#include <utility>

#include "engine/core/Assert.h"
#include "engine/render/NullDevice.h"

namespace engine {
namespace {

// Neither is ever destroyed: GPU objects held in statics (shared meshes, caches) release their
// names at exit, after function-local statics would be gone, and must still find a device.
NullDevice& Null() {
    static NullDevice* device = new NullDevice;
    return *device;
}

GraphicsDevice*& Own() {
    static GraphicsDevice* device = nullptr;
    return device;
}

}  // namespace

GraphicsDevice& GraphicsDevice::Active() {
    return Own() ? *Own() : Null();
}

void GraphicsDevice::Activate(std::unique_ptr<GraphicsDevice> device) {
    DV_ASSERT_MSG(device, "a window activates a device it made");
    delete Own();
    Own() = device.release();
    ++generation_;
}

void GraphicsDevice::Deactivate() {
    delete Own();
    Own() = nullptr;
    ++generation_;
    framePending_ = false;
    presenter_ = nullptr;
    presenterOwner_ = nullptr;
}

}  // namespace engine
