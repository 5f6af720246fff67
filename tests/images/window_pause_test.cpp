// The window's focus and minimise events pause and resume the application, once per change, as
// a phone does when the player leaves the game and comes back.
#include <SDL2/SDL.h>

#include "image_support.h"

using namespace engine;
using imagetest::ImageTest;

namespace {

class PauseLog : public Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  static void Register(TypeBuilder<PauseLog>&) {}
};
ENGINE_COMPONENT(PauseLog)

void windowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

TEST_F(ImageTest, LosingTheFocusOrMinimisingPausesAndComingBackResumes) {
  auto& log = createGameObject("Log").addComponent<PauseLog>();
  rt.frame();
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  imagetest::window().pumpEvents(rt.input());
  EXPECT_EQ(log.heard, std::vector<std::string>{"pause"});
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  imagetest::window().pumpEvents(rt.input());
  EXPECT_EQ(log.heard, std::vector<std::string>{"pause"}) << "still without the focus";
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  imagetest::window().pumpEvents(rt.input());
  EXPECT_EQ(log.heard, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
