// The settings window's switches, the pick sound's one-shot guard and the camera shake.
#include "character/camera_shake.h"
#include "flow/settings.h"
#include "flow/sound_manager.h"
#include "flow_support.h"
#include "platform/audio/audio_listener.h"
#include "platform/input/input_script.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet.h"

using namespace flow_test;
using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;

namespace {

// Runs the settings window, the pick sound and the camera shake inside a whole Game and checks
// what they store, show and play. Stored choices go in before gameplay(1), so they are already
// there when the tests look up the Settings object it brings. From then on the tests call the
// public methods or run frames, and read back preferences, labels, bars, volume, time scale and
// logged events. Preferences, listener volume, time scale and GameManager::CameraShake are reached
// through statics, so a Game has to exist before they are used.
struct Stored {
  const char* name;
  int sound, haptic;  // -1: absent
  const char* soundText;
  const char* vibrationText;
  // Also decides the expected sound bar: the OFF bar is active exactly when this is 0.
  float volume;
  // The vibration value left after creation. A missing key becomes 1, while a stored 5 stays 5 and
  // is not tidied to 1.
  int hapticAfter;
};

class SettingsCreation : public testing::TestWithParam<Stored> {};

TEST_P(SettingsCreation, AppliesTheStoredChoices) {
  const Stored& c = GetParam();
  Game g;
  // The volume is static and could be left over from an earlier test. Starting at full means the 0
  // in BothOff can only come from the stored choice.
  engine::AudioListener::setVolume(1.0f);
  // A value of -1 writes nothing, so the key really is absent and HasKey can tell later whether
  // creation added it.
  if (c.sound >= 0) SetInt("isSoundEnabled", c.sound);
  if (c.haptic >= 0) SetInt("isHapticEnabled", c.haptic);
  g.gameplay(1);
  ::Settings& s = *engine::findObjectOfType<::Settings>();
  EXPECT_EQ(s.soundText->text(), c.soundText);
  EXPECT_EQ(s.vibrationsText->text(), c.vibrationText);
  EXPECT_EQ(s.offSoundBar->activeSelf(), c.volume == 0.0f);
  // The std::string is needed: comparing two const char* would compare addresses, not the text.
  EXPECT_EQ(s.offVibrationsBar->activeSelf(), std::string(c.vibrationText) == "Vibration: OFF");
  EXPECT_EQ(engine::AudioListener::volume(), c.volume);
  EXPECT_EQ(GetInt("isHapticEnabled"), c.hapticAfter);
  EXPECT_EQ(HasKey("isSoundEnabled"), c.sound >= 0) << "only the vibration key is written when missing";
}

// OddValuesAreOn stores 2 and 5: both read as on, and the volume is 1, not 2, so the stored number
// is a switch and not a level.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsCreation,
                         testing::Values(Stored{"FirstLaunch", -1, -1, "Sound: ON", "Vibration: ON", 1.0f, 1},
                                         Stored{"BothOff", 0, 0, "Sound: OFF", "Vibration: OFF", 0.0f, 0},
                                         Stored{"OddValuesAreOn", 2, 5, "Sound: ON", "Vibration: ON", 1.0f, 5}),
                         [](const testing::TestParamInfo<Stored>& p) { return p.param.name; });

TEST(Settings, TogglesFlipTheStoredChoiceTheLabelAndTheVolume) {
  Game g;
  // Starting from 2 shows that the toggle tests for 0 rather than doing arithmetic: 2 goes to 0,
  // and the next flip gives 1, not the old 2.
  SetInt("isSoundEnabled", 2);
  g.gameplay(1);
  ::Settings& s = *engine::findObjectOfType<::Settings>();
  s.SoundONOFF();
  EXPECT_EQ(GetInt("isSoundEnabled"), 0) << "any value but 0 counts as on";
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(s.soundText->text(), "Sound: OFF");
  EXPECT_TRUE(s.offSoundBar->activeSelf());
  s.SoundONOFF();
  EXPECT_EQ(GetInt("isSoundEnabled"), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(s.soundText->text(), "Sound: ON");
  EXPECT_FALSE(s.offSoundBar->activeSelf());

  // No vibration choice was stored here, so this flips the 1 that creation wrote for the missing
  // key.
  s.VibrationONOFF();
  EXPECT_EQ(GetInt("isHapticEnabled"), 0);
  EXPECT_EQ(s.vibrationsText->text(), "Vibration: OFF");
  EXPECT_TRUE(s.offVibrationsBar->activeSelf());
  EXPECT_TRUE(g.events("haptic_pulse").empty()) << "no pulse as feedback";
  s.VibrationONOFF();
  EXPECT_EQ(GetInt("isHapticEnabled"), 1);
  EXPECT_EQ(s.vibrationsText->text(), "Vibration: ON");
}

TEST(Settings, TheWindowPausesTheGameWhileOpenAndAWinGivesAPulseOnlyWhenExactlyOne) {
  Game g;
  GameManager& gm = g.gameplay(1);
  g.frames(2);
  ::Settings& s = *engine::findObjectOfType<::Settings>();
  // One method both opens and closes: the first call shows the window and stops time at 0, the
  // second hides it and puts the time scale back to 1.
  s.OpenCloseSettingsPanel();
  EXPECT_TRUE(gm.settingsWindow->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  s.OpenCloseSettingsPanel();
  EXPECT_FALSE(gm.settingsWindow->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The settings window shows 5 as on, but the pulse of a win asks for exactly 1, so none may
  // come.
  SetInt("isHapticEnabled", 5);
  gm.Win();
  EXPECT_TRUE(g.events("haptic_pulse").empty());
}

TEST(SoundManager, ThePickSoundPlaysOncePerGrab) {
  Game g;
  g.gameplay(1);
  g.frames(2);
  SoundManager& sound = *SoundManager::instance;
  auto picks = [&] {
    int n = 0;
    // Each comparison adds 0 or 1, so other sounds started by the level are not counted.
    for (const Json& e : g.events("sound_started")) n += e["clip"] == "pick";
    return n;
  };
  // The first call raises the isOnce guard and the next two find it up, so three touches give one
  // sound.
  for (int touch = 0; touch < 3; ++touch) sound.PickRagdollSound();
  EXPECT_EQ(picks(), 1);
  sound.isOnce = false;  // released
  sound.PickRagdollSound();
  EXPECT_EQ(picks(), 2);
}

TEST(SoundManager, ThePickSoundPlaysWhenAPartIsPulledNotOnEveryTouch) {
  Game g;
  g.gameplay(1);
  g.frames(30);
  auto picks = [&] {
    int n = 0;
    for (const Json& e : g.events("sound_started")) n += e["clip"] == "pick";
    return n;
  };
  // The script works in screen coordinates, so the position of the puppet's first muscle is
  // projected first.
  engine::Vector3 hips;
  engine::Screen::worldToScreenPoint(engine::findObjectOfType<engine::Puppet>()->muscles[0].body->position(), hips);
  // Thirty frames have already run, so script times are offsets from the present clock and not
  // from zero.
  const double t = engine::Time::unscaledTime();
  auto at = [&](double dt) { return std::to_string(t + dt); };
  const std::string doll = std::to_string(hips.x) + ", " + std::to_string(hips.y);
  const std::string away = std::to_string(hips.x + 250) + ", " + std::to_string(hips.y);
  const std::string lifted = std::to_string(hips.x) + ", " + std::to_string(hips.y + 60);
  engine::InputScript script = engine::InputScript::parse(
      R"({"t": )" + at(0.1) + R"(, "tap": [)" + away + "]}\n" +  // beside the doll: nothing to grab
          R"({"t": )" + at(0.5) + R"(, "drag": {"from": [)" + doll + "], \"to\": [" + lifted +
          R"(], "duration": 0.3, "hold": 0.2}})",
      "touches.jsonl");
  // The feeder holds the script by reference, so the script has to live as long as frames are run
  // with it.
  g.rt.setInputFeeder([&](engine::InputState& in, double now) { script.feed(in, now); });
  // At 60 frames a second this reaches t + 0.33: past the tap at 0.1, before the drag at 0.5. The
  // 40 frames after it reach t + 1.0, where the drag and its hold end.
  g.frames(20);
  EXPECT_EQ(picks(), 0) << "a touch that pulls nothing is silent";
  g.frames(40);
  EXPECT_EQ(picks(), 1);
}

// Member order matters: the Game comes first because the camera object is created in its engine,
// and the shaker is then added to that camera. The rest position is set last, before any frame
// runs.
struct Shaker {
  Game g;
  engine::GameObject& camera = engine::createGameObject("Camera Holder");
  cameraShake& shake = camera.addComponent<cameraShake>();
  Shaker() { camera.transform().setLocalPosition({1, 2, 3}); }
  engine::Vector3 at() const { return camera.transform().localPosition(); }
};

TEST(CameraShake, RegistersShakesOnceAtStartAndComesBackExactlyThenSleeps) {
  Shaker s;
  // Checked before the first frame, so adding the component is enough to register it.
  EXPECT_EQ(GameManager::CameraShake.get(), &s.shake);
  s.g.frames(3);
  EXPECT_NE(s.at(), engine::Vector3(1, 2, 3));
  // The offset may not exceed shakeIntensity; the small addition only allows for float rounding.
  EXPECT_LE(glm::length(s.at() - engine::Vector3(1, 2, 3)), s.shake.shakeIntensity + 1e-5f);
  s.g.frames(40);
  // Exact equality, not a near match: the end of a shake must put the rest position back instead
  // of leaving the last offset.
  EXPECT_EQ(s.at(), engine::Vector3(1, 2, 3));
  EXPECT_FALSE(s.shake.enabled());

  // Switched off, a new shake waits until someone enables the shaker again.
  s.shake.StartShake();
  s.g.frames(5);
  EXPECT_EQ(s.at(), engine::Vector3(1, 2, 3));
  s.shake.setEnabled(true);
  s.g.frames(5);
  EXPECT_NE(s.at(), engine::Vector3(1, 2, 3));
}

TEST(CameraShake, ARestartDuringAShakeKeepsTheRestPositionSoTheCameraNeverDrifts) {
  Shaker s;
  s.g.frames(10);
  for (int again = 0; again < 3; ++again) {
    // Ten frames in, the camera is away from rest. If a restart took the current place as its rest
    // position, three restarts would add up to a drift.
    s.shake.StartShake();
    s.g.frames(10);
  }
  EXPECT_EQ(s.shake.originalPosition, engine::Vector3(1, 2, 3));
  s.g.frames(40);
  EXPECT_EQ(s.at(), engine::Vector3(1, 2, 3));
}

TEST(CameraShake, AWinShakesTheCameraAgain) {
  Game g;
  GameManager& gm = g.gameplay(1);
  g.frames(2);
  engine::GameObject& camera = engine::createGameObject("Camera Holder");
  cameraShake& shake = camera.addComponent<cameraShake>();
  // The shake that begins with the component has to run out first, or the shaker would still be
  // enabled and the check after Win() would prove nothing.
  g.frames(60);
  ASSERT_FALSE(shake.enabled());
  gm.Win();
  EXPECT_TRUE(shake.enabled());
  // No frame has run since Win(), so the full duration is still left.
  EXPECT_FLOAT_EQ(shake.shakeTime, shake.shakeDuration);
}

}  // namespace
