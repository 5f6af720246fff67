// The GLSL sources of the renderer's programs (OpenGL 3.3 core, the subset OpenGL ES 3.0 also
// has): the lit scene, the liquid surface, shadow depth, the background gradient and the UI.
#include "platform/render/shaders.h"

namespace engine::shaders {

const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 aColor;
layout(location = 9) in float aSlot;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uTexST;
uniform float uRoughness;
// A mesh's sub-meshes drawn together: each vertex names its sub-mesh, whose material colour and
// roughness come from these (uSlotCount 0: one material, its colour in the instance's).
uniform int uSlotCount;
uniform int uSlotBase;
uniform vec4 uSlotColor[32];
uniform float uSlotRoughness[32];
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
out vec3 vWorld;
flat out float vRoughness;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vec4 color = iColor;
  vRoughness = uRoughness;
  if (uSlotCount > 0) {
    int slot = clamp(int(aSlot + 0.5) - uSlotBase, 0, uSlotCount - 1);
    color = uSlotColor[slot] * iColor;
    vRoughness = uSlotRoughness[slot];
  }
  vColor = color * aColor;
  vLightPos = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";

// Lighting shared by the lit, transparent and liquid shaders: one directional light, ambient,
// and a soft shadow from a filtered shadow map.
static const char* const kLightingFunctions = R"(
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform int uReceiveShadows;
#ifdef SHADOWED
float shadowFactor(vec3 n) {
  if (uReceiveShadows == 0 || uShadowStrength <= 0.0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
  float bias = max(0.004 * (1.0 - dot(n, -uLightDir)), 0.0015);
  // Four bilinear comparisons, a texel or so apart, blend as smoothly as nine: a software
  // rasteriser pays for every lookup of every lit pixel.
  float lit = 0.0;
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) {
      lit += texture(uShadowMap, vec3(p.xy + (vec2(float(x), float(y)) * 2.0 - 1.0) * uShadowTexel, p.z - bias));
    }
  }
  return mix(1.0, lit * 0.25, uShadowStrength);
}
#else
float shadowFactor(vec3 n) { return 1.0; }
#endif
// The ambient light comes a little more from above than from below, so that the tops and
// undersides of shapes in the shade still read apart.
vec3 lighting(vec3 n, float shadow) {
  float diffuse = max(dot(n, -uLightDir), 0.0);
  return uAmbient * (0.82 + 0.28 * (n.y * 0.5 + 0.5)) + uLightColor * diffuse * shadow;
}
vec3 lighting(vec3 n) { return lighting(n, shadowFactor(n)); }
)";

// The scene shader is compiled once per combination of what a surface needs (a texture, light,
// a shadow, a highlight), each variant with only its own work: a software rasteriser runs every
// instruction of a shader for every pixel, whatever a uniform would have skipped.
static std::string withFeatures(const char* body, int features) {
  std::string s = "#version 330 core\n";
  if (features & kTextured) s += "#define TEXTURED\n";
  if (features & kLit) s += "#define LIT\n";
  if (features & kShadowed) s += "#define SHADOWED\n";
  if (features & kGlossy) s += "#define GLOSSY\n";
  return s + body;
}

static const std::string kSceneFragmentBody = std::string(R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
in vec3 vWorld;
flat in float vRoughness;
uniform sampler2D uTexture;
uniform vec3 uEye;
out vec4 fragColor;
)") + kLightingFunctions + R"(
void main() {
#ifdef TEXTURED
  vec4 c = texture(uTexture, vUv) * vColor;
#else
  vec4 c = vColor;
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  float shadow = shadowFactor(n);
  c.rgb *= lighting(n, shadow);
#ifdef GLOSSY
  // A smooth surface catches a highlight of the light; a rough one (the default) none.
  float gloss = 1.0 - clamp(vRoughness, 0.0, 1.0);
  vec3 h = normalize(normalize(uEye - vWorld) - uLightDir);
  float highlight = pow(max(dot(n, h), 0.0), mix(8.0, 96.0, gloss)) * gloss * gloss * 0.6;
  c.rgb += uLightColor * highlight * shadow;
#endif
#endif
  fragColor = c;
}
)";

std::string sceneFragment(int features) { return withFeatures(kSceneFragmentBody.c_str(), features); }

// The liquid is the part of the mesh below a plane; back faces seen through the cut are drawn
// as its surface, with waves and a band of foam along the rim. _Plane is the plane's equation
// (unit normal, offset); the bounds are the liquid's world box, for the depth gradient and the
// span of the wave pattern.
const std::string kLiquidFragment = std::string(R"(#version 330 core
#define SHADOWED
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
in vec3 vWorld;
uniform vec4 _Plane;
uniform float _BoundsL;
uniform float _BoundsH;
uniform float _BoundsX;
uniform float _BoundsZ;
uniform float _WavesMult;
uniform float _MeshScale;
uniform vec4 _FoamColor;
uniform float _Foam;
uniform float uTime;
out vec4 fragColor;
)") + kLightingFunctions + R"(
void main() {
  float len = length(_Plane.xyz);
  vec3 n = len > 0.0 ? _Plane.xyz / len : vec3(0.0, 1.0, 0.0);
  float offset = len > 0.0 ? _Plane.w / len : _Plane.w;
  float sx = max(_BoundsX * 0.5, 0.01) * max(_MeshScale, 0.01);
  float sz = max(_BoundsZ * 0.5, 0.01) * max(_MeshScale, 0.01);
  float wave = (sin(vWorld.x / sx * 6.2832 + uTime * 2.0) * cos(vWorld.z / sz * 6.2832 + uTime * 1.7)) * 0.03 *
               _WavesMult * max(_MeshScale, 0.01);
  float height = dot(vWorld, n) + offset - wave;
  if (height > 0.0) discard;
  float depth = clamp((vWorld.y - _BoundsL) / max(_BoundsH - _BoundsL, 0.001), 0.0, 1.0);
  vec3 body = vColor.rgb * mix(0.65, 1.0, depth);
  float foamBand = max(_Foam, 0.0) * 0.1 * max(_MeshScale, 0.01);
  float foam = foamBand > 0.0 ? smoothstep(-foamBand, 0.0, height) : 0.0;
  vec3 c;
  if (gl_FrontFacing) {
    c = mix(body, _FoamColor.rgb, foam) * lighting(normalize(vNormal));
  } else {
    c = mix(vColor.rgb * 1.15, _FoamColor.rgb, 0.25 + 0.5 * foam) * lighting(n);
  }
  fragColor = vec4(c, vColor.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// One triangle over the whole screen, behind everything, shaded from the bottom colour to the top.
const char* const kGradientVertex = R"(#version 330 core
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
  vHeight = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kGradientFragment = R"(#version 330 core
in float vHeight;
uniform vec3 uBottom;
uniform vec3 uTop;
out vec4 fragColor;
void main() {
  vec3 c = mix(uBottom, uTop, smoothstep(0.0, 1.0, clamp(vHeight, 0.0, 1.0)));
  // Less than one step of 8-bit colour of noise keeps a broad, gentle gradient free of bands.
  float n = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  fragColor = vec4(c + (n - 0.5) / 255.0, 1.0);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  float coverage = 1.0;
  if (vShape.w > 0.0) {
    // Signed distance to the rounded rectangle's outline, in pixels.
    vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    coverage = clamp(0.5 - d / vShape.w, 0.0, 1.0);
  }
  fragColor = texture(uTexture, vUv) * vColor * vec4(1.0, 1.0, 1.0, coverage);
}
)";

}  // namespace engine::shaders
