/*
 * GLSL text for the renderer's passes, held as string constants. The shadow pass writes depth as
 * seen from the sun, the lit pass places instances the same way and compares against that depth,
 * and sky and particles blend towards a fog colour too. The stretch pass copies the finished scene
 * to the window. Vertex outputs and fragment inputs are matched by name and type, so the two texts
 * of a pair must change together.
 */
#include "Engine/Platform/Sdl/ShaderSources.h"

namespace engine::sdl::shaders {

// Per-instance attributes shared by the lit and the shadow pass.
#define INSTANCE_INPUTS                         \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in vec2 aUv;\n"       \
    "layout(location = 3) in vec4 iModel0;\n"   \
    "layout(location = 4) in vec4 iModel1;\n"   \
    "layout(location = 5) in vec4 iModel2;\n"   \
    "layout(location = 6) in vec4 iModel3;\n"   \
    "layout(location = 7) in vec4 iColor;\n"    \
    "layout(location = 8) in vec4 iEmission;\n" \
    "layout(location = 9) in vec4 iMainTexST;\n"

// The four iModel attributes are the columns of the instance's matrix. Normals need the inverse of
// the scale, got by dividing by each column's squared length: with a scale of 2 along x, the
// normal (1, 0, 0) becomes 2 * 1/4 = 0.5. The fragment stage restores unit length.
const char* const LIT_VERTEX = INSTANCE_INPUTS R"(
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
#ifdef UNTEXTURED
flat out vec3 vAlbedo;  // the instance's colour made linear, once a vertex instead of once a pixel
#endif
#ifndef UNSHADOWED
uniform mat4 uLightViewProjection;
out vec3 vShadowCoord;  // in the sun's map; its projection is affine, so it interpolates exactly
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // Inverse-transpose of a rotation and scale without shear.
    vec3 inverseScale2 = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
    vNormal = m * (aNormal * inverseScale2);
    vWorldPosition = world.xyz;
    vUv = aUv * iMainTexST.xy + iMainTexST.zw;
    vColor = iColor;
    vEmission = iEmission.rgb;
#ifdef UNTEXTURED
    vAlbedo = pow(max(iColor.rgb, vec3(0.0)), vec3(2.2));
#endif
#ifndef UNSHADOWED
    vec4 light = uLightViewProjection * world;
    vShadowCoord = light.xyz / light.w * 0.5 + 0.5;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const LIT_FRAGMENT = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
#ifdef UNTEXTURED
flat in vec3 vAlbedo;
#endif
in vec3 vShadowCoord;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uToSun;  // unit length
// Light and fog colours arrive already converted to linear.
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec4 uFog;  // mode (0 none, 1 linear, 2 exponential), start, end, density
uniform vec3 uCameraPosition;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

// x^(1/2.2) on [0, 1] within a third of an 8-bit step, from square roots instead of a logarithm and an
// exponential per channel.
vec3 ToDisplay(vec3 x) {
    vec3 s = sqrt(x);
    vec3 q = sqrt(s);
    return s * (1.0979369 - 0.1541123 * q) + 0.0549245 * q;
}

float FogFactor(float d) {
    if (uFog.x > 1.5) { float k = uFog.w * d; return 1.0 - exp(-k * k); }
    if (uFog.x > 0.5) return clamp((d - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    return 0.0;
}

float Shadow(vec3 n, vec3 l) {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vShadowCoord;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = uShadowTexel * (1.0 + 2.0 * (1.0 - clamp(dot(n, l), 0.0, 1.0)));
    float z = p.z - bias;
#ifdef SINGLE_SHADOW_TAP
    // One filtered tap (a 2x2 comparison).
    float lit = texture(uShadowMap, vec3(p.xy, z));
#else
    // Four filtered taps (each a 2x2 comparison) spread over about 3x3 texels.
    float d = uShadowTexel * 0.9;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), z)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), z)) +
                texture(uShadowMap, vec3(p.xy + vec2(-d, d), z)) + texture(uShadowMap, vec3(p.xy + vec2(d, d), z));
    lit *= 0.25;
#endif
    // Fade out towards the edge of the map.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    return mix(1.0, lit, clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0));
}

void main() {
#ifdef UNTEXTURED
    float alpha = vColor.a;
    vec3 albedo = vAlbedo;
#else
    vec4 base = vColor * texture(uTexture, vUv);
    float alpha = base.a;
    vec3 albedo = ToLinear(base.rgb);
#endif
    vec3 n = normalize(vNormal);
    vec3 l = uToSun;
    vec3 toEye = uCameraPosition - vWorldPosition;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 1e-6);
    float ndl = max(dot(n, l), 0.0);
    float shadow = mix(1.0, Shadow(n, l), uShadowStrength);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 sun = uSunColor * ndl * shadow;
    // The 40th power by squaring: x^32 * x^8.
    float h = max(dot(n, normalize(l + v)), 0.0);
    float h2 = h * h;
    float h8 = h2 * h2 * h2 * h2;
    float h32 = h8 * h8 * h8 * h8;
    float specular = h32 * h8 * 0.18 * step(0.0001, ndl) * shadow;
    vec3 color = albedo * (ambient + sun) + uSunColor * specular;
    float fog = FogFactor(eyeDistance);
    color = mix(color, uFogColor, fog);
    // A soft shoulder instead of a hard clip of bright light.
    color = color / (1.0 + max(color - 0.85, vec3(0.0)));
    vec3 display = ToDisplay(color) + vEmission * (1.0 - fog);
    fragColor = vec4(display, alpha);
}
)";

// The newline ends the directive; without it the text that follows would become part of the
// define. Only LIT_FRAGMENT tests this one.
const char* const LIT_SINGLE_SHADOW_TAP = "#define SINGLE_SHADOW_TAP\n";
// Both lit stages need this define together: the vertex stage then writes vAlbedo, which the
// fragment stage reads instead of the texture.
const char* const LIT_UNTEXTURED = "#define UNTEXTURED\n";
const char* const LIT_VERTEX_UNSHADOWED = "#define UNSHADOWED\n";

// Has to place vertices just as LIT_VERTEX does, or shadows would drift away from their casters.
const char* const SHADOW_VERTEX = INSTANCE_INPUTS R"(
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// The colour is a constant because the lit pass compares depth only, through a sampler2DShadow.
const char* const SHADOW_FRAGMENT = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One triangle larger than the screen, made without vertex attributes: ids 0, 1 and 2 give (-1,
// -1), (3, -1) and (-1, 3). Depth 0.999 lies just in front of the far plane.
const char* const SKY_VERTEX = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = corner;
    gl_Position = vec4(corner, 0.999, 1.0);
}
)";

// Takes the pixel's point on the far plane back to the world to get the view ray. Below the
// horizon the ground colour is reached in full at y = -0.25. The fog band weighs 1 at the horizon
// and about 0.25 at y = 0.1, and the sun is added after it, so fog does not dim the sun.
const char* const SKY_FRAGMENT = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float y = direction.y;
    vec3 color = y > 0.0 ? mix(uHorizon, uTop, pow(clamp(y, 0.0, 1.0), 0.6))
                         : mix(uHorizon, uGround, clamp(-y * 4.0, 0.0, 1.0));
    // The band at the horizon melts into the fog.
    color = mix(color, uFogColor, exp(-abs(y) * 14.0));
    float sun = max(dot(direction, normalize(uToSun)), 0.0);
    color += uSunColor * (pow(sun, 600.0) * 0.9 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

// Spreads each particle into a camera-facing square: ids 0 to 3 give (-1, -1), (1, -1), (-1, 1)
// and (1, 1), the order of a triangle strip. The fog formula repeats FogFactor in LIT_FRAGMENT and
// has to stay equal to it, or particles would fade differently from the scene.
const char* const PARTICLE_VERTEX = R"(
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
out vec2 vCorner;
out vec4 vColor;
out float vFog;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * (iPositionSize.w * 0.5);
    vCorner = corner;
    vColor = iColor;
    // One fog amount for the whole sprite, from its centre.
    float distance = length(iPositionSize.xyz - uCameraPosition);
    float fog = 0.0;
    if (uFog.x > 1.5) { float k = uFog.w * distance; fog = 1.0 - exp(-k * k); }
    else if (uFog.x > 0.5) fog = clamp((distance - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    vFog = fog;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The falloff is 1 at the centre and 0.5625 halfway out, where d2 is 0.25. The limit on d2
// matters: in the square's corner it would be 2, and (1 - 2) squared would light the corner up
// again. A particle with zero alpha only adds light, so fog takes it towards black.
const char* const PARTICLE_FRAGMENT = R"(
in vec2 vCorner;
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    // Outside the disc the falloff is zero, which adds nothing under premultiplied blending.
    float d2 = min(dot(vCorner, vCorner), 1.0);
    float falloff = (1.0 - d2) * (1.0 - d2);
    float fog = vFog;
    vec4 c = vColor * falloff;
    // Premultiplied: the fogged colour keeps the particle's coverage.
    c.rgb = mix(c.rgb, uFogColor * max(c.a, 0.0), fog);
    c *= 1.0 - fog * 0.5;
    fragColor = c;
}
)";

// The scene drawn at a reduced size, stretched over the window with filtering.
const char* const STRETCH_VERTEX = R"(
out vec2 vUv;
const vec2 CORNERS[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
void main() {
    vec2 corner = CORNERS[gl_VertexID];
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const STRETCH_FRAGMENT = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

#undef INSTANCE_INPUTS

// Dear ImGui's triangles: straight alpha, the vertex colour times the texture. The colour is declared
// first: Mesa 22's llvmpipe, drawing a BGRA-textured rectangle by its span path, otherwise multiplies
// the texture by the texture coordinate (the sprites vanish).
const char* const UI_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Solid shapes use the same product, since ImGui points them at a white texel.
const char* const UI_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace engine::sdl::shaders
