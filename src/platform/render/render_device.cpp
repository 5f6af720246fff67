// The renderer's settings and overlays, the OpenGL device that draws each frame (shadow pass,
// camera passes, liquids, the background gradient, the interface) and the module that drives it.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

namespace engine {

// --- settings and stats ------------------------------------------------------------------------

namespace {
Color g_ambient{0.42f, 0.44f, 0.5f, 1.0f};
int g_shadowMapSize = 1024;
bool g_softShadows = true;
int g_antiAliasing = 4;
float g_renderScale = 1.0f;
bool g_partialRedraws = true;
bool g_drawing = true;
RenderStats g_stats;
struct Overlay {
  int id, order;
  std::function<void(UiDrawList&, int, int)> draw;
};
std::vector<Overlay>& overlays() {
  static std::vector<Overlay> o;
  return o;
}
int g_nextOverlay = 1;
}  // namespace

namespace RenderSettings {
Color ambientLight() { return g_ambient; }
void setAmbientLight(const Color& c) { g_ambient = c; }
int shadowMapSize() { return g_shadowMapSize; }
bool softShadows() { return g_softShadows; }
void setSoftShadows(bool on) { g_softShadows = on; }
void setShadowMapSize(int pixels) { g_shadowMapSize = pixels <= 0 ? 0 : std::clamp(pixels, 256, 4096); }
int antiAliasing() { return g_antiAliasing; }
void setAntiAliasing(int samples) { g_antiAliasing = std::clamp(samples, 1, 16); }
float renderScale() { return g_renderScale; }
void setRenderScale(float scale) { g_renderScale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f; }
bool partialRedraws() { return g_partialRedraws; }
void setPartialRedraws(bool on) { g_partialRedraws = on; }
}  // namespace RenderSettings

namespace Rendering {
const RenderStats& lastFrame() { return g_stats; }
int addOverlay(int order, std::function<void(UiDrawList&, int, int)> draw) {
  overlays().push_back({g_nextOverlay, order, std::move(draw)});
  std::stable_sort(overlays().begin(), overlays().end(),
                   [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return g_nextOverlay++;
}
void removeOverlay(int id) {
  std::erase_if(overlays(), [id](const Overlay& o) { return o.id == id; });
}
bool drawing() { return g_drawing; }
void setDrawing(bool on) { g_drawing = on; }
}  // namespace Rendering

// --- GL device ---------------------------------------------------------------------------------

namespace {

struct Instance {
  Matrix4 model;
  Vector4 color;
};

// The shaders are written once, in the GLSL that OpenGL 3.3 core and OpenGL ES 3.0 share; only
// their first line differs. The browser's WebGL 2 takes ES 3.00 with precisions stated.
std::string forThisDevice(const std::string& source) {
#if defined(__EMSCRIPTEN__)
  static const std::string desktop = "#version 330 core\n";
  if (source.starts_with(desktop)) {
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n" +
           source.substr(desktop.size());
  }
#endif
  return source;
}

GLuint compile(GLenum kind, const std::string& shaderSource) {
  GLuint s = glCreateShader(kind);
  const std::string source = forThisDevice(shaderSource);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048];
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::error(std::string("shader does not compile: ") + info);
  }
  return s;
}

GLuint link(const std::string& vs, const std::string& fs) {
  GLuint p = glCreateProgram();
  GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048];
    glGetProgramInfoLog(p, sizeof info, nullptr, info);
    log::error(std::string("shader does not link: ") + info);
  }
  return p;
}

Vector4 tinted(const Color& c, const Color& t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

// Materials without the property are fully rough: no highlight.
float roughness(const Material& m) { return clamp01(m.getFloat("_Roughness", 1.0f)); }

// A software driver allocates and frees its frame's working memory (the triangles binned to each
// tile, the buffers it copies) every frame. With glibc's default threshold the freed top of the
// heap goes back to the system at the end of each frame and is faulted in page by page in the next:
// some 400 page faults a frame on the main thread. Keeping up to this much free memory at the top
// of the heap ends that; the peak a frame needs is the same either way.
void keepFrameMemory() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

class Device {
 public:
  explicit Device(std::uint64_t serial) : serial_(serial) {
    keepFrameMemory();
    liquid_ = link(shaders::kSceneVertex, shaders::kLiquidFragment);
    shadow_ = link(shaders::kShadowVertex, shaders::kShadowFragment);
    ui_ = link(shaders::kUiVertex, shaders::kUiFragment);
    gradient_ = link(shaders::kGradientVertex, shaders::kGradientFragment);
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, shape)));
    glBindVertexArray(0);
    glGenVertexArrays(1, &emptyVao_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    makeShadowMap();
  }

  std::uint64_t serial() const { return serial_; }

  void drawFrame(int width, int height, float time);

 private:
  // The scene draws into a framebuffer of its own when it is multisampled or smaller than the
  // window, and straight into the window otherwise.
  struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    GLuint resolveFbo = 0, resolveColor = 0;  // one sample a pixel, for scaling up a multisampled scene
    int width = 0, height = 0, samples = 0;
    bool failed = false;  // the driver refused this size and sample count: draw straight in
  };

  void releaseTarget() {
    glDeleteFramebuffers(1, &target_.fbo);
    glDeleteRenderbuffers(1, &target_.color);
    glDeleteRenderbuffers(1, &target_.depth);
    glDeleteFramebuffers(1, &target_.resolveFbo);
    glDeleteRenderbuffers(1, &target_.resolveColor);
    target_ = {};
  }

  static GLuint colorFramebuffer(GLuint& color, GLuint* depth, int samples, int width, int height) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) {
      glGenRenderbuffers(1, depth);
      glBindRenderbuffer(GL_RENDERBUFFER, *depth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT16, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
    }
    return fbo;
  }

  // Binds what the cameras draw into; returns false when that is the window itself. A scene with
  // nothing in it (the splash) is only its cameras' clears, the same in the window at full size as
  // resolved from the samples: it is drawn straight in, which spares a software rasteriser the
  // clear and the resolve of every sample in each of those frames. The target is kept for later.
  bool beginScene(int width, int height, bool empty) {
    const float scale = RenderSettings::renderScale();
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    const int samples = std::clamp(RenderSettings::antiAliasing(), 1, std::max(1, maxSamples_));
    if (empty && w == width && h == height) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
      return false;
    }
    if (samples == 1 && w == width && h == height) {
      if (target_.fbo) releaseTarget();
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
      return false;
    }
    if (target_.width != w || target_.height != h || target_.samples != samples) {
      releaseTarget();
      target_.width = w;
      target_.height = h;
      target_.samples = samples;
      target_.fbo = colorFramebuffer(target_.color, &target_.depth, samples, w, h);
      bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      if (samples > 1 && (w != width || h != height)) {
        target_.resolveFbo = colorFramebuffer(target_.resolveColor, nullptr, 1, w, h);
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      }
      if (!complete) {
        log::warning("the scene cannot be drawn at " + std::to_string(w) + " x " + std::to_string(h) + " with " +
                     std::to_string(samples) + " samples: drawing it straight into the window");
        target_.failed = true;
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_.failed ? 0 : target_.fbo);
    if (target_.failed) {
      glViewport(0, 0, width, height);
      return false;
    }
    glViewport(0, 0, w, h);
    return true;
  }

  // Resolves the samples and scales the scene up into the window.
  void endScene(int width, int height) {
    GLuint source = target_.fbo;
    if (target_.resolveFbo) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.resolveFbo);
      glBlitFramebuffer(0, 0, target_.width, target_.height, 0, 0, target_.width, target_.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
      source = target_.resolveFbo;
    }
    const bool scaled = target_.width != width || target_.height != height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target_.width, target_.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }

  struct Group {
    const Mesh* mesh;
    const Material* material;
    std::uint32_t first, count;
    bool receive;
    bool doubleSided;
    std::vector<Instance> instances;
    // Neighbouring sub-meshes drawn together: the first one's index and each one's material
    // (empty: one sub-mesh, its colour in the instances).
    int slotBase = 0;
    std::vector<const Material*> slots;
  };

  // A square depth texture and the framebuffer that draws into it.
  static void makeDepthTarget(GLuint& texture, GLuint& fbo, int size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // 16 bits of depth are plenty over a light's view of one small level and take half the
    // memory: at 2048 a side that is 8 MiB less, and the frames differ by a few edge pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void makeShadowMap() {
    shadowSize_ = RenderSettings::shadowMapSize();
    makeDepthTarget(shadowTex_, shadowFbo_, shadowSize_);
    // The still casters' layer is made when there first are some.
    if (stillTex_) glDeleteTextures(1, &stillTex_);
    if (stillFbo_) glDeleteFramebuffers(1, &stillFbo_);
    stillTex_ = stillFbo_ = 0;
    stillDrawn_.clear();
  }

  void upload(const Mesh& m) {
    Mesh::Gpu& g = m.gpu;
    if (g.context != serial_) g = {};
    if (g.vao && g.version == m.version()) return;
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      g.context = serial_;
    }
    // A mesh of several sub-meshes also gives each vertex the sub-mesh it belongs to, so that
    // neighbouring sub-meshes can be drawn together with their own colours. A vertex that two
    // sub-meshes share has no single answer: such a mesh draws each sub-mesh on its own.
    std::vector<float> slots;
    g.slotted = false;
    if (m.submeshes.size() > 1) {
      slots.assign(m.positions.size(), -1.0f);
      g.slotted = true;
      for (size_t s = 0; s < m.submeshes.size() && g.slotted; ++s) {
        const Mesh::SubMesh& sub = m.submeshes[s];
        for (std::uint32_t k = sub.first; k < sub.first + sub.count && k < m.indices.size(); ++k) {
          const std::uint32_t v = m.indices[k];
          if (v >= slots.size()) continue;
          if (slots[v] >= 0.0f && slots[v] != static_cast<float>(s)) {
            g.slotted = false;
            break;
          }
          slots[v] = static_cast<float>(s);
        }
      }
      if (!g.slotted) slots.clear();
    }
    const size_t floats = g.slotted ? 13 : 12;
    std::vector<float> data;
    data.reserve(m.positions.size() * floats);
    for (size_t i = 0; i < m.positions.size(); ++i) {
      const Vector3& p = m.positions[i];
      const Vector3 n = i < m.normals.size() ? m.normals[i] : kUp;
      const Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2(0.0f);
      const Color c = i < m.colors.size() ? m.colors[i] : Color();
      data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
      if (g.slotted) data.push_back(std::max(slots[i], 0.0f));
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    if (g.slotted) {
      glEnableVertexAttribArray(9);
      glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
    } else {
      glDisableVertexAttribArray(9);  // reads as 0: the one sub-mesh
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (int c = 0; c < 4; ++c) {
      glEnableVertexAttribArray(static_cast<GLuint>(3 + c));
      glVertexAttribPointer(static_cast<GLuint>(3 + c), 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(sizeof(Vector4) * static_cast<size_t>(c)));
      glVertexAttribDivisor(static_cast<GLuint>(3 + c), 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
    g.version = m.version();
    g.indexCount = static_cast<int>(m.indices.size());
  }

  void bindTexture(const Texture* t, int unit) {
    if (!t) t = Texture::white().get();
    Texture::Gpu& g = t->gpu;
    if (g.context != serial_) g = {};
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!g.handle) {
      glGenTextures(1, &g.handle);
      g.context = serial_;
    }
    glBindTexture(GL_TEXTURE_2D, g.handle);
    if (g.version != t->version()) {
#if defined(__EMSCRIPTEN__)
      // WebGL 2 has no texture swizzle: a coverage texture goes up as white with the coverage as
      // alpha, as the swizzle would sample it.
      const bool coverage = false;
      std::vector<std::uint8_t> expanded;
      const std::uint8_t* pixels = t->pixels().data();
      if (t->singleChannel()) {
        expanded.resize(t->pixels().size() * 4, 255);
        for (size_t i = 0; i < t->pixels().size(); ++i) expanded[i * 4 + 3] = t->pixels()[i];
        pixels = expanded.data();
      }
#else
      const bool coverage = t->singleChannel();
      const std::uint8_t* pixels = t->pixels().data();
#endif
      const GLenum format = coverage ? GL_RED : GL_RGBA;
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      if (g.width == t->width() && g.height == t->height()) {
        // New contents of the same size (the font atlas gaining glyphs) go into the storage the
        // driver already holds.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width(), t->height(), format, GL_UNSIGNED_BYTE, pixels);
      } else {
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, t->width(), t->height(), 0, format,
                     GL_UNSIGNED_BYTE, pixels);
        if (coverage) {
          // Sampled as white with the coverage as alpha, as an RGBA texture of the same would be.
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
          glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        g.width = t->width();
        g.height = t->height();
      }
      // Coverage is drawn at the size it was rasterised at: no mipmaps.
      if (!coverage) glGenerateMipmap(GL_TEXTURE_2D);
      g.version = t->version();
    }
    const GLint minify = !t->smooth ? GL_NEAREST : t->singleChannel() ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t->smooth ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  void drawInstances(const Mesh& mesh, std::uint32_t first, std::uint32_t count, const std::vector<Instance>& inst) {
    upload(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(inst.size() * sizeof(Instance)), inst.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh.gpu.vao);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(inst.size()));
    ++g_stats.drawCalls;
    g_stats.triangles += static_cast<int>(count / 3 * inst.size());
  }

  void setLighting(GLuint program, const Light* light) {
    const Vector3 dir = light ? light->direction() : glm::normalize(Vector3(0.3f, -1.0f, 0.4f));
    const Color lc = light ? light->color : Color(0, 0, 0, 1);
    const float intensity = light ? light->intensity : 0.0f;
    const Color amb = RenderSettings::ambientLight();
    glUniform3f(glGetUniformLocation(program, "uLightDir"), dir.x, dir.y, dir.z);
    glUniform3f(glGetUniformLocation(program, "uLightColor"), lc.r * intensity, lc.g * intensity, lc.b * intensity);
    glUniform3f(glGetUniformLocation(program, "uAmbient"), amb.r, amb.g, amb.b);
    const bool shadows = light && light->shadows != LightShadows::None && haveShadows_;
    glUniform1f(glGetUniformLocation(program, "uShadowStrength"), shadows ? light->shadowStrength : 0.0f);
    const float size = static_cast<float>(std::max(1, shadowSize_));
    const bool soft = light && light->shadows == LightShadows::Soft && RenderSettings::softShadows();
    const float texel = soft ? 1.25f / size : 0.25f / size;
    glUniform1f(glGetUniformLocation(program, "uShadowTexel"), texel);
    glUniformMatrix4fv(glGetUniformLocation(program, "uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj_));
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), 1);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  }

  // The scene variant a surface with these features draws with, made current and given the pass's
  // view and light.
  GLuint useScene(int features, const Matrix4& viewProj, const Vector3& eye, const Light* light) {
    GLuint& program = scenePrograms_[static_cast<size_t>(features)];
    if (!program) program = link(shaders::kSceneVertex, shaders::sceneFragment(features));
    glUseProgram(program);
    if (!(scenePassReady_ & (1u << features))) {
      glUniformMatrix4fv(glGetUniformLocation(program, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform3f(glGetUniformLocation(program, "uEye"), eye.x, eye.y, eye.z);
      setLighting(program, light);
      scenePassReady_ |= 1u << features;
    }
    return program;
  }
  int sceneFeatures(const Material& m, bool lit, bool receiveShadows, const Light* light) const {
    int f = 0;
    if (m.mainTexture && m.mainTexture != Texture::white()) f |= shaders::kTextured;
    if (!lit) return f;
    f |= shaders::kLit;
    if (receiveShadows && haveShadows_ && light && light->shadows != LightShadows::None && light->shadowStrength > 0.0f)
      f |= shaders::kShadowed;
    if (roughness(m) < 1.0f) f |= shaders::kGlossy;
    return f;
  }

  // The materials of the sub-meshes a draw joins, from `base` on (none: one sub-mesh, its colour
  // in the instances).
  void setSlots(GLuint program, int base, const std::vector<const Material*>& slots) {
    glUniform1i(glGetUniformLocation(program, "uSlotCount"), static_cast<GLint>(slots.size()));
    if (slots.empty()) return;
    std::array<float, 4 * shaders::kSceneSlots> colors{};
    std::array<float, shaders::kSceneSlots> rough{};
    for (size_t k = 0; k < slots.size(); ++k) {
      const Color& c = slots[k]->color;
      colors[k * 4] = c.r;
      colors[k * 4 + 1] = c.g;
      colors[k * 4 + 2] = c.b;
      colors[k * 4 + 3] = c.a;
      rough[k] = roughness(*slots[k]);
    }
    const auto n = static_cast<GLsizei>(slots.size());
    glUniform1i(glGetUniformLocation(program, "uSlotBase"), base);
    glUniform4fv(glGetUniformLocation(program, "uSlotColor"), n, colors.data());
    glUniform1fv(glGetUniformLocation(program, "uSlotRoughness"), n, rough.data());
  }

  // The sub-mesh `d` draws, when its mesh's vertices know their sub-meshes; -1 otherwise.
  int slottedSubmesh(const DrawItem& d) {
    upload(*d.mesh);
    if (!d.mesh->gpu.slotted) return -1;
    const std::vector<Mesh::SubMesh>& subs = d.mesh->submeshes;
    for (size_t s = 0; s < subs.size(); ++s) {
      if (subs[s].first == d.firstIndex && subs[s].count == d.indexCount) return static_cast<int>(s);
    }
    return -1;
  }

  void shadowPass(const std::vector<DrawItem>& items, const Light* light);
  void cameraPass(const Camera& cam, const std::vector<DrawItem>& items, const Light* light, float time);
  void drawLiquid(const DrawItem& item);
  void drawGradient(const Camera& cam);
  void buildInterface(int width, int height);
  void overlayPass(int width, int height);

  // Frames of nothing but an interface over an opaque background of its own (the splash) are
  // drawn again only where the interface changed since the frame before, over the last frame
  // still in the window: a software rasteriser then shades the few rows of a moving progress bar
  // instead of the whole screen in each of those frames. The same pixels as drawing the whole
  // interface, since every triangle over a changed pixel is drawn again, in order.
  struct Kept {
    int width = 0, height = 0;
    bool drawn = false;  // the window holds `picture`
    InterfacePicture picture;
  };
  bool drawInterfaceOnly(int width, int height);
  // A frame of the interface drawn whole is the picture in the window now.
  void keepWholeFrame(int width, int height);
  void releaseKept() {
    if (kept_.drawn || kept_.width) kept_ = {};
  }

  std::uint64_t serial_;
  GLuint liquid_ = 0, shadow_ = 0, ui_ = 0, gradient_ = 0;
  // The scene shader's variants by feature set, linked when first drawn with; the variants that
  // have their camera's view and the light this pass.
  std::array<GLuint, shaders::kSceneFeatureCount> scenePrograms_{};
  unsigned scenePassReady_ = 0;
  GLuint instanceVbo_ = 0, uiVao_ = 0, uiVbo_ = 0;
  GLuint shadowTex_ = 0, shadowFbo_ = 0;
  // The shadow map's layer of the casters that have stood still for a while (the room, the props
  // at rest): drawn once, when that set or the light's view changes, and copied into the shadow
  // map each frame under the casters that move. Depth keeps the nearest whatever the order, so
  // the map is the one a full redraw gives.
  struct Caster {
    const Mesh* mesh;
    std::uint64_t version;
    std::uint32_t first, count;
    Matrix4 model;
    bool operator==(const Caster&) const = default;
  };
  struct CasterHash {
    size_t operator()(const Caster& c) const {
      std::uint64_t h = 1469598103934665603ull;
      auto mix = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
      };
      mix(&c.mesh, sizeof c.mesh);
      mix(&c.version, sizeof c.version);
      mix(&c.first, sizeof c.first);
      mix(&c.count, sizeof c.count);
      for (int i = 0; i < 16; ++i) {
        const float v = glm::value_ptr(c.model)[i] + 0.0f;  // -0 and 0 compare equal: hash them alike
        mix(&v, sizeof v);
      }
      return static_cast<size_t>(h);
    }
  };
  std::unordered_map<Caster, int, CasterHash> casterAge_;  // frames each caster has been seen as it is
  std::unordered_set<Caster, CasterHash> stillDrawn_;      // what the layer holds
  Matrix4 stillViewProj_{0.0f};
  GLuint stillTex_ = 0, stillFbo_ = 0;
  GLuint emptyVao_ = 0;
  int shadowSize_ = 0;
  GLint maxSamples_ = 1;
  Target target_;
  Matrix4 lightViewProj_{1.0f};
  bool haveShadows_ = false;
  UiDrawList ui_list_;
  Kept kept_;
};

std::unique_ptr<Device>& device() {
  static std::unique_ptr<Device> d;
  return d;
}

void releaseHandles(std::uint64_t context, unsigned vao, unsigned vbo, unsigned ibo, unsigned texture) {
  Window* w = Window::current();
  if (!w || w->contextSerial() != context) return;  // the context and its objects are gone already
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
  if (texture) glDeleteTextures(1, &texture);
}

bool isOpaque(const DrawItem& d) { return d.material->shader == "lit" || d.material->shader == "unlit"; }

bool castsShadow(const DrawItem& d) {
  return d.castShadows && d.material->shader != "transparent" && !d.blend && d.indexCount != 0;
}

bool blends(const DrawItem& d) { return d.material->shader == "transparent" || d.blend || d.tint.a < 0.999f; }

// Whether `e`, the item after `d` in the list, draws `sub` of the same mesh, the sub-mesh whose
// indices start at `end` where the draw that `d` begins ends so far, where `d` stands and as `d`
// draws but for its material's colour and roughness: then one draw takes both, the materials
// given per sub-mesh.
bool joins(const DrawItem& d, const DrawItem& e, const Mesh::SubMesh& sub, std::uint32_t end) {
  const Material &m = *d.material, &em = *e.material;
  return e.mesh == d.mesh && sub.first == end && e.firstIndex == sub.first && e.indexCount == sub.count &&
         e.indexCount != 0 && isOpaque(e) && !blends(e) && e.model == d.model && e.tint == d.tint &&
         e.receiveShadows == d.receiveShadows && e.doubleSided == d.doubleSided && em.shader == m.shader &&
         em.mainTexture == m.mainTexture && em.mainTextureScale == m.mainTextureScale &&
         em.mainTextureOffset == m.mainTextureOffset && (roughness(em) < 1.0f) == (roughness(m) < 1.0f);
}

// World-space corners of a mesh's bounds.
void worldBounds(const DrawItem& d, Vector3& mn, Vector3& mx) {
  const MeshBounds& b = d.mesh->bounds();
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
    const Vector3 w = Vector3(d.model * Vector4(corner, 1.0f));
    mn = glm::min(mn, w);
    mx = glm::max(mx, w);
  }
}

void Device::shadowPass(const std::vector<DrawItem>& items, const Light* light) {
  haveShadows_ = false;
  if (!light || light->shadows == LightShadows::None || RenderSettings::shadowMapSize() == 0) return;
  if (shadowSize_ != RenderSettings::shadowMapSize()) {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTex_);
    makeShadowMap();
  }
  Vector3 mn(1e30f), mx(-1e30f);
  // One caster a draw of depth: depth needs no materials, so the neighbouring sub-meshes of one
  // mesh where it stands (a renderer's items, one per material) cast their shadow in one draw.
  struct Run {
    const DrawItem* item;
    std::uint32_t count;
  };
  std::vector<Run> casters;
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    if (!castsShadow(d)) continue;
    worldBounds(d, mn, mx);
    std::uint32_t count = d.indexCount;
    while (i + 1 < items.size()) {
      const DrawItem& e = items[i + 1];
      if (!castsShadow(e) || e.mesh != d.mesh || e.firstIndex != d.firstIndex + count || e.model != d.model) break;
      count += e.indexCount;
      ++i;
    }
    casters.push_back({&d, count});
  }
  if (casters.empty()) {
    casterAge_.clear();
    return;
  }
  // Fit an orthographic light view around every caster.
  const Vector3 centre = (mn + mx) * 0.5f;
  const float radius = std::max(0.5f, glm::length(mx - mn) * 0.5f);
  const Vector3 dir = light->direction();
  const Vector3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
  const Matrix4 view = glm::lookAtLH(centre - dir * radius * 2.0f, centre, up);
  const Matrix4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
  lightViewProj_ = proj * view;

  // A caster counts as still once it has been seen with the same mesh contents and pose for a
  // few frames running; what moves now and then is drawn with the moving ones.
  constexpr int kStillFrames = 8;
  std::vector<Caster> keys;
  keys.reserve(casters.size());
  {
    std::unordered_map<Caster, int, CasterHash> ages;
    ages.reserve(casters.size());
    for (const Run& r : casters) {
      const DrawItem* d = r.item;
      keys.push_back({d->mesh, d->mesh->version(), d->firstIndex, r.count, d->model});
      const auto seen = casterAge_.find(keys.back());
      ages.try_emplace(keys.back(), seen == casterAge_.end() ? 1 : seen->second + 1);
    }
    casterAge_.swap(ages);
  }
  size_t stillCount = 0;
  bool layerCurrent = stillTex_ && stillViewProj_ == lightViewProj_;
  for (const auto& [key, age] : casterAge_) {
    if (age < kStillFrames) continue;
    ++stillCount;
    if (layerCurrent && !stillDrawn_.contains(key)) layerCurrent = false;
  }
  layerCurrent = layerCurrent && stillCount == stillDrawn_.size();

  auto draw = [&](bool still) {
    std::map<std::tuple<const Mesh*, std::uint32_t, std::uint32_t>, std::vector<Instance>> groups;
    for (size_t i = 0; i < casters.size(); ++i) {
      if ((casterAge_.at(keys[i]) >= kStillFrames) != still) continue;
      const DrawItem& d = *casters[i].item;
      groups[{d.mesh, d.firstIndex, casters[i].count}].push_back({d.model, Vector4(1.0f)});
    }
    for (const auto& [key, inst] : groups) drawInstances(*std::get<0>(key), std::get<1>(key), std::get<2>(key), inst);
  };

  glViewport(0, 0, shadowSize_, shadowSize_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(shadow_);
  glUniformMatrix4fv(glGetUniformLocation(shadow_, "uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj_));
  if (stillCount > 0 && !layerCurrent) {
    if (!stillTex_) makeDepthTarget(stillTex_, stillFbo_, shadowSize_);
    glBindFramebuffer(GL_FRAMEBUFFER, stillFbo_);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw(true);
    stillDrawn_.clear();
    for (const auto& [key, age] : casterAge_) {
      if (age >= kStillFrames) stillDrawn_.insert(key);
    }
    stillViewProj_ = lightViewProj_;
  }
  if (stillCount > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
    glBlitFramebuffer(0, 0, shadowSize_, shadowSize_, 0, 0, shadowSize_, shadowSize_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  draw(false);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  haveShadows_ = true;
}

void Device::drawLiquid(const DrawItem& d) {
  const Material& m = *d.material;
  auto f = [&](const char* name, float fallback) {
    glUniform1f(glGetUniformLocation(liquid_, name), m.getFloat(name, fallback));
  };
  // Without values of its own the liquid fills its mesh to the middle, level.
  const MeshBounds box = Renderer::worldBounds(d.mesh->bounds(), d.model);
  const Vector3 mid = box.center();
  Vector4 plane(0.0f, 1.0f, 0.0f, -mid.y);
  if (m.hasProperty("_Plane")) {
    plane = m.getVector("_Plane");
    // An older material names the normal in _Plane and a world point of the plane in
    // _PlanePos (its w 1); the plane's offset then comes from that point.
    if (m.vectors().count("_PlanePos") && m.getVector("_PlanePos").w == 1.0f) {
      plane.w = -glm::dot(Vector3(plane), Vector3(m.getVector("_PlanePos")));
    }
  }
  glUniform4f(glGetUniformLocation(liquid_, "_Plane"), plane.x, plane.y, plane.z, plane.w);
  f("_BoundsL", box.min.y);
  f("_BoundsH", box.max.y);
  f("_BoundsX", box.max.x - box.min.x);
  f("_BoundsZ", box.max.z - box.min.z);
  f("_WavesMult", 1.0f);
  f("_MeshScale", 1.0f);
  // _Foam is the foam's colour, its alpha the band's width, unless the material also has a
  // foam amount of that name, which then sets the width.
  const Color foam = m.getColor("_Foam", Color(1, 1, 1, 1));
  glUniform4f(glGetUniformLocation(liquid_, "_FoamColor"), foam.r, foam.g, foam.b, foam.a);
  glUniform1f(glGetUniformLocation(liquid_, "_Foam"), m.floats().count("_Foam") ? m.getFloat("_Foam") : foam.a);
  glUniform1i(glGetUniformLocation(liquid_, "uReceiveShadows"), d.receiveShadows ? 1 : 0);
  drawInstances(*d.mesh, d.firstIndex, d.indexCount, {{d.model, tinted(m.color, d.tint)}});
}

void Device::drawGradient(const Camera& cam) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glUseProgram(gradient_);
  const Color &bottom = cam.backgroundColor, &top = cam.backgroundTopColor;
  glUniform3f(glGetUniformLocation(gradient_, "uBottom"), bottom.r, bottom.g, bottom.b);
  glUniform3f(glGetUniformLocation(gradient_, "uTop"), top.r, top.g, top.b);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++g_stats.drawCalls;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void Device::cameraPass(const Camera& cam, const std::vector<DrawItem>& items, const Light* light, float time) {
  const Matrix4 viewProj = cam.projectionMatrix() * cam.viewMatrix();
  if (cam.clearFlags == CameraClear::Color || cam.clearFlags == CameraClear::Gradient) {
    const Color& bg = cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cam.clearFlags == CameraClear::Gradient) drawGradient(cam);
  } else if (cam.clearFlags == CameraClear::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // meshes wind their fronts clockwise as seen in this left-handed view
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);

  // Opaque: one instanced draw per mesh, texture, tiling and shading; colours travel per instance.
  // A mesh's neighbouring sub-meshes that differ only in colour and roughness (a doll's parts)
  // join into one draw, their materials' values given per sub-mesh; such a draw's instances share
  // those materials, and only their tints travel per instance.
  using Key = std::tuple<const Mesh*, std::uint32_t, std::uint32_t, const Texture*, bool, bool, bool, float, float,
                         float, float, float, std::vector<const Material*>>;
  std::map<Key, Group> groups;
  std::vector<const DrawItem*> blended;
  std::vector<const DrawItem*> liquids;
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    if (d.indexCount == 0) continue;
    const Material& m = *d.material;
    const bool blend = blends(d);
    if (blend && m.shader != "liquid") blended.push_back(&d);
    if (m.shader == "liquid") liquids.push_back(&d);
    if (!isOpaque(d) || blend) continue;
    // The sub-meshes that follow this one in its mesh and in the list, drawn the same way.
    std::uint32_t count = d.indexCount;
    const int slotBase = d.mesh->submeshes.size() > 1 ? slottedSubmesh(d) : -1;
    std::vector<const Material*> slots;
    for (size_t next = static_cast<size_t>(slotBase) + 1;
         slotBase >= 0 && i + 1 < items.size() && next < d.mesh->submeshes.size() &&
         slots.size() < static_cast<size_t>(shaders::kSceneSlots) &&
         joins(d, items[i + 1], d.mesh->submeshes[next], d.firstIndex + count);
         ++next) {
      if (slots.empty()) slots.push_back(&m);
      slots.push_back(items[i + 1].material);
      count += items[i + 1].indexCount;
      ++i;
    }
    const bool joined = !slots.empty();
    const Key key{d.mesh,
                  d.firstIndex,
                  count,
                  m.mainTexture.get(),
                  m.shader == "lit",
                  d.receiveShadows,
                  d.doubleSided,
                  m.mainTextureScale.x,
                  m.mainTextureScale.y,
                  m.mainTextureOffset.x,
                  m.mainTextureOffset.y,
                  joined ? 0.0f : roughness(m),
                  slots};
    auto [it, fresh] = groups.try_emplace(
        key, Group{d.mesh, &m, d.firstIndex, count, d.receiveShadows, d.doubleSided, {}, std::max(slotBase, 0), slots});
    it->second.instances.push_back(
        {d.model, joined ? Vector4(d.tint.r, d.tint.g, d.tint.b, d.tint.a) : tinted(m.color, d.tint)});
  }
  const Vector3 eye = cam.transform().position();
  scenePassReady_ = 0;
  glDisable(GL_BLEND);
  // Nearest first: a software rasteriser then skips shading most of what is hidden.
  std::vector<std::pair<float, const Group*>> order;
  order.reserve(groups.size());
  for (const auto& [key, g] : groups) {
    float nearest = 1e30f;
    for (const Instance& i : g.instances) nearest = std::min(nearest, glm::length(Vector3(i.model[3]) - eye));
    order.emplace_back(nearest, &g);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // A group's instances share its place in that order, so the room's back wall, one cube among the
  // props' boxes, was drawn before the props in front of it and shaded where they then covered it
  // (twice the screen where a building's front stands before it). An instance that lies wholly
  // behind every instance drawn after it, by more than the depth buffer can tell apart, is hidden
  // by them wherever they overlap and never ties with them: drawn after them instead, it leaves
  // every pixel as it was and is shaded only where it shows.
  const Matrix4 view = cam.viewMatrix();
  const float nearPlane = std::max(cam.nearClipPlane, 1e-3f);
  struct Span {
    float nearest, farthest;
  };
  auto span = [&](const Group& g, const Instance& inst) {
    const MeshBounds& b = g.mesh->bounds();
    Span s{1e30f, -1e30f};
    for (int c = 0; c < 8; ++c) {
      const Vector3 corner((c & 1) ? b.max.x : b.min.x, (c & 2) ? b.max.y : b.min.y, (c & 4) ? b.max.z : b.min.z);
      const float z = (view * (inst.model * Vector4(corner, 1.0f))).z;
      s.nearest = std::min(s.nearest, z);
      s.farthest = std::max(s.farthest, z);
    }
    return s;
  };
  std::vector<std::pair<const Group*, size_t>> drawn;  // every instance in drawing order
  std::vector<Span> spans;
  for (const auto& [distance, group] : order) {
    for (size_t k = 0; k < group->instances.size(); ++k) {
      drawn.emplace_back(group, k);
      spans.push_back(span(*group, group->instances[k]));
    }
  }
  std::vector<bool> late(drawn.size(), false);
  float after = -1e30f;  // the farthest extent of everything drawn after the instance looked at
  bool anyLate = false;
  for (size_t k = drawn.size(); k-- > 0;) {
    const float z = spans[k].nearest;
    // A step of 16-bit depth at distance z is about z^2 / (near * 65535); four of them to spare.
    const float margin = 4.0f * z * z / (nearPlane * 65535.0f) + 1e-3f;
    if (k + 1 < drawn.size() && z > 0.0f && z > after + margin) {
      late[k] = true;
      anyLate = true;
    }
    after = std::max(after, spans[k].farthest);
  }
  std::vector<Group> kept, behind;
  if (anyLate) {
    kept.reserve(order.size());
    std::unordered_map<const Group*, size_t> keptAt;
    const Group* lastBehind = nullptr;
    for (size_t k = 0; k < drawn.size(); ++k) {
      const auto [group, index] = drawn[k];
      if (late[k]) {
        // Late instances of one group that follow each other there stay one draw, in their order.
        if (group != lastBehind) {
          behind.push_back(*group);
          behind.back().instances.clear();
          lastBehind = group;
        }
        behind.back().instances.push_back(group->instances[index]);
        continue;
      }
      auto [at, fresh] = keptAt.try_emplace(group, kept.size());
      if (fresh) {
        kept.push_back(*group);
        kept.back().instances.clear();
      }
      kept[at->second].instances.push_back(group->instances[index]);
    }
  }
  auto drawGroup = [&](const Group& g) {
    const Material& m = *g.material;
    const GLuint program = useScene(sceneFeatures(m, m.shader == "lit", g.receive, light), viewProj, eye, light);
    bindTexture(m.mainTexture.get(), 0);
    glUniform4f(glGetUniformLocation(program, "uTexST"), m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    glUniform1f(glGetUniformLocation(program, "uRoughness"), roughness(m));
    glUniform1i(glGetUniformLocation(program, "uReceiveShadows"), g.receive ? 1 : 0);
    setSlots(program, g.slotBase, g.slots);
    if (g.doubleSided) glDisable(GL_CULL_FACE);
    drawInstances(*g.mesh, g.first, g.count, g.instances);
    if (g.doubleSided) glEnable(GL_CULL_FACE);
  };
  if (anyLate) {
    for (const Group& g : kept) drawGroup(g);
    for (const Group& g : behind) drawGroup(g);
  } else {
    for (const auto& [distance, group] : order) drawGroup(*group);
  }

  if (!liquids.empty()) {
    glUseProgram(liquid_);
    glUniformMatrix4fv(glGetUniformLocation(liquid_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform4f(glGetUniformLocation(liquid_, "uTexST"), 1, 1, 0, 0);
    glUniform1f(glGetUniformLocation(liquid_, "uTime"), time);
    setLighting(liquid_, light);
    setSlots(liquid_, 0, {});
    glDisable(GL_CULL_FACE);
    for (const DrawItem* d : liquids) drawLiquid(*d);
    glEnable(GL_CULL_FACE);
  }

  // Blended surfaces last, farthest first, without writing depth.
  std::stable_sort(blended.begin(), blended.end(), [&](const DrawItem* a, const DrawItem* b) {
    return glm::length(Vector3(a->model[3]) - eye) > glm::length(Vector3(b->model[3]) - eye);
  });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < blended.size();) {
    // Neighbours in the sorted order with the same mesh and look still share one draw.
    const DrawItem& d = *blended[i];
    const Material& m = *d.material;
    std::vector<Instance> inst;
    size_t j = i;
    for (; j < blended.size(); ++j) {
      const DrawItem& e = *blended[j];
      if (e.mesh != d.mesh || e.firstIndex != d.firstIndex || e.doubleSided != d.doubleSided ||
          e.additive != d.additive || e.material->mainTexture != m.mainTexture || e.material->shader != m.shader ||
          e.material->mainTextureScale != m.mainTextureScale || e.material->mainTextureOffset != m.mainTextureOffset ||
          roughness(*e.material) != roughness(m))
        break;
      inst.push_back({e.model, tinted(e.material->color, e.tint)});
    }
    const GLuint program =
        useScene(sceneFeatures(m, m.shader != "unlit", d.receiveShadows, light), viewProj, eye, light);
    bindTexture(m.mainTexture.get(), 0);
    glUniform4f(glGetUniformLocation(program, "uTexST"), m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    glUniform1f(glGetUniformLocation(program, "uRoughness"), roughness(m));
    glUniform1i(glGetUniformLocation(program, "uReceiveShadows"), d.receiveShadows ? 1 : 0);
    setSlots(program, 0, {});
    if (d.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (d.doubleSided) glDisable(GL_CULL_FACE);
    drawInstances(*d.mesh, d.firstIndex, d.indexCount, inst);
    if (d.doubleSided) glEnable(GL_CULL_FACE);
    if (d.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    i = j;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Device::buildInterface(int width, int height) {
  ui_list_.clear();
  for (const Overlay& o : std::vector<Overlay>(overlays())) o.draw(ui_list_, width, height);
}

bool Device::drawInterfaceOnly(int width, int height) {
  Color background;
  // An offscreen window is one buffer that no swap changes: the last frame is still in it, and
  // what changed is drawn straight over it. A screen's window swaps buffers whose contents are
  // undefined after the swap (and its GPU draws such a frame for next to nothing): drawn whole.
  const Window* window = Window::current();
  if (!window || !window->offscreen() || !RenderSettings::partialRedraws() ||
      !ui_list_.opaqueBackground(width, height, background))
    return false;
  if (kept_.width != width || kept_.height != height) releaseKept();
  kept_.width = width;
  kept_.height = height;
  const PixelRect damage =
      kept_.drawn ? interfaceDamage(kept_.picture, ui_list_, width, height) : PixelRect{0, 0, width, height};
  if (damage.empty()) return true;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  const bool whole = damage.x == 0 && damage.y == 0 && damage.width == width && damage.height == height;
  if (!whole) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(damage.x, damage.y, damage.width, damage.height);
  }
  overlayPass(width, height);
  glDisable(GL_SCISSOR_TEST);
  kept_.picture.take(ui_list_);
  kept_.drawn = true;
  return true;
}

void Device::keepWholeFrame(int width, int height) {
  const Window* window = Window::current();
  Color background;
  if (!window || !window->offscreen() || !ui_list_.opaqueBackground(width, height, background)) {
    releaseKept();
    return;
  }
  kept_.width = width;
  kept_.height = height;
  kept_.picture.take(ui_list_);
  kept_.drawn = true;
}

void Device::overlayPass(int width, int height) {
  if (ui_list_.vertices.empty()) return;
  // A screen's opaque background (the splash's) is one colour in every pixel: cleared in rather
  // than shaded, which on a software rasteriser is most of such a screen's interface work.
  Color background;
  const std::size_t cleared = ui_list_.opaqueBackground(width, height, background);
  if (cleared) {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(ui_);
  glUniform2f(glGetUniformLocation(ui_, "uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(glGetUniformLocation(ui_, "uTexture"), 0);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_list_.vertices.size() * sizeof(UiVertex)),
               ui_list_.vertices.data(), GL_STREAM_DRAW);
  for (const UiDrawList::Batch& b : ui_list_.batches) {
    std::size_t first = b.first, count = b.count;
    if (first < cleared) {
      const std::size_t skip = std::min(count, cleared - first);
      first += skip;
      count -= skip;
    }
    if (count == 0) continue;
    bindTexture(b.texture, 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++g_stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void Device::drawFrame(int width, int height, float time) {
  g_stats = {};
  DrawList list;
  list.camera = Camera::main();
  for (Renderer* r : findObjectsOfType<Renderer>(false)) {
    if (r->isActiveAndEnabled()) r->submit(list);
  }
  std::erase_if(list.items, [](const DrawItem& d) { return !d.mesh || !d.material; });
  const Light* light = Light::main();
  shadowPass(list.items, light);
  const std::vector<Camera*> cameras = Camera::allCameras();
  // With no mesh to draw, an interface with an opaque background of its own is all there is to see.
  const bool interfaceFirst = list.items.empty();
  if (interfaceFirst) {
    buildInterface(width, height);
    if (drawInterfaceOnly(width, height)) {
      g_stats.cameras = static_cast<int>(cameras.size());
      return;
    }
  }
  if (!interfaceFirst) releaseKept();  // the scene covers the picture
  const bool offWindow = beginScene(width, height, list.items.empty());
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* cam : cameras) {
    cameraPass(*cam, list.items, light, time);
    ++g_stats.cameras;
  }
  if (offWindow) endScene(width, height);
  if (!interfaceFirst) buildInterface(width, height);
  overlayPass(width, height);
  if (interfaceFirst) keepWholeFrame(width, height);
}

// Draws every frame into the open window; with no window it does nothing at all.
class RenderModule : public Module {
 public:
  void beginFrame() override {
    if (Window* w = Window::current()) Runtime::current().input().setScreenSize(w->width(), w->height());
  }
  void render() override {
    Window* w = Window::current();
    if (!w || !Rendering::drawing()) return;
    std::unique_ptr<Device>& d = device();
    if (!d || d->serial() != w->contextSerial()) {
      d = std::make_unique<Device>(w->contextSerial());
      setGpuRelease(&releaseHandles);
    }
    d->drawFrame(w->width(), w->height(), static_cast<float>(Time::time()));
  }
};

[[maybe_unused]] const bool g_registered =
    registerModule({"render", 900, [](Runtime&) { return std::unique_ptr<Module>(new RenderModule()); }});

}  // namespace

}  // namespace engine
