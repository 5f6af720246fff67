#pragma once
// Shared pieces of the image tests: one offscreen window for the whole binary, a runtime per
// test, and pixel reading with the origin at the bottom left like screen points.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/window.h"

namespace imagetest {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

inline engine::Window& window() {
  static std::unique_ptr<engine::Window> w = [] {
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    std::string error;
    auto win = engine::Window::open(o, error);
    if (!win) ADD_FAILURE() << "no offscreen window: " << error;
    return win;
  }();
  return *w;
}

struct Pixel {
  int r, g, b;
  bool near(int R, int G, int B, int tolerance = 24) const {
    return std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance && std::abs(b - B) <= tolerance;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class Shot {
 public:
  Shot(std::vector<std::uint8_t> rgba, int w, int h) : rgba_(std::move(rgba)), w_(w), h_(h) {}
  // x from the left, y from the bottom.
  Pixel at(int x, int y) const {
    const size_t i = (static_cast<size_t>(h_ - 1 - y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
  }
  int width() const { return w_; }
  int height() const { return h_; }
  void save(const std::string& name) const {
    std::filesystem::create_directories(SEAMS_IMAGE_OUT);
    engine::writePng(std::string(SEAMS_IMAGE_OUT) + "/" + name + ".png", w_, h_, rgba_);
  }

 private:
  std::vector<std::uint8_t> rgba_;
  int w_, h_;
};

class ImageTest : public ::testing::Test {
 protected:
  ImageTest() : rt(options()) { rt.input().setScreenSize(window().width(), window().height()); }
  static engine::RuntimeOptions options() {
    engine::RuntimeOptions o;
    o.assetDir = SEAMS_TEST_ASSETS;
    return o;
  }

  // A camera at the origin looking along +z, clearing to `background`.
  engine::Camera& camera(engine::Color background = engine::Color(0, 0, 0, 1)) {
    engine::GameObject& g = engine::createGameObject("Main Camera");
    g.setTag("MainCamera");
    auto& c = g.addComponent<engine::Camera>();
    c.backgroundColor = background;
    return c;
  }

  engine::MeshRenderer& primitive(const std::string& mesh, engine::Vector3 position, engine::Color color,
                                  const std::string& shader = "unlit") {
    engine::GameObject& g = engine::createGameObject(mesh);
    g.transform().setPosition(position);
    g.addComponent<engine::MeshFilter>().setMeshName(mesh);
    auto& r = g.addComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(shader);
    m->color = color;
    r.setSharedMaterial(m);
    return r;
  }

  // Runs one frame and reads what it drew; the PNG lands in the build tree for a look.
  Shot shoot(const std::string& name) {
    rt.frame();
    Shot s(window().readPixels(), window().width(), window().height());
    s.save(name);
    return s;
  }

  engine::Runtime rt;
};

}  // namespace imagetest
