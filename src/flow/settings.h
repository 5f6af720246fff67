#pragma once
// Settings: the settings window's sound and vibration switches, the mediation debugger button
// and the open/close control, which pauses the game while the window is open.
#include "platform/engine.h"
#include "platform/ui/text.h"

class Settings : public engine::Component {
 public:
  engine::Ref<engine::GameObject> offSoundBar;
  engine::Ref<engine::GameObject> offVibrationsBar;
  engine::Ref<engine::Text> soundText;
  engine::Ref<engine::Text> vibrationsText;

  // Applies the stored choices; the window is authored in the "on" state.
  void Awake() override;

  void SoundONOFF();
  void VibrationONOFF();
  void OpenCloseSettingsPanel();
  void ShowConcent();

  static void Register(engine::TypeBuilder<Settings>& t);

 private:
  void showSound(bool on);
  void showVibration(bool on);
};
