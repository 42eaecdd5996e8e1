/*
 * Answers a pixel read with a logged error and false, leaving the buffer untouched.
 */
#include "engine/render/NullDevice.h"

#include "engine/core/Log.h"

namespace engine {

bool NullDevice::ReadPixels(int, int, uint8_t*) {
    Log::Error("screenshot: no GL context to read from (the null graphics device draws nothing)");
    return false;
}

}  // namespace engine
