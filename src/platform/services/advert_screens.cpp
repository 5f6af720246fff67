/*
 * Builds the advert overlays and the mediation debugger entirely in code, as trees of game objects
 * under a canvas of their own. Each open function returns the root of its tree, and that root
 * carries the component its buttons call by method name. Those component methods mostly forward to
 * AdvertScreens functions, so closing a full-screen advert is requested here and not carried out,
 * while the debugger destroys itself. AdvertFullScreen::Update runs the countdown and
 * AdvertDebugger::Update polls the SDK status, both through pointers that the open functions fill
 * in.
 */
#include "platform/services/advert_screens.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// Our own games, advertised between levels.
struct Creative {
  const char* title;
  const char* tagline;
  // Drawn as text for the hero, its friends and the icons, so a creative needs no image file.
  const char* glyph;
  // The three colours are hex strings that hex() parses each time an overlay is built.
  const char* sky;
  const char* ground;
  const char* accent;
  // Printed as it stands after five full stars; the number of stars does not follow it.
  const char* rating;
};
// Callers pick an entry by index modulo the array length, so an entry can be added here without
// changing other code.
constexpr Creative kCreatives[] = {
    {"Tottertower", "Stack it high. Knock it down.", "\u265c", "#4dabf7", "#1864ab", "#ffd43b", "4.7"},
    {"Gloopy Hops", "Bounce through 300 wobbly worlds!", "\u25c6", "#f783ac", "#a61e4d", "#63e6be", "4.8"},
    {"Orbitto", "Pop planets before they pop you.", "\u2605", "#7950f2", "#2b1566", "#ffa94d", "4.6"},
};

// Width in canvas units from which the banner's creative is sized: 720 - 40 gives 680.
constexpr float kRefWidth = 720.0f;

Color hex(const char* h) { return Color::fromHex(h); }

// Anchors are fractions of the parent, and size is added to the span between them. With equal
// anchors size is the full size; with anchors stretched from 0 to 1, a width of -48 means the
// parent's width less 48.
GameObject& element(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 size, Vector2 pos) {
  GameObject& g = createGameObject(name, &parent.transform());
  auto& r = g.addComponent<RectTransform>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.sizeDelta = size;
  r.anchoredPosition = pos;
  return g;
}
GameObject& filling(const std::string& name, GameObject& parent) {
  return element(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}
// Touches are ignored unless raycast is true, so decoration cannot take a press meant for a button
// beneath it. Whatever must be pressed or must block touches has to ask for it.
Image& paint(GameObject& g, const Color& c, bool raycast = false) {
  auto& i = g.addComponent<Image>();
  i.color = c;
  i.raycastTarget = raycast;
  return i;
}
// Labels never take touches, so a press on a button's text still reaches the button's image.
Text& write(GameObject& g, const std::string& value, float size, const Color& c,
            TextAnchor align = TextAnchor::MiddleCenter) {
  auto& t = g.addComponent<Text>();
  t.setText(value);
  t.fontSize = size;
  t.color = c;
  t.alignment = align;
  t.raycastTarget = false;
  return t;
}
GameObject& textAt(const std::string& name, GameObject& parent, const std::string& value, float size, const Color& c,
                   Vector2 anchor, Vector2 boxSize, Vector2 pos, TextAnchor align = TextAnchor::MiddleCenter) {
  GameObject& g = element(name, parent, anchor, anchor, {0.5f, 0.5f}, boxSize, pos);
  write(g, value, size, c, align);
  return g;
}
// The method is bound by name, so the compiler does not check it: the string must match one
// registered by a component on the target, such as "Close" or "Install".
void onClick(GameObject& button, GameObject& target, const char* method) {
  auto& b = button.addComponent<Button>();
  ButtonCall call;
  call.target = &target;
  call.method = method;
  b.onClick.push_back(call);
}

// A higher order is drawn over a lower one: the banner uses 900, a full-screen advert 1000 and the
// debugger 1100. With an active scene, the root is also kept across scene loads, so a level change
// does not take the overlay away.
GameObject& rootCanvas(const std::string& name, int order) {
  Scene* active = Runtime::current().activeScene();
  GameObject& root = createGameObject(name);
  auto& c = root.addComponent<Canvas>();
  c.sortingOrder = order;
  root.addComponent<RectTransform>();
  if (active) dontDestroyOnLoad(root);
  return root;
}

// A solid block with a drop shadow, the house style's only ornament.
GameObject& card(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                 Vector2 pos, const Color& c) {
  // The shadow is a sibling made before the block, so it lies underneath. The caller gets only the
  // block; hiding or moving that leaves the shadow where it is.
  GameObject& shadow =
      element(name + " Shadow", parent, anchorMin, anchorMax, {0.5f, 0.5f}, size, pos + Vector2{0, -10});
  paint(shadow, Color(0, 0, 0, 0.35f));
  GameObject& g = element(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, size, pos);
  paint(g, c);
  return g;
}

// Glyphs read as toys: each gets a soft shadow so that it stands on the ground.
void shadowed(const std::string& name, GameObject& parent, const std::string& glyph, float size, const Color& c,
              Vector2 box, Vector2 pos) {
  // The offset grows with the glyph: size 280 drops by 8.4 units, size 120 by 3.6.
  const float drop = size * 0.03f;
  textAt(name + " Shadow", parent, glyph, size, Color(0, 0, 0, 0.28f), {0.5f, 0.5f}, box, pos + Vector2{drop, -drop});
  textAt(name, parent, glyph, size, c, {0.5f, 0.5f}, box, pos);
}

// Fills the top 62% of the parent, down to the 0.38 line where storeCard begins. Parts are created
// from back to front, so the order of the calls decides what covers what.
void art(GameObject& parent, const Creative& cr) {
  GameObject& sky = element("Art", parent, {0, 0.38f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  paint(sky, hex(cr.sky));
  // Overlapping bands brighten the sky towards the horizon.
  for (int band = 0; band < 8; ++band) {
    // Each band is 150 high and starts 50 above the last, so up to three overlap. Band 0 spans 60
    // to 210 and band 7 spans 410 to 560; the haze is thickest from 160 to 460 and thins out
    // above. The ground, created later, covers everything below 150.
    GameObject& haze = element("Haze " + std::to_string(band), sky, {0, 0}, {1, 0}, {0.5f, 0},
                               {0, 60.0f + 50.0f * static_cast<float>(band)}, {0, 150});
    paint(haze, Color(1, 1, 1, 0.035f));
  }
  GameObject& ground = element("Ground", sky, {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0});
  paint(ground, hex(cr.ground));
  GameObject& stripe = element("Stripe", sky, {0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {0, 150});
  paint(stripe, hex(cr.accent));
  std::string title = cr.title;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  for (char& ch : title) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  GameObject& heading = element("Heading", sky, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 120}, {0, -140});
  // The shadow pass runs first so that the white title lands on top of it.
  for (const bool shadow : {true, false}) {
    GameObject& line = textAt(shadow ? "Title Shadow" : "Title", heading, title, 72,
                              shadow ? Color(0, 0, 0, 0.25f) : Color(1, 1, 1, 1), {0.5f, 0.5f}, {680, 120},
                              shadow ? Vector2{4, -4} : Vector2{0, 0});
    // Keeps a long title on one line instead of breaking it inside the box.
    line.getComponent<Text>()->wrap = false;
  }
  shadowed("Hero", sky, cr.glyph, 280, Color(1, 1, 1, 1), {420, 340}, {0, -80});
  shadowed("Friend Left", sky, cr.glyph, 120, hex(cr.accent), {160, 160}, {-230, -170});
  shadowed("Friend Right", sky, cr.glyph, 150, hex(cr.ground), {190, 190}, {240, -155});
  const Vector2 sparkles[] = {{-260, 110}, {250, 140}, {-170, 10}, {190, 20}};
  int i = 0;
  for (Vector2 p : sparkles) {
    textAt("Sparkle " + std::to_string(i), sky, "\u2726", i % 2 ? 54.0f : 38.0f, hex(cr.accent), {0.5f, 0.5f}, {80, 80},
           p);
    ++i;
  }
}

// The screen argument must be the object that holds AdvertFullScreen, because the play button
// calls Install on it.
void storeCard(GameObject& parent, GameObject& screen, const Creative& cr) {
  GameObject& info = element("Store Card", parent, {0, 0}, {1, 0.38f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  paint(info, hex("#f8f9fa"));
  GameObject& icon = card("Icon", info, {0, 1}, {0, 1}, {150, 150}, {120, -120}, hex(cr.sky));
  textAt("Icon Glyph", icon, cr.glyph, 100, Color(1, 1, 1, 1), {0.5f, 0.5f}, {150, 150}, {0, 0});
  textAt("Title", info, cr.title, 54, hex("#212529"), {0, 1}, {440, 70}, {450, -85}, TextAnchor::MiddleLeft);
  textAt("Rating", info, std::string("\u2605\u2605\u2605\u2605\u2605  ") + cr.rating + "   \u00b7   Free", 30,
         hex("#f08c00"), {0, 1}, {440, 50}, {450, -150}, TextAnchor::MiddleLeft);
  textAt("Tagline", info, cr.tagline, 34, hex("#495057"), {0.5f, 1}, {620, 60}, {0, -250});
  GameObject& play = card("Play Button", info, {0.5f, 0}, {0.5f, 0}, {560, 120}, {0, 110}, hex("#2f9e44"));
  // card() paints with touches off, so without this line the button would never receive a press.
  play.getComponent<Image>()->raycastTarget = true;
  write(filling("Label", play), "PLAY FREE", 52, Color(1, 1, 1, 1));
  onClick(play, screen, "Install");
}

const char* formatTitle(AdvertFormat f) {
  switch (f) {
    case AdvertFormat::Interstitial: return "Interstitial";
    case AdvertFormat::Rewarded: return "Rewarded";
    case AdvertFormat::Banner: return "Banner";
    case AdvertFormat::MRec: return "Medium rectangle";
    case AdvertFormat::AppOpen: return "App open";
  }
  return "";
}

// An old error turns the marker red only while nothing is loaded; once a retry is "Loading" it
// shows amber even if the code is still set. The strings must match those of Adverts::status()
// exactly, and any other state, such as "Hidden", falls through to grey.
Color stateColor(const AdvertFormatStatus& s) {
  if (s.lastErrorCode != 0 && s.state == "Not loaded") return hex("#e03131");
  if (s.state == "Ready" || s.state == "Showing") return hex("#2f9e44");
  if (s.state == "Loading") return hex("#f59f00");
  return hex("#adb5bd");
}

}  // namespace

// --- full-screen advert -------------------------------------------------------------------------

void AdvertFullScreen::Update() {
  // Unscaled time keeps the countdown running while the game is frozen at time scale 0. The clamp
  // stops a long frame from taking it below zero.
  if (remaining > 0.0) remaining = std::max(0.0, remaining - Time::unscaledDeltaTime());
  // Rounds up, so 4.2 seconds left reads 5 and 0.3 still reads 1.
  const int shown = static_cast<int>(std::ceil(remaining));
  if (countdownRing) countdownRing->fillAmount = total > 0.0 ? static_cast<float>(remaining / total) : 0.0f;
  // The text is set only when the digit changes, not every frame, and zero is never written
  // because the timer is hidden at that point.
  if (countdownText && countdownText->text() != std::to_string(shown) && shown > 0) {
    countdownText->setText(std::to_string(shown));
  }
  // announced_ lets this block run once, though finished() stays true on later frames.
  if (finished() && !announced_) {
    announced_ = true;
    // The parent of the digits is the whole timer box, so its background and ring vanish too and
    // make room for the close button in the same corner.
    if (countdownText) countdownText->gameObject().parent()->setActive(false);
    if (closeButton) closeButton->setActive(true);
    // App-open adverts have a status text as well, so the rewarded check keeps their greeting
    // unchanged.
    if (statusText && rewarded) statusText->setText("\u2714 Reward granted");
    // The end of the countdown is reported before any close request, so a self-closing advert has
    // finished by the time it asks to close.
    AdvertScreens::countdownFinished();
    if (closesItself) AdvertScreens::closeRequested();
  }
}

void AdvertFullScreen::Close() { AdvertScreens::closeRequested(); }
void AdvertFullScreen::Install() { AdvertScreens::clicked(); }

// These names are what onClick binds to; renaming one means changing the string at the button as
// well.
void AdvertFullScreen::Register(TypeBuilder<AdvertFullScreen>& t) {
  t.method("Close", &AdvertFullScreen::Close);
  t.method("Install", &AdvertFullScreen::Install);
}

void AdvertBanner::Install() { AdvertScreens::bannerClicked(); }
void AdvertBanner::Register(TypeBuilder<AdvertBanner>& t) { t.method("Install", &AdvertBanner::Install); }

// --- debugger -----------------------------------------------------------------------------------

void AdvertDebugger::Update() {
  const std::vector<AdvertFormatStatus> all = Adverts::status();
  // Rows and statuses are paired by index, and the loop stops at the shorter list.
  for (size_t i = 0; i < rows.size() && i < all.size(); ++i) {
    const AdvertFormatStatus& s = all[i];
    char line[256];
    // A fill rate of 0.85 prints as 85%. Text beyond 255 characters is cut off; the error code is
    // appended afterwards, so it survives the cut.
    std::snprintf(line, sizeof line, "%s\nunit %s\n%s  \u00b7  fill %.0f%%  \u00b7  %.1f s%s%s", formatTitle(s.format),
                  s.unit.empty() ? "(none)" : s.unit.c_str(), s.state.c_str(), s.fillRate * 100.0, s.latency,
                  s.lastError.empty() ? "" : "\nlast error: ", s.lastError.c_str());
    std::string text = line;
    if (s.lastErrorCode != 0) text += " (" + std::to_string(s.lastErrorCode) + ")";
    if (rows[i] && rows[i]->text() != text) rows[i]->setText(text);
    if (i < markers.size() && markers[i]) markers[i]->color = stateColor(s);
  }
  if (header) {
    const std::string h = std::string(Adverts::isInitialized() ? "SDK started" : "SDK not started") +
                          "  \u00b7  consent " + (Adverts::hasUserConsent() ? "given" : "not given");
    if (header->text() != h) header->setText(h);
  }
}

// Reports the closing first, then destroys the root and with it the rows, markers and header this
// component points to.
void AdvertDebugger::Close() {
  AdvertScreens::debuggerClosed();
  destroy(gameObject());
}

void AdvertDebugger::Register(TypeBuilder<AdvertDebugger>& t) { t.method("Close", &AdvertDebugger::Close); }

namespace AdvertScreens {

int creativeCount() { return static_cast<int>(std::size(kCreatives)); }

// The creative index wraps round, so 7 with three creatives gives 7 % 3 = 1, Gloopy Hops. It must
// not be negative, because % keeps the sign.
GameObject& openFullScreen(AdvertFormat format, double countdownSeconds, int creative, bool closesItself) {
  const Creative& cr = kCreatives[creative % creativeCount()];
  GameObject& root = rootCanvas(format == AdvertFormat::AppOpen ? "App Open Advert" : "Full Screen Advert", 1000);
  auto& screen = root.addComponent<AdvertFullScreen>();
  // A negative countdown counts as zero. Update divides by total to get the ring's share, so both
  // start equal and the ring starts full.
  screen.remaining = screen.total = std::max(0.0, countdownSeconds);
  screen.rewarded = format == AdvertFormat::Rewarded;
  screen.closesItself = closesItself;

  // The backdrop takes every touch: nothing reaches the game while the advert is up.
  paint(filling("Backdrop", root), hex("#101418"), true);
  GameObject& body = filling("Body", root);
  art(body, cr);
  storeCard(body, root, cr);

  GameObject& badge = element("Ad Badge", root, {0, 1}, {0, 1}, {0, 1}, {84, 48}, {24, -24});
  paint(badge, hex("#fcc419"));
  write(badge, "Ad", 30, hex("#212529"));

  // An interstitial gets no status line, which is why Update tests statusText before using it.
  if (format == AdvertFormat::Rewarded || format == AdvertFormat::AppOpen) {
    GameObject& status = element("Status", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {420, 64}, {0, -16});
    paint(status, Color(0, 0, 0, 0.45f));
    screen.statusText = &write(status, format == AdvertFormat::Rewarded ? "Watch to earn your reward" : "Welcome back!",
                               30, Color(1, 1, 1, 1));
  }

  GameObject& timer = element("Countdown", root, {1, 1}, {1, 1}, {1, 1}, {84, 84}, {-24, -24});
  paint(timer, Color(0, 0, 0, 0.55f));
  GameObject& ring = filling("Ring", timer);
  auto& ringImage = paint(ring, Color(1, 1, 1, 0.35f));
  ringImage.imageType = ImageType::Filled;
  ringImage.fillMethod = FillMethod::Radial360;
  screen.countdownRing = &ringImage;
  GameObject& number = filling("Seconds", timer);
  screen.countdownText =
      &write(number, std::to_string(static_cast<int>(std::ceil(screen.total))), 40, Color(1, 1, 1, 1));

  // Has the same anchor, size and offset as the timer, so the cross appears exactly where the
  // countdown was.
  GameObject& close = element("Close Button", root, {1, 1}, {1, 1}, {1, 1}, {84, 84}, {-24, -24});
  paint(close, Color(0, 0, 0, 0.7f), true);
  write(filling("Cross", close), "\u2715", 44, Color(1, 1, 1, 1));
  onClick(close, root, "Close");
  // Starts hidden even when there is no countdown; Update is what reveals it.
  close.setActive(false);
  screen.closeButton = &close;
  // Without a countdown the timer is hidden from the start, so its "0" is not seen.
  if (screen.total <= 0.0) timer.setActive(false);
  return root;
}

// An object without AdvertFullScreen has no countdown to wait for and counts as closable.
bool closable(GameObject& fullScreen) {
  auto* s = fullScreen.getComponent<AdvertFullScreen>();
  return !s || s->finished();
}

GameObject& openBanner(BannerPosition position, const Color& background, int creative) {
  const Creative& cr = kCreatives[creative % creativeCount()];
  GameObject& root = rootCanvas("Banner Advert", 900);
  root.addComponent<AdvertBanner>();
  // Serves as both anchor and pivot: 0 puts the strip's lower edge on the bottom of the screen, 1
  // its upper edge on the top, so it extends inwards either way.
  const float y = position == BannerPosition::BottomCenter ? 0.0f : 1.0f;
  GameObject& strip = element("Banner", root, {0, y}, {1, y}, {0.5f, y}, {0, 120}, {0, 0});
  paint(strip, background);
  // Only this 680 by 104 area takes touches. The strip around it does not, and there is no
  // backdrop, so the game stays playable beside the banner.
  GameObject& ad = element("Creative", strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kRefWidth - 40, 104}, {0, 0});
  paint(ad, hex(cr.ground), true);
  onClick(ad, root, "Install");
  GameObject& icon = element("Icon", ad, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {84, 84}, {10, 0});
  paint(icon, hex(cr.sky));
  write(icon, cr.glyph, 56, Color(1, 1, 1, 1));
  GameObject& title = element("Title", ad, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {360, 44}, {110, 18});
  write(title, cr.title, 34, Color(1, 1, 1, 1), TextAnchor::MiddleLeft);
  GameObject& tag = element("Tagline", ad, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {400, 36}, {110, -22});
  write(tag, cr.tagline, 21, Color(1, 1, 1, 0.8f), TextAnchor::MiddleLeft);
  GameObject& play = element("Play", ad, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {150, 68}, {-14, 0});
  paint(play, hex(cr.accent));
  write(play, "PLAY", 32, hex("#212529"));
  GameObject& badge = element("Ad Badge", ad, {0, 1}, {0, 1}, {0, 1}, {40, 24}, {0, 0});
  paint(badge, hex("#fcc419"));
  write(badge, "Ad", 16, hex("#212529"));
  return root;
}

GameObject& openDebugger() {
  GameObject& root = rootCanvas("Mediation Debugger", 1100);
  auto& dbg = root.addComponent<AdvertDebugger>();
  paint(filling("Backdrop", root), hex("#f1f3f5"), true);
  GameObject& bar = element("Title Bar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0});
  paint(bar, hex("#343a40"));
  write(filling("Title", bar), "Mediation Debugger", 44, Color(1, 1, 1, 1));
  GameObject& headerBox = element("Header", root, {0, 1}, {1, 1}, {0.5f, 1}, {-48, 70}, {0, -136});
  dbg.header = &write(headerBox, "", 28, hex("#495057"), TextAnchor::MiddleLeft);
  const float rowHeight = 158.0f;
  // One row for each of the five AdvertFormat values. Rows are 142 high with gaps of 16, starting
  // at -220 and ending with row 4 at -852.
  for (int i = 0; i < 5; ++i) {
    GameObject& row = element("Row " + std::to_string(i), root, {0, 1}, {1, 1}, {0.5f, 1}, {-48, rowHeight - 16},
                              {0, -220 - i * rowHeight});
    paint(row, Color(1, 1, 1, 1));
    GameObject& marker = element("Marker", row, {0, 0}, {0, 1}, {0, 0.5f}, {12, 0}, {0, 0});
    // Markers and rows are pushed in the same pass, so one index finds both in Update. The
    // pointers refer to components inside this root's own tree.
    dbg.markers.push_back(&paint(marker, hex("#adb5bd")));
    GameObject& label = element("Text", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-56, -16}, {8, 0});
    dbg.rows.push_back(&write(label, "", 28, hex("#212529"), TextAnchor::MiddleLeft));
  }
  GameObject& close = element("Close Button", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {320, 100}, {0, 40});
  paint(close, hex("#1c7ed6"), true);
  write(filling("Label", close), "Close", 40, Color(1, 1, 1, 1));
  onClick(close, root, "Close");
  // Fills in the texts at once instead of showing empty rows until the next update. It has to come
  // after the header, rows and markers are set.
  dbg.Update();
  return root;
}

}  // namespace AdvertScreens

ENGINE_COMPONENT(AdvertFullScreen)
ENGINE_COMPONENT(AdvertBanner)
ENGINE_COMPONENT(AdvertDebugger)

}  // namespace engine
