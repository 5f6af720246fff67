/*
 * Keeps enabled listeners in enabling order, the last being active: enable A then B and B is heard
 * from; disable B and A takes over.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
float listenerVolume = 1.0f;

std::vector<const AudioListener*>& enabledListeners() {
  static std::vector<const AudioListener*> listeners;
  return listeners;
}
}  // namespace

void AudioListener::setVolume(float volume) { listenerVolume = std::clamp(volume, 0.0f, 1.0f); }
float AudioListener::volume() { return listenerVolume; }

const AudioListener* AudioListener::active() {
  return enabledListeners().empty() ? nullptr : enabledListeners().back();
}

// Prevents a dangling pointer if OnDisable did not run first; otherwise it finds nothing to erase.
AudioListener::~AudioListener() { std::erase(enabledListeners(), this); }

void AudioListener::OnEnable() { enabledListeners().push_back(this); }
void AudioListener::OnDisable() { std::erase(enabledListeners(), this); }

ENGINE_COMPONENT(AudioListener)

}  // namespace engine
