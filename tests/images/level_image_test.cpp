// Every designed level drawn as a player sees it, at its start and at its win, played in this
// process from a launch with its solution script and the game's own settings: the doll and the
// hazard show inside the safe frame, the frame is neither black nor empty, and the win brings up
// the praise and the celebration with the shipped tuning. The doll and the hazard are found by
// drawing the same moment again with the doll in magenta and the hazard (the objects on the
// hazard layer) in cyan. Only the frames looked at are drawn: the rest play at simulation speed.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/framing_check.h"
#include "app/session.h"
#include "flow/game_manager.h"
#include "image_support.h"
#include "platform/core/settings.h"
#include "platform/input/input_script.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/firebasecall.h"

namespace {

namespace fs = std::filesystem;
using imagetest::Shot;

const fs::path kSolutions = fs::path(SEAMS_TEST_ASSETS) / ".." / "playthrough";

std::vector<int> designedLevels() {
  std::vector<int> out;
  for (const auto& e : fs::directory_iterator(kSolutions)) {
    const std::string name = e.path().stem().string();
    if (name.rfind("level", 0) == 0) out.push_back(std::stoi(name.substr(5)));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The solution script, written for a 540 x 960 window, for the test's window.
engine::InputScript scaledScript(int level) {
  std::ifstream in(kSolutions / ("level" + std::to_string(level) + ".jsonl"));
  const float s = static_cast<float>(imagetest::kWidth) / 540.0f;
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    nlohmann::json j = nlohmann::json::parse(line);
    auto scale = [s](nlohmann::json& p) {
      for (auto& v : p) v = v.get<float>() * s;
    };
    for (const char* k : {"tap", "down", "move", "up"}) {
      if (j.contains(k)) scale(j[k]);
    }
    if (j.contains("drag")) {
      scale(j["drag"]["from"]);
      scale(j["drag"]["to"]);
    }
    text += j.dump() + "\n";
  }
  return engine::InputScript::parse(text, "level" + std::to_string(level) + ".jsonl");
}

struct Box {
  int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1, pixels = 0;
  void add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
    ++pixels;
  }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.pixels << " px in x " << b.left << ".." << b.right << ", y " << b.bottom << ".." << b.top;
}

// Lit magenta and lit cyan keep their hue in light and shade.
bool magenta(const imagetest::Pixel& p) { return p.r > p.g + 70 && p.b > p.g + 70 && std::abs(p.r - p.b) < 60; }
bool cyan(const imagetest::Pixel& p) { return p.g > p.r + 70 && p.b > p.r + 70 && std::abs(p.g - p.b) < 60; }

bool onHazardLayer(engine::GameObject& g) {
  for (engine::Transform* t = &g.transform(); t; t = t->parent()) {
    if (t->gameObject().layer() == seams::kHazardLayer) return true;
  }
  return false;
}

class LevelImage : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    store_ = engine::Store::inMemory();
    store_->setInt("CurrentLevel", GetParam());
    engine::Store::setCurrent(store_.get());
    // The game's own settings, which read the shipped tuning (celebration and praise on).
    engine::Settings::load((fs::path(SEAMS_TEST_ASSETS) / ".." / ".." / "config" / "default.json").string());
    imagetest::window();
    rt_ = seams::startHeadlessGame(seams::AppOptions{}, 1);
    script_ = std::make_unique<engine::InputScript>(scaledScript(GetParam()));
    rt_->setInputFeeder([this](engine::InputState& in, double now) { script_->feed(in, now); });
    engine::Rendering::setDrawing(false);
  }
  void TearDown() override {
    engine::Rendering::setDrawing(true);
    rt_.reset();
    engine::Store::setCurrent(nullptr);
    engine::Settings::reset();
    // The tuning is class-wide: the next test starts from the class defaults.
    firebasecall::isCelebration = false;
    firebasecall::textOnly = false;
    firebasecall::soundOnly = false;
    firebasecall::showRateUsNum = 0;
    firebasecall::adTimer = 0;
    firebasecall::showBonusLevelNum = 0;
  }

  std::string scene() const { return "level" + std::to_string(GetParam()); }
  Shot frame(const std::string& name) {
    engine::Rendering::setDrawing(true);
    rt_->frame();
    engine::Rendering::setDrawing(false);
    Shot s(imagetest::window().readPixels(), imagetest::kWidth, imagetest::kHeight);
    s.save(scene() + "_" + name);
    return s;
  }

  // The same moment drawn again (time held still) with the doll magenta and the hazard cyan;
  // then everything is put back.
  std::pair<Box, Box> dollAndHazard(const Shot& plain, const std::string& name) {
    std::vector<std::pair<engine::Material*, engine::Color>> saved;
    for (auto* r : engine::findObjectsOfType<engine::Renderer>()) {
      engine::GameObject& g = r->gameObject();
      if (!g.scene() || g.scene()->name() != scene()) continue;
      const bool doll = dynamic_cast<engine::SkinnedMeshRenderer*>(r) != nullptr;
      if (!doll && !onHazardLayer(g)) continue;
      for (auto& m : r->materials()) {
        saved.emplace_back(m.get(), m->color);
        m->color = doll ? engine::Color(1, 0, 1, 1) : engine::Color(0, 1, 1, 1);
      }
    }
    const float timeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0.0f);
    const Shot marked = frame(name + "_marked");
    engine::Time::setTimeScale(timeScale);
    for (auto& [m, c] : saved) m->color = c;
    Box doll, hazard;
    for (int y = 0; y < marked.height(); ++y) {
      for (int x = 0; x < marked.width(); ++x) {
        const imagetest::Pixel p = marked.at(x, y), was = plain.at(x, y);
        // What the markers changed: the interface and the banner over the scene stay as they were.
        if (std::abs(p.r - was.r) + std::abs(p.g - was.g) + std::abs(p.b - was.b) < 40) continue;
        if (magenta(p)) doll.add(x, y);
        if (cyan(p)) hazard.add(x, y);
      }
    }
    return {doll, hazard};
  }

  // Inside the screen's sides, above the bottom tenth and the banner, below the level label.
  void expectFramed(const Box& b, const char* what, const char* moment) {
    const int w = imagetest::kWidth, h = imagetest::kHeight;
    int labelBottom = h;
    if (GameManager::instance && GameManager::instance->LevelText) {
      engine::GameObject& label = GameManager::instance->LevelText->gameObject();
      labelBottom = static_cast<int>(label.getComponent<engine::RectTransform>()->screenRect().y);
    }
    // In the jaws of a machine the doll may show little, but it shows.
    EXPECT_GT(b.pixels, w * h / 1000) << what << " is hardly seen " << moment;
    EXPECT_GE(b.left, 0) << what << " " << moment << ": " << b;
    EXPECT_LT(b.right, w) << what << " " << moment << ": " << b;
    EXPECT_GE(b.bottom, h / 10) << what << " in the bottom tenth " << moment << ": " << b;
    EXPECT_LE(b.top, labelBottom) << what << " under the level label " << moment << ": " << b;
  }

  // Neither black nor one flat colour.
  static void expectDrawn(const Shot& s, const char* moment) {
    int dark = 0;
    std::set<int> colours;
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) {
        const imagetest::Pixel p = s.at(x, y);
        dark += p.r < 16 && p.g < 16 && p.b < 16;
        colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
      }
    }
    EXPECT_LT(dark, s.width() * s.height() / 5) << "a black frame " << moment;
    EXPECT_GT(colours.size(), 40u) << "an empty frame " << moment;
  }

  bool levelUp() const { return seams::sceneLoaded(*rt_, scene()); }
  bool won() const { return GameManager::instance && GameManager::instance->isWin; }

  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<engine::Runtime> rt_;
  std::unique_ptr<engine::InputScript> script_;
};

TEST_P(LevelImage, TheDollAndTheHazardShowInFrameAtTheStartAndAtTheWinWithThePraiseAndTheCelebration) {
  while (!levelUp() && rt_->clock().unscaledTime < 30.0) rt_->frame();
  ASSERT_TRUE(levelUp()) << "the level did not come up from a launch";
  for (int i = 0; i < 30; ++i) rt_->frame();  // the loading cover is gone, the hint bobs
  const Shot start = frame("start");
  expectDrawn(start, "at the start");
  const auto [dollAtStart, hazardAtStart] = dollAndHazard(start, "start");
  expectFramed(dollAtStart, "the doll", "at the start");
  expectFramed(hazardAtStart, "the hazard", "at the start");

  const double playing = rt_->clock().time;
  while (levelUp() && !won() && rt_->clock().time - playing < 20.0) rt_->frame();
  ASSERT_TRUE(won()) << "the solution did not win the level";
  ASSERT_TRUE(levelUp());
  const Shot win = frame("win");
  expectDrawn(win, "at the win");
  const auto [dollAtWin, hazardAtWin] = dollAndHazard(win, "win");
  expectFramed(dollAtWin, "the doll", "at the win");
  expectFramed(hazardAtWin, "the hazard", "at the win");

  // The praise fades in and the celebration bursts out in the first half second.
  for (int i = 0; i < 24; ++i) rt_->frame();
  ASSERT_TRUE(levelUp());
  const Shot cheer = frame("praise");
  const GameManager& gm = *GameManager::instance;
  ASSERT_LT(static_cast<size_t>(gm.variantNum), gm.ExcellentVariations.size());
  engine::GameObject& praise = *gm.ExcellentVariations[static_cast<size_t>(gm.variantNum)];
  const auto* text = praise.getComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->enabled()) << "the praise shows";
  const engine::Rect r = praise.getComponent<engine::RectTransform>()->screenRect();
  const auto colour = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
  int praised = 0;
  for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(cheer.height(), static_cast<int>(r.y + r.height));
       ++y) {
    for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(cheer.width(), static_cast<int>(r.x + r.width));
         ++x) {
      praised += cheer.at(x, y).near(colour(text->color.r), colour(text->color.g), colour(text->color.b), 40);
    }
  }
  EXPECT_GT(praised, 30) << "the praise's letters are drawn";
  ASSERT_TRUE(gm.celebrationParticles);
  EXPECT_TRUE(gm.celebrationParticles->activeInHierarchy()) << "the celebration shows";
  const auto* confetti = gm.celebrationParticles->getComponent<engine::ParticleSystem>();
  ASSERT_NE(confetti, nullptr);
  EXPECT_GT(confetti->particleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelImage, testing::ValuesIn(designedLevels()),
                         [](const testing::TestParamInfo<int>& p) { return "level" + std::to_string(p.param); });

}  // namespace
