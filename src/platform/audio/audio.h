#pragma once
// Sound as the audio components and game code see it: the recording switch and the settings a
// source hands its voice. The module that plays voices is platform/audio/audio_module.h.
#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace engine {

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

using AudioVoiceId = std::uint32_t;  // 0 is no voice

struct AudioVoiceSettings {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool spatial = false;  // positioned in the world; otherwise heard at the listener
  Vector3 position{0.0f};
};

}  // namespace engine
