/*
 * Turns calls on a source into voices of the audio module and keeps only their ids: one main
 * voice, replaced at each play, and a list of one-shots layered over it. The module is looked up
 * on first need and the source attaches to it once, which is what brings the frame-by-frame calls
 * to syncVoices. Volume, pitch, position and, for the main voice, looping are read afresh at each
 * start and each sync, so field changes reach sounds already playing. A voice id of 0 means no
 * main voice.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_module.h"
#include "platform/core/data.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/transform.h"

namespace engine {

void AudioSource::Register(TypeBuilder<AudioSource>& t) {
  t.property("clip", &AudioSource::clipField, &AudioSource::setClipField,
             "the sound to play: a name under audio/ (.wav or .ogg), or a path under the assets");
  t.field("volume", &AudioSource::volume, "loudness, 0..1");
  t.field("pitch", &AudioSource::pitch, "playback speed: 2 plays twice as fast, an octave up");
  t.field("loop", &AudioSource::loop, "the clip starts over at its end until stopped");
  t.field("playOnAwake", &AudioSource::playOnAwake, "play the clip each time the source is enabled");
  t.field("spatialBlend", &AudioSource::spatialBlend,
          "0: heard as is; above 0: placed at the object in the world, 0..1");
  t.method("Play", &AudioSource::play);
  t.method("Stop", &AudioSource::stop);
  t.method("Pause", &AudioSource::pause);
  t.method("UnPause", &AudioSource::unPause);
  t.method("PlayOneShot", &AudioSource::playOneShotNamed);
}

AudioSource::~AudioSource() {
  if (module_) module_->detach(*this);
}

void AudioSource::setClipField(std::string nameOrPath) { setClip(nameOrPath); }

// An empty name clears the clip. When load throws, the assignment never happens and the old clip
// stays. Voices already playing keep the clip they were started with; the new one is heard from
// the next play().
void AudioSource::setClip(const std::string& nameOrPath) {
  clip_ = nameOrPath.empty() ? nullptr : AudioClip::load(nameOrPath);
}

std::string AudioSource::clipField() const { return clip_ ? clip_->path() : std::string(); }

// A failed lookup is not remembered: with no runtime or no audio module the next call tries again.
// attach runs only when the pointer is first set, and the destructor undoes it.
AudioModule* AudioSource::audio() {
  if (!module_) {
    Runtime* rt = Runtime::currentOrNull();
    module_ = rt ? rt->module<AudioModule>() : nullptr;
    if (module_) module_->attach(*this);
  }
  return module_;
}

void AudioSource::Awake() { audio(); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::OnDestroy() { stop(); }

// Only the volume field is clamped, not the scale: volume 1.5 with scale 0.8 gives gain 0.8.
// Looping is a parameter because one-shots must end even when the source's loop field is set.
AudioVoiceSettings AudioSource::settings(float volumeScale, bool looping) const {
  AudioModule::VoiceSettings s;
  s.gain = std::clamp(volume, 0.0f, 1.0f) * volumeScale;
  s.pitch = pitch;
  s.loop = looping;
  s.spatial = spatialBlend > 0.0f;
  s.position = transform().position();
  return s;
}

void AudioSource::traceStart(const AudioClip& clip, bool oneShot) const {
  TraceEvent("sound_started").str("clip", clip.name()).str("object", gameObject().name()).flag("one_shot", oneShot);
}

void AudioSource::play() {
  AudioModule* m = audio();
  if (!m || !clip_ || !isActiveAndEnabled()) return;
  // Only the main voice is cut; one-shots sound on.
  if (main_) m->stop(main_);
  main_ = m->start(clip_, settings(1.0f, loop));
  traceStart(*clip_, false);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  AudioModule* m = audio();
  if (!m || !clip || !isActiveAndEnabled()) return;
  // Ended shots are dropped here too, so many one-shots fired between two syncs do not pile up.
  forgetEnded();
  // Taken before the move below, which leaves the pointer empty; the trace still needs the clip.
  const AudioClip& played = *clip;
  shots_.push_back({m->start(std::move(clip), settings(volumeScale, false)), volumeScale});
  traceStart(played, true);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  try {
    playOneShot(AudioClip::load(clipName), volumeScale);
  } catch (const DataError& e) {
    log::error(e.what());
  }
}

void AudioSource::playOneShotNamed(std::string clipName) { playOneShot(clipName, 1.0f); }

void AudioSource::playClipAtPoint(const std::string& clipName, const Vector3& position, float volume) {
  std::shared_ptr<const AudioClip> clip;
  try {
    clip = AudioClip::load(clipName);
  } catch (const DataError& e) {
    log::error(e.what());
    return;
  }
  GameObject& g = createGameObject("One shot audio");
  g.transform().setPosition(position);
  auto& source = g.addComponent<AudioSource>();
  const float length = clip->length();
  // Set after addComponent, so an OnEnable run while adding finds no clip and plays nothing. The
  // volume and blend are in place before play(), which reads them. The length had to be read
  // before this move.
  source.setClip(std::move(clip));
  source.volume = volume;
  source.spatialBlend = 1.0f;
  source.play();
  destroy(g, length);
}

void AudioSource::pause() {
  if (!module_) return;
  module_->setPaused(main_, true);
  for (const Shot& s : shots_) module_->setPaused(s.voice, true);
}

void AudioSource::unPause() {
  if (!module_) return;
  module_->setPaused(main_, false);
  for (const Shot& s : shots_) module_->setPaused(s.voice, false);
}

void AudioSource::stop() {
  if (!module_) return;
  module_->stop(main_);
  main_ = 0;
  for (const Shot& s : shots_) module_->stop(s.voice);
  shots_.clear();
}

bool AudioSource::isPlaying() const {
  if (!module_) return false;
  // A paused voice is still alive, so both tests are needed.
  auto sounding = [&](AudioModule::VoiceId v) { return module_->alive(v) && !module_->paused(v); };
  return sounding(main_) || std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return sounding(s.voice); });
}

float AudioSource::time() const { return module_ ? static_cast<float>(module_->position(main_)) : 0.0f; }

void AudioSource::setTime(float seconds) {
  if (module_) module_->setPosition(main_, seconds);
}

// Needs module_ to be set; the callers check it first. Paused shots count as alive and stay, so
// unPause can resume them.
void AudioSource::forgetEnded() {
  std::erase_if(shots_, [&](const Shot& s) { return !module_->alive(s.voice); });
}

void AudioSource::syncVoices() {
  if (!module_) return;
  forgetEnded();
  // main_ keeps its id after the clip runs out, hence the test; the shots were filtered just
  // above.
  if (module_->alive(main_)) module_->apply(main_, settings(1.0f, loop));
  for (const Shot& s : shots_) module_->apply(s.voice, settings(s.volumeScale, false));
}

ENGINE_COMPONENT(AudioSource)

}  // namespace engine
