#pragma once
// The audio module: one per runtime. It owns the voices the runtime's sources play and hands
// them to the process's audio device; at the end of every frame it advances them by the
// frame's duration. With no device the voices still run on that clock, so isPlaying, time and
// loops behave the same with sound off.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/runtime.h"

namespace engine {

class AudioClip;
class AudioSource;

class AudioModule : public Module {
 public:
  using VoiceId = AudioVoiceId;
  using VoiceSettings = AudioVoiceSettings;

  explicit AudioModule(Runtime& runtime);
  ~AudioModule() override;

  VoiceId start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  void stop(VoiceId voice);
  void setPaused(VoiceId voice, bool paused);
  void apply(VoiceId voice, const VoiceSettings& settings);
  // Not finished and not stopped; a paused voice is alive.
  bool alive(VoiceId voice) const;
  bool paused(VoiceId voice) const;
  // Playback position in seconds of the clip.
  double position(VoiceId voice) const;
  void setPosition(VoiceId voice, double seconds);
  bool soundOn() const;

  // Sources push their settings (volume, pitch, position ...) to their voices every frame.
  void attach(AudioSource& source);
  void detach(AudioSource& source);

  void endFrame() override;
  void sceneUnloading(Scene& scene) override;
  void applicationPause(bool paused) override;

  // Lets go of the loaded clips no source or voice holds, and their device buffers.
  static int releaseUnusedClips();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
