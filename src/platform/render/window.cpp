/*
 * Opens one SDL window with an OpenGL context, turns SDL's events into engine input, and hands
 * finished frames to the screen or back as pixels. Window::open loads SDL, starts its video
 * subsystem, then makes the window and the context, undoing the earlier steps when a later one
 * fails. g_current allows a single window at a time, and g_serial numbers the contexts. pumpEvents
 * drains the event queue into an InputState, and focus changes pass through followFocus to pause
 * or resume the Runtime.
 */
#include "platform/render/window.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/render/gl.h"
#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#endif

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/sdl_library.h"

namespace engine {

namespace {
Window* g_current = nullptr;

// Every call below comes after Window::open has opened SDL.
const sdl::Api& api() { return *sdl::loaded(); }
// Counts up and is not reset when a window closes, so the first context is 1 and the 0 in a
// texture's fresh Gpu record matches none.
std::uint64_t g_serial = 0;

// A phone pauses the game when it leaves the screen and resumes it on return; here leaving is
// losing the focus or being minimised.
bool g_focused = true, g_minimised = false, g_paused = false;
// Folds two conditions into one pause state and reports just its changes. Losing the focus and
// then being minimised pauses once; the game resumes when the window is both restored and focused
// again.
void followFocus(Uint8 event) {
  if (event == SDL_WINDOWEVENT_FOCUS_LOST) g_focused = false;
  if (event == SDL_WINDOWEVENT_FOCUS_GAINED) g_focused = true;
  if (event == SDL_WINDOWEVENT_MINIMIZED) g_minimised = true;
  if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) g_minimised = false;
  const bool paused = g_minimised || !g_focused;
  if (paused == g_paused) return;
  g_paused = paused;
  if (Runtime* rt = Runtime::currentOrNull()) rt->applicationPause(paused);
}

#if defined(__EMSCRIPTEN__)
// Leaves w and h as they came when the canvas cannot be measured or is under one unit wide or
// high, so the requested size stands.
void pageSize(int& w, int& h) {
  double cssW = 0.0, cssH = 0.0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS && cssW >= 1.0 &&
      cssH >= 1.0) {
    w = static_cast<int>(cssW);
    h = static_cast<int>(cssH);
  }
}
#endif

std::string lowerKeyName(SDL_Keycode key) {
  std::string name = api().SDL_GetKeyName(key);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which the
  // bytes of a non-ASCII key name would be where char is signed.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}
}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Meaningful while fingerDown is true; it ties later motion and release events to the finger
  // that pressed.
  SDL_FingerID primaryFinger = 0;
  bool fingerDown = false;
  bool mouseDown = false;
};

Window* Window::current() { return g_current; }

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error, bool* noDisplay) {
  if (noDisplay) *noDisplay = false;
  if (g_current) {
    error = "a window is already open";
    return nullptr;
  }
#if defined(__linux__)
  // Without a display server to talk to there is nothing to open; asking SDL anyway only makes
  // the display libraries complain on the console.
  auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!o.offscreen && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (noDisplay) *noDisplay = true;
    return nullptr;
  }
#endif
  if (!sdl::load(&error)) return nullptr;
  // The driver is chosen inside SDL_InitSubSystem, so the hint has to come first. Override
  // priority beats an SDL_VIDEODRIVER from the environment.
  if (o.offscreen) api().SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touch and mouse are told apart here: the window feeds each once.
  api().SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  api().SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (api().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = api().SDL_GetError();
    if (noDisplay) *noDisplay = !o.offscreen;
    return nullptr;
  }
  // With no display SDL may still fall back to a driver that shows nothing: that is no window.
  const std::string driver = api().SDL_GetCurrentVideoDriver() ? api().SDL_GetCurrentVideoDriver() : "";
  if (!o.offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    error = "the video driver '" + driver + "' shows nothing";
    if (noDisplay) *noDisplay = true;
    api().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
#if defined(__EMSCRIPTEN__)
  // WebGL 2: OpenGL ES 3.0.
  api().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  api().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  api().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  // The attributes take effect when the window and its context are created, so they have to be set
  // before both.
  api().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  api().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  api().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  api().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  api().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  api().SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  api().SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  api().SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  api().SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL;
  // High DPI lets the drawable have more pixels than the window has units, which pumpEvents allows
  // for when it scales the pointer.
  if (!o.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  int openW = o.width, openH = o.height;
#if defined(__EMSCRIPTEN__)
  // The page is the screen: the window takes the canvas's size in page units, and the
  // device pixel ratio makes the drawable (SDL follows the canvas as the page resizes).
  pageSize(openW, openH);
#endif
  SDL_Window* w =
      api().SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, openW, openH, flags);
  if (!w) {
    error = api().SDL_GetError();
    api().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext ctx = api().SDL_GL_CreateContext(w);
  if (!ctx) {
    error = std::string("no OpenGL 3.3 context: ") + api().SDL_GetError();
    api().SDL_DestroyWindow(w);
    api().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  api().SDL_GL_MakeCurrent(w, ctx);
  // Drivers crash on a framebuffer beyond what they can draw instead of refusing it.
  GLint viewport[2] = {0, 0}, renderbuffer = 0;
  // The limits can be asked for once a context is current, so an oversized window is found after
  // its creation and torn down again.
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  // Both limits apply, so the smaller counts: a viewport limit of 16384 with a renderbuffer limit
  // of 8192 allows 8192.
  const int maxW = std::min(viewport[0], renderbuffer), maxH = std::min(viewport[1], renderbuffer);
  int drawW = 0, drawH = 0;
  api().SDL_GL_GetDrawableSize(w, &drawW, &drawH);
  if (drawW > maxW || drawH > maxH) {
    error = "a " + std::to_string(drawW) + "x" + std::to_string(drawH) + " framebuffer is beyond the " +
            std::to_string(maxW) + "x" + std::to_string(maxH) + " this device draws";
    api().SDL_GL_DeleteContext(ctx);
    api().SDL_DestroyWindow(w);
    api().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (!o.offscreen) api().SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  std::unique_ptr<Window> win(new Window());
  win->impl_ = std::make_unique<Impl>();
  win->impl_->window = w;
  win->impl_->context = ctx;
  win->offscreen_ = o.offscreen;
  win->serial_ = ++g_serial;
  // Set after the last failure return, so a failed open leaves no current window behind and can be
  // tried again.
  g_current = win.get();
  log::info(std::string("window: ") + std::to_string(win->width()) + " x " + std::to_string(win->height()) +
            (o.offscreen ? " offscreen" : "") + ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return win;
}

Window::~Window() {
  if (g_current == this) g_current = nullptr;
  if (!impl_) return;
  // The context goes before the window it was made for, and the video subsystem last.
  api().SDL_GL_DeleteContext(impl_->context);
  api().SDL_DestroyWindow(impl_->window);
  api().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
  int w = 0, h = 0;
  api().SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  // The result is at least 1, so callers can divide by it or size a buffer from it.
  return std::max(1, w);
}

int Window::height() const {
  int w = 0, h = 0;
  api().SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return std::max(1, h);
}

bool Window::pumpEvents(InputState& input) {
  bool open = true;
  int winW = 1, winH = 1;
  api().SDL_GetWindowSize(impl_->window, &winW, &winH);
  // Mouse events come in window units and the engine works in drawable pixels. With a 540x960
  // window over a 1080x1920 drawable both factors are 2, so a click at (100, 200) becomes (200,
  // 1920 - 400) = (200, 1520), counted from the bottom.
  const float sx = static_cast<float>(width()) / static_cast<float>(std::max(1, winW));
  const float sy = static_cast<float>(height()) / static_cast<float>(std::max(1, winH));
  auto mousePixel = [&](int x, int y) {
    return Vector2(static_cast<float>(x) * sx, static_cast<float>(height()) - static_cast<float>(y) * sy);
  };
  // SDL gives fingers as fractions of the window with y downwards: (0.25, 0.25) on a 1080x1920
  // drawable becomes (270, 1440).
  auto fingerPixel = [&](float x, float y) {
    return Vector2(x * static_cast<float>(width()), (1.0f - y) * static_cast<float>(height()));
  };
  const bool locked = input.cursorLocked();
  if ((api().SDL_GetRelativeMouseMode() == SDL_TRUE) != locked)
    api().SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  SDL_Event e;
  while (api().SDL_PollEvent(&e)) {
    switch (e.type) {
      // Closing sets a flag instead of returning, so the rest of the queue and the screen size
      // still reach the input.
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        followFocus(e.window.event);
        break;
      case SDL_KEYDOWN:
        // Auto-repeat is dropped, so a held key counts as one press.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
        input.keyDown(lowerKeyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP: input.keyUp(lowerKeyName(e.key.keysym.sym)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        impl_->mouseDown = true;
        input.pointerDown(mousePixel(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        // While the cursor is locked its position says nothing useful, so the movement is passed
        // on instead, scaled to pixels with y turned upwards.
        if (input.cursorLocked()) {
          input.pointerMoveRelative(
              Vector2(static_cast<float>(e.motion.xrel) * sx, -static_cast<float>(e.motion.yrel) * sy));
        } else {
          input.pointerMove(mousePixel(e.motion.x, e.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // A release is passed on just when its press was, so the input gets no pointerUp without a
        // pointerDown.
        if (e.button.button != SDL_BUTTON_LEFT || !impl_->mouseDown) break;
        impl_->mouseDown = false;
        input.pointerUp(mousePixel(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
        if (impl_->fingerDown) break;  // only the first finger drives the pointer
        impl_->fingerDown = true;
        impl_->primaryFinger = e.tfinger.fingerId;
        input.pointerDown(fingerPixel(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->primaryFinger)
          input.pointerMove(fingerPixel(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        // Lifting another finger changes nothing. Once the first lifts, the next finger to touch
        // down drives the pointer, not one already resting on the screen.
        if (!impl_->fingerDown || e.tfinger.fingerId != impl_->primaryFinger) break;
        impl_->fingerDown = false;
        input.pointerUp(fingerPixel(e.tfinger.x, e.tfinger.y));
        break;
      default: break;
    }
  }
  // Measured after the loop, so a resize among the events is already included.
  input.setScreenSize(width(), height());
  return open;
}

void Window::toggleFullscreen() {
  // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts and is
  // switched off.
  const bool full = (api().SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  api().SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::swapBuffers() {
  api().SDL_GL_SwapWindow(impl_->window);
  // An offscreen swap presents nothing, so nothing holds the game back to the pace of the GPU:
  // frames queue up in the driver without bound (over a gigabyte within seconds on a software
  // rasteriser). Handing the frame over here lets the driver throttle as a screen's swap does.
  if (offscreen_) glFlush();
}

void Window::finish() { glFinish(); }

std::vector<std::uint8_t> Window::readPixels() const {
  const int w = width(), h = height();
  std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // Binds the default framebuffer and leaves it bound. GL leaves the back buffer undefined after a
  // swap, so a frame has to be read before swapBuffers().
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run from the bottom; images from the top.
  const size_t row = static_cast<size_t>(w) * 4;
  // Rows trade places around the middle: with h = 5, row 0 swaps with 4 and 1 with 3, while row 2
  // stays.
  for (int y = 0; y < h / 2; ++y) {
    std::swap_ranges(pixels.begin() + static_cast<long>(row * static_cast<size_t>(y)),
                     pixels.begin() + static_cast<long>(row * static_cast<size_t>(y + 1)),
                     pixels.begin() + static_cast<long>(row * static_cast<size_t>(h - 1 - y)));
  }
  // The framebuffer's alpha is whatever drawing left there; without this the saved picture could
  // come out partly transparent.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

bool Window::saveScreenshot(const std::string& path) const { return writePng(path, width(), height(), readPixels()); }

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // Rows are packed without padding, width * 4 bytes apart, so rgba must hold at least width *
  // height * 4 bytes.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    log::error("cannot write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace engine
