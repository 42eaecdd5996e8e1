#pragma once

namespace engine {

// GLSL ES 3.00 sources of the scene renderer. The curved-world bend and the fog are written once
// and shared by the mesh and particle programs, so particles sit on the same bent world.
class RenderShaders {
  public:
    static const char* const meshVertex;
    static const char* const meshFragment;
    static const char* const particleVertex;
    static const char* const particleFragment;
};

}  // namespace engine
