#pragma once
// AudioSource: plays a clip from its object. The main clip is started with play(), which
// restarts it; playOneShot() layers another sound on top without cutting what is playing.
// A disabled source, or one on an inactive object, plays nothing; disabling stops it.
// Volume, pitch, loop and the object's position may change while it plays.
//
//   auto* audio = getComponent<engine::AudioSource>();
//   audio->playOneShot("pop", 0.8f);
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/registry.h"

namespace engine {

class AudioClip;
class AudioModule;

class AudioSource : public Component {
 public:
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed: 2 plays twice as fast, an octave up
  bool loop = false;
  bool playOnAwake = true;    // play the clip each time the source is enabled
  float spatialBlend = 0.0f;  // 0: heard as is; above 0: placed at the object in the world

  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  // By asset name ("pop") or path ("audio/pop.wav"); throws DataError naming a missing file.
  void setClip(const std::string& nameOrPath);

  void play();
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Logs an error and plays nothing when the clip cannot be loaded.
  void playOneShot(const std::string& clipName, float volumeScale = 1.0f);
  void pause();
  void unPause();
  void resume() { unPause(); }
  // Stops the main clip and every one-shot.
  void stop();
  // The main clip or a one-shot is sounding (paused ones are not).
  bool isPlaying() const;
  // Position in the main clip, in seconds of the clip.
  float time() const;
  void setTime(float seconds);

  // Plays a clip once at a point in the world from a new object "One shot audio", which is
  // destroyed when the clip ends.
  static void playClipAtPoint(const std::string& clipName, const Vector3& position, float volume = 1.0f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Pushes the current volume, pitch, loop and position to the playing voices (the audio
  // module calls it every frame).
  void syncVoices();

  static void Register(TypeBuilder<AudioSource>& t);

 private:
  std::string clipField() const;
  void setClipField(std::string nameOrPath);
  void playOneShotNamed(std::string clipName);
  AudioModule* audio();
  AudioVoiceSettings settings(float volumeScale, bool looping) const;
  void traceStart(const AudioClip& clip, bool oneShot) const;
  void forgetEnded();

  struct Shot {
    AudioVoiceId voice;
    float volumeScale;
  };
  std::shared_ptr<const AudioClip> clip_;
  AudioModule* module_ = nullptr;
  AudioVoiceId main_ = 0;
  std::vector<Shot> shots_;
};

}  // namespace engine
