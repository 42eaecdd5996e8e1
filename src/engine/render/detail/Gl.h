#pragma once
// The one place that names the GL headers: OpenGL ES 3.0 on every platform (Android and the
// desktop alike), so nothing here may use desktop-only GL.
#include <GLES3/gl3.h>
