/*
 * Flips the sound and vibration choices through GameManager and mirrors each one in the window's
 * markers and labels. Awake applies choices stored as off, and the two toggles write the opposite
 * of the current value. showSound and showVibration never store anything, so a caller has to set
 * the choice itself. The panel control also drives the global time scale.
 */
#include "flow/settings.h"

#include "core/prefs_keys.h"
#include "flow/game_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/storage/player_prefs.h"
#include "services/ads_manager.h"

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;

void Settings::Awake() {
  // Only a stored 0 needs work, since the window already looks switched on. HasKey keeps a missing
  // entry from being taken for a choice of off.
  if (HasKey(keys::isSoundEnabled) && GetInt(keys::isSoundEnabled) == 0) {
    GameManager::setIsSoundEnabled(0);
    showSound(false);
  }
  if (HasKey(keys::isHapticEnabled) && GetInt(keys::isHapticEnabled) == 0) {
    GameManager::setIsHapticEnabled(0);
    showVibration(false);
  }
  // Gives haptics an explicit 1 on a first run; a missing sound entry is left missing.
  if (!HasKey(keys::isHapticEnabled)) GameManager::setIsHapticEnabled(1);
}

void Settings::SoundONOFF() {
  // This is the new state, not the current one: 0 becomes 1, and any other value becomes 0.
  const bool on = GameManager::isSoundEnabled() == 0;
  GameManager::setIsSoundEnabled(on ? 1 : 0);
  showSound(on);
}

void Settings::VibrationONOFF() {
  const bool on = GameManager::isHapticEnabled() == 0;
  GameManager::setIsHapticEnabled(on ? 1 : 0);
  showVibration(on);
}

void Settings::OpenCloseSettingsPanel() {
  if (!GameManager::instance || !GameManager::instance->settingsWindow) return;
  engine::GameObject& window = *GameManager::instance->settingsWindow;
  // activeInHierarchy also counts a window under an inactive parent as closed.
  const bool wasOpen = window.activeInHierarchy();
  window.setActive(!wasOpen);
  // Closing sets the scale to 1 instead of restoring the earlier value, so slow motion ends when
  // the window closes.
  engine::Time::setTimeScale(wasOpen ? 1.0f : 0.0f);
}

void Settings::ShowConcent() {
  if (AdsManager::Insatance) AdsManager::Insatance->ShowMediationDebugger();
}

// Sound is muted through the listener's volume, so no source has to be stopped. The marker and the
// label are each optional.
void Settings::showSound(bool on) {
  engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
  if (offSoundBar) offSoundBar->setActive(!on);
  if (soundText) soundText->setText(on ? "Sound: ON" : "Sound: OFF");
}

void Settings::showVibration(bool on) {
  if (offVibrationsBar) offVibrationsBar->setActive(!on);
  if (vibrationsText) vibrationsText->setText(on ? "Vibration: ON" : "Vibration: OFF");
}

void Settings::Register(engine::TypeBuilder<Settings>& t) {
  t.field("offSoundBar", &Settings::offSoundBar, "marker shown while sound is off");
  t.field("offVibrationsBar", &Settings::offVibrationsBar, "marker shown while vibration is off");
  t.field("soundText", &Settings::soundText, "shows \"Sound: ON\" or \"Sound: OFF\"");
  t.field("vibrationsText", &Settings::vibrationsText, "shows \"Vibration: ON\" or \"Vibration: OFF\"");
  t.method("SoundONOFF", &Settings::SoundONOFF);
  t.method("VibrationONOFF", &Settings::VibrationONOFF);
  t.method("OpenCloseSettingsPanel", &Settings::OpenCloseSettingsPanel);
  t.method("ShowConcent", &Settings::ShowConcent);
}

ENGINE_COMPONENT(Settings)
