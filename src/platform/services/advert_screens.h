#pragma once
// The screens of the advert SDK stand-in, built from interface elements in the persistent scene
// so that scene loads leave them alone: the full-screen house advert with its countdown and
// close button, the banner strip and the mediation debugger.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/services/ads_sdk.h"

namespace engine {

class Text;
class Image;
class GameObject;

// Counts a full-screen advert down in real time, then offers the close button. In headless runs
// nobody can press it, so the advert closes itself when the countdown ends.
class AdvertFullScreen : public Component {
 public:
  double remaining = 5.0;
  double total = 5.0;
  bool rewarded = false;
  bool closesItself = false;
  Ref<Text> countdownText;
  Ref<Image> countdownRing;
  Ref<GameObject> closeButton;
  Ref<Text> statusText;

  bool finished() const { return remaining <= 0.0; }
  void Update() override;
  void Close();
  void Install();

  static void Register(TypeBuilder<AdvertFullScreen>& t);

 private:
  bool announced_ = false;
};

class AdvertBanner : public Component {
 public:
  void Install();
  static void Register(TypeBuilder<AdvertBanner>& t);
};

// Lists every format with its unit, state, fill rate, latency and last error, refreshed each frame.
class AdvertDebugger : public Component {
 public:
  std::vector<Ref<Text>> rows;
  std::vector<Ref<Image>> markers;
  Ref<Text> header;
  void Update() override;
  void Close();
  static void Register(TypeBuilder<AdvertDebugger>& t);
};

namespace AdvertScreens {

int creativeCount();
GameObject& openFullScreen(AdvertFormat format, double countdownSeconds, int creative, bool closesItself);
bool closable(GameObject& fullScreen);
GameObject& openBanner(BannerPosition position, const Color& background, int creative);
GameObject& openDebugger();

// Reports from the screens to the SDK.
void countdownFinished();
void clicked();
void bannerClicked();
void closeRequested();
void debuggerClosed();

}  // namespace AdvertScreens
}  // namespace engine
