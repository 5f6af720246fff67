#pragma once
// The audio module: one per runtime. It owns the voices the runtime's sources play and hands
// them to the process's audio device; at the end of every frame it advances them by the
// frame's duration. With no device the voices still run on that clock, so isPlaying, time and
// loops behave the same with sound off.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/runtime.h"

namespace engine {

class AudioClip;
class AudioSource;

namespace Audio {
// Records what would be heard into FILE (WAV, or Ogg Vorbis when it ends in ".ogg") instead of
// playing it: every frame renders exactly the samples of that frame's duration, so a headless
// run records as much sound as it simulates. Applies to runtimes created after the call; an
// empty path plays on the sound card again.
void setOutputFile(const std::string& path);
const std::string& outputFile();
// Whether a recording can go into `path`: it must end in ".wav" or ".ogg" (in any case).
bool recordingFormatKnown(const std::string& path);
// True once the recording asked for by the last setOutputFile could not be opened, written or
// finished; each failure is logged as an error.
bool recordingFailed();
// The sample rate of recordings.
constexpr int kRecordingRate = 44100;
// Sound reaches a device (sound card or recording) in the current runtime.
bool soundOn();
}  // namespace Audio

class AudioModule : public Module {
 public:
  using VoiceId = std::uint32_t;  // 0 is no voice

  struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool spatial = false;  // positioned in the world; otherwise heard at the listener
    Vector3 position{0.0f};
  };

  explicit AudioModule(Runtime& runtime);
  ~AudioModule() override;

  VoiceId start(const AudioClip& clip, const VoiceSettings& settings);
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
  void applicationPause(bool paused) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
