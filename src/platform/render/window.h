#pragma once
// The game window and its OpenGL context. A window is either on screen (resizable, high-DPI,
// vsync) or offscreen through SDL's offscreen video driver, which gives real pixels with no
// display at all. While a window is open the renderer draws into it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class InputState;

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool offscreen = false;
  bool vsync = true;
  std::string title = "seams";
};

class Window {
 public:
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and makes its GL 3.3 core context current. On failure returns null and
  // says why in `error`; `noDisplay` is set when the failure is that no display exists.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error, bool* noDisplay = nullptr);
  // The open window the renderer draws into, or null (headless runs without pixels).
  static Window* current();

  bool offscreen() const { return offscreen_; }
  // Changes whenever a new GL context is made, so GPU copies of older contexts are redone.
  std::uint64_t contextSerial() const { return serial_; }
  // Size of the drawable in pixels (what the renderer and the pointer use).
  int width() const;
  int height() const;

  // Feeds pending window events to the input state: pointer in pixels with the origin at the
  // bottom left, keys by name, the screen size. Returns false once the window was closed.
  bool pumpEvents(InputState& input);
  void toggleFullscreen();
  void swapBuffers();
  // Waits until the GPU has drawn everything asked of it (for measuring frames).
  void finish();

  // The pixels of the frame just drawn, RGBA rows from the top.
  std::vector<std::uint8_t> readPixels() const;
  // Writes the frame just drawn as a PNG; false with an error logged when it cannot.
  bool saveScreenshot(const std::string& path) const;

 private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool offscreen_ = false;
  std::uint64_t serial_ = 0;
};

// Writes RGBA pixels (rows from the top) as a PNG.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
