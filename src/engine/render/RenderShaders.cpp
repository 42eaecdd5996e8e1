/*
 * Holds the scene's two GLSL programs as string constants, with the bend and fog functions pasted
 * into them by macros. In both programs the vertex stage bends only the position it projects and
 * passes on the straight vector from the camera. The fragment stage takes that vector's length for
 * the fog, so bending the picture does not change how foggy a point is. The macros also declare
 * the uniforms they use, and both vertex stages rely on the bend macro for uCameraPosition.
 */
#include "engine/render/RenderShaders.h"

namespace engine {

// The distance ahead is measured on the ground plane, so height does not count, and uBendAxes must
// hold unit vectors for it to be in world units. The max leaves everything behind the camera or
// nearer than the start distance flat. With a start of 50 and 0.002 down, a point 100 ahead has d
// = 50 and k = 2500, and sinks by 5.
#define DV_BEND_GLSL                                                                         \
    "uniform vec3 uCameraPosition;\n"                                                        \
    "uniform vec4 uBendAxes;  // ahead.xz, right.xz on the ground\n"                         \
    "uniform vec4 uBend;      // on, down per unit^2, sideways per unit^2, start distance\n" \
    "vec3 BendWorld(vec3 p) {\n"                                                             \
    "    if (uBend.x < 0.5) return p;\n"                                                     \
    "    vec3 rel = p - uCameraPosition;\n"                                                  \
    "    float d = max(dot(rel.xz, uBendAxes.xy) - uBend.w, 0.0);\n"                         \
    "    float k = d * d;\n"                                                                 \
    "    p.y -= uBend.y * k;\n"                                                              \
    "    p.xz += uBendAxes.zw * (uBend.z * k);\n"                                            \
    "    return p;\n"                                                                        \
    "}\n"

// Returns the share of its own colour a pixel keeps: 1 up to the start, 0 from the end on. With a
// start of 70 and an end of 130, a distance of 100 gives 30 / 60 = 0.5. The inner max avoids a
// division by zero when start and end are equal.
#define DV_FOG_GLSL                                                                     \
    "uniform vec4 uFog;       // on, start, end\n"                                      \
    "uniform vec3 uFogColor;\n"                                                         \
    "float FogKeep(float distance) {\n"                                                 \
    "    if (uFog.x < 0.5) return 1.0;\n"                                               \
    "    return clamp((uFog.z - distance) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);\n" \
    "}\n"

// A matrix attribute takes one location per column, so aModel fills 4 to 7 and aNormalMatrix 8 to
// 10; the instance buffer's layout must match. Light is computed per vertex from the unbent
// normal.
const char* const RenderShaders::meshVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "layout(location = 3) in vec2 aUv;\n"
    "// Per instance: meshes sharing a mesh and a material are drawn in one call.\n"
    "layout(location = 4) in mat4 aModel;\n"
    "layout(location = 8) in mat3 aNormalMatrix;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uLightDirection;  // the way the light travels\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform float uUnlit;\n" DV_BEND_GLSL
    "out vec4 vColor;\n"
    "out vec2 vUv;\n"
    "out vec3 vLight;\n"
    "out vec3 vFromCamera;  // its length per pixel: big faces fog right\n"
    "void main() {\n"
    "    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;\n"
    "    vFromCamera = world - uCameraPosition;\n"
    "    vec3 n = normalize(aNormalMatrix * aNormal);\n"
    "    float diffuse = max(dot(n, -uLightDirection), 0.0);\n"
    "    vLight = uUnlit > 0.5 ? vec3(1.0) : uAmbient + uLightColor * diffuse;\n"
    "    vColor = aColor;\n"
    "    vUv = aUv;\n"
    "    gl_Position = uViewProjection * vec4(BendWorld(world), 1.0);\n"
    "}\n";

// Emissive is added after the light, so it shows on unlit sides, but before the fog, so glowing
// surfaces fade with distance too. Fog leaves alpha alone.
const char* const RenderShaders::meshFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec4 vColor;\n"
    "in vec2 vUv;\n"
    "in vec3 vLight;\n"
    "in vec3 vFromCamera;\n"
    "uniform vec4 uColor;\n"
    "uniform vec3 uEmissive;\n"
    "uniform sampler2D uTexture;\n" DV_FOG_GLSL
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 base = vColor * uColor * texture(uTexture, vUv);\n"
    "    vec3 lit = base.rgb * vLight + uEmissive;\n"
    "    fragColor = vec4(mix(uFogColor, lit, FogKeep(length(vFromCamera))), base.a);\n"
    "}\n";

// Positions arrive in world space already, so there is no model matrix here.
const char* const RenderShaders::particleVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n" DV_BEND_GLSL
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out vec3 vFromCamera;\n"
    "void main() {\n"
    "    vFromCamera = aPosition - uCameraPosition;\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    gl_Position = uViewProjection * vec4(BendWorld(aPosition), 1.0);\n"
    "}\n";

// With keep at 0.25, an additive particle adds a quarter of its colour, while a blended one
// becomes a quarter its own and three quarters fog. Mixing fog colour into additive ones would
// brighten whatever lies behind them.
const char* const RenderShaders::particleFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in vec3 vFromCamera;\n"
    "uniform sampler2D uTexture;\n"
    "uniform float uAdditive;\n" DV_FOG_GLSL
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 c = texture(uTexture, vUv) * vColor;\n"
    "    float keep = FogKeep(length(vFromCamera));\n"
    "    // Added light fades out in fog; blended colour fades into it.\n"
    "    c.rgb = uAdditive > 0.5 ? c.rgb * keep : mix(uFogColor, c.rgb, keep);\n"
    "    fragColor = c;\n"
    "}\n";

#undef DV_BEND_GLSL
#undef DV_FOG_GLSL

}  // namespace engine
