#include "platform/audio/audio_module.h"

#include <AL/al.h>
#include <AL/alc.h>
#if !defined(__EMSCRIPTEN__)
#include <AL/alext.h>
#endif
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/shared_library.h"
#include "platform/core/transform.h"

namespace engine {

namespace {

// OpenAL is opened with the first device: a headless run, which plays nothing, never maps it
// nor the sound servers' libraries it brings. In the browser it is part of the page.
// clang-format off
#define SEAMS_AL_FUNCTIONS(X) \
  X(alBufferData) \
  X(alDeleteBuffers) \
  X(alDeleteSources) \
  X(alGenBuffers) \
  X(alGenSources) \
  X(alGetError) \
  X(alGetSourcei) \
  X(alListener3f) \
  X(alListenerf) \
  X(alListenerfv) \
  X(alSource3f) \
  X(alSourcePause) \
  X(alSourcePlay) \
  X(alSourceStop) \
  X(alSourcef) \
  X(alSourcei) \
  X(alcCloseDevice) \
  X(alcCreateContext) \
  X(alcDestroyContext) \
  X(alcGetProcAddress) \
  X(alcIsExtensionPresent) \
  X(alcMakeContextCurrent) \
  X(alcOpenDevice)
// clang-format on

struct OpenAl {
#define SEAMS_AL_POINTER(name) decltype(&::name) name = nullptr;
  SEAMS_AL_FUNCTIONS(SEAMS_AL_POINTER)
#undef SEAMS_AL_POINTER
};

// Null, having said why in the log, when the library cannot be opened.
const OpenAl* openAl() {
  static const OpenAl* const opened = []() -> const OpenAl* {
    static OpenAl api;
#if defined(__EMSCRIPTEN__)
#define SEAMS_AL_LINKED(name) api.name = &::name;
    SEAMS_AL_FUNCTIONS(SEAMS_AL_LINKED)
#undef SEAMS_AL_LINKED
#else
    constexpr const char* kLibrary = "libopenal.so.1";
    std::string why;
    void* library = openSharedLibrary(kLibrary, why);
    if (!library) {
      log::warning("cannot open OpenAL: " + why);
      return nullptr;
    }
#define SEAMS_AL_SYMBOL(name)                                                   \
  api.name = reinterpret_cast<decltype(&::name)>(sharedSymbol(library, #name)); \
  if (!api.name) {                                                              \
    log::warning(std::string("OpenAL (") + kLibrary + ") has no " #name);       \
    return nullptr;                                                             \
  }
    SEAMS_AL_FUNCTIONS(SEAMS_AL_SYMBOL)
#undef SEAMS_AL_SYMBOL
#endif
    return &api;
  }();
  return opened;
}

// Every call below but the openings comes with a device, so after openAl() succeeded.
const OpenAl& al() { return *openAl(); }

std::string& outputPath() {
  static std::string path;
  return path;
}

bool& failedRecording() {
  static bool failed = false;
  return failed;
}

bool endsWith(const std::string& path, const char* suffix) {
  const std::string_view s(suffix);
  if (path.size() <= s.size()) return false;
  return std::equal(s.begin(), s.end(), path.end() - static_cast<long>(s.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

void recordingFailedBecause(const std::string& message) {
  log::error(message);
  failedRecording() = true;
}

#if defined(__EMSCRIPTEN__)
// The browser's OpenAL has no loopback device: recordings are made on the desktop.
using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#else
using RenderSamples = LPALCRENDERSAMPLESSOFT;
#endif

// One opened device with its context and the buffers of the clips played on it. Each kind is
// opened at most once per process and kept: opening a sound card is slow and runtimes are
// created often (every test makes one).
struct Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool tried = false;
  RenderSamples renderSamples = nullptr;
  std::map<std::uint64_t, ALuint> buffers;

  ~Device() {
    if (!context) return;
    al().alcMakeContextCurrent(context);
    for (auto& [serial, buffer] : buffers) al().alDeleteBuffers(1, &buffer);
    al().alcMakeContextCurrent(nullptr);
    al().alcDestroyContext(context);
    al().alcCloseDevice(device);
  }

  void bind() const { al().alcMakeContextCurrent(context); }

  ALuint buffer(const AudioClip& clip) {
    auto it = buffers.find(clip.serial());
    if (it != buffers.end()) return it->second;
    ALuint b = 0;
    al().alGenBuffers(1, &b);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    al().alBufferData(b, format, clip.data().data(), static_cast<ALsizei>(clip.data().size() * sizeof(std::int16_t)),
                      clip.frequency());
    if (al().alGetError() != AL_NO_ERROR) {
      al().alDeleteBuffers(1, &b);
      b = 0;
    }
    buffers.emplace(clip.serial(), b);
    return b;
  }

  // The clip is let go: its buffer goes with it (no source plays it by then).
  void forget(const AudioClip& clip) {
    auto it = buffers.find(clip.serial());
    if (it == buffers.end()) return;
    if (context && it->second) {
      bind();
      al().alDeleteBuffers(1, &it->second);
    }
    buffers.erase(it);
  }
};

Device& cardSlot() {
  static Device d;
  return d;
}

Device& loopbackSlot() {
  static Device d;
  return d;
}

// Opens the default device with stderr muted: on a machine with no sound card the audio
// back ends each print their own failure, and the player should read one line, ours.
ALCdevice* openQuietly() {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  ALCdevice* device = al().alcOpenDevice(nullptr);
  if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return device;
}

Device* soundCard() {
  Device& d = cardSlot();
  if (!d.tried) {
    d.tried = true;
    if (openAl()) d.device = openQuietly();
    if (d.device) d.context = al().alcCreateContext(d.device, nullptr);
    if (!d.context) {
      if (d.device) al().alcCloseDevice(d.device);
      d.device = nullptr;
      log::warning("no audio device: sound is off (every sound still runs silently)");
    }
  }
  return d.context ? &d : nullptr;
}

// The loopback device renders on request into memory: recordings get exactly the samples of
// each frame, however fast or slow the frames run.
Device* recorder() {
  Device& d = loopbackSlot();
  if (!d.tried) {
    d.tried = true;
#if defined(__EMSCRIPTEN__)
    log::warning("the browser's OpenAL offers no loopback device: cannot record sound; sound is off");
    return nullptr;
#else
    if (!openAl()) {
      log::warning("cannot record sound without OpenAL; sound is off");
      return nullptr;
    }
    auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(al().alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(al().alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (al().alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") && open && render) {
      d.device = open(nullptr);
      const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_SHORT_SOFT,
                              ALC_FREQUENCY,
                              Audio::kRecordingRate,
                              0};
      if (d.device) d.context = al().alcCreateContext(d.device, attrs);
      d.renderSamples = render;
    }
    if (!d.context) {
      if (d.device) al().alcCloseDevice(d.device);
      d.device = nullptr;
      log::warning("OpenAL offers no loopback device: cannot record sound; sound is off");
    }
#endif
  }
  return d.context ? &d : nullptr;
}

// The engine's world is left-handed (z forward); OpenAL's is right-handed.
Vector3 toAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

}  // namespace

namespace Audio {
void setOutputFile(const std::string& path) {
  outputPath() = path;
  failedRecording() = false;
}
bool recordingFormatKnown(const std::string& path) { return endsWith(path, ".wav") || endsWith(path, ".ogg"); }
bool recordingFailed() { return failedRecording(); }
const std::string& outputFile() { return outputPath(); }
bool soundOn() {
  Runtime* rt = Runtime::currentOrNull();
  AudioModule* m = rt ? rt->module<AudioModule>() : nullptr;
  return m && m->soundOn();
}
}  // namespace Audio

struct AudioModule::Impl {
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0.0;
    bool paused = false;
    ALuint source = 0;
  };

  Runtime& runtime;
  Device* device = nullptr;
  bool recording = false;
  SNDFILE* file = nullptr;
  std::map<VoiceId, Voice> voices;
  std::vector<AudioSource*> sources;
  // Voices that ran out, left to the device to finish; each holds its clip (and so its buffer).
  std::vector<std::pair<ALuint, std::shared_ptr<const AudioClip>>> draining;
  bool sceneUnloaded = false;
  VoiceId nextId = 1;
  double clockSeconds = 0.0;
  std::int64_t renderedFrames = 0;
  std::vector<std::int16_t> mix;

  explicit Impl(Runtime& rt) : runtime(rt) {}

  Voice* find(VoiceId id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }

  void openRecording(const std::string& path) {
    SF_INFO info{};
    info.samplerate = Audio::kRecordingRate;
    info.channels = 2;
    info.format = endsWith(path, ".ogg") ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) recordingFailedBecause("cannot write the sound recording " + path + ": " + sf_strerror(nullptr));
  }

  void applySettings(const Voice& v) const {
    if (!v.source) return;
    const VoiceSettings& s = v.settings;
    al().alSourcef(v.source, AL_GAIN, std::clamp(s.gain, 0.0f, 1.0f));
    al().alSourcef(v.source, AL_PITCH, std::clamp(s.pitch, 0.0f, 8.0f));
    al().alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    al().alSourcei(v.source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    const Vector3 p = s.spatial ? toAl(s.position) : Vector3(0.0f);
    al().alSource3f(v.source, AL_POSITION, p.x, p.y, p.z);
  }

  void release(Voice& v) {
    if (!v.source) return;
    al().alSourceStop(v.source);
    al().alDeleteSources(1, &v.source);
    v.source = 0;
  }

  void deleteFinished() {
    std::erase_if(draining, [](auto& entry) {
      ALuint source = entry.first;
      ALint state = AL_STOPPED;
      al().alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) return false;
      al().alDeleteSources(1, &source);
      return true;
    });
  }

  void placeListener() const {
    al().alListenerf(AL_GAIN, AudioListener::volume());
    const AudioListener* l = AudioListener::active();
    if (!l) return;
    const Transform& t = l->transform();
    const Vector3 p = toAl(t.position());
    const Vector3 f = toAl(t.rotation() * Vector3(0.0f, 0.0f, 1.0f));
    const Vector3 u = toAl(t.rotation() * Vector3(0.0f, 1.0f, 0.0f));
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    al().alListener3f(AL_POSITION, p.x, p.y, p.z);
    al().alListenerfv(AL_ORIENTATION, orientation);
  }

  void render(double seconds) {
    clockSeconds += seconds;
    const std::int64_t target = std::llround(clockSeconds * Audio::kRecordingRate);
    std::int64_t frames = target - renderedFrames;
    constexpr std::int64_t kChunk = 4096;
    while (frames > 0) {
      const std::int64_t n = std::min(frames, kChunk);
      mix.resize(static_cast<size_t>(n) * 2);
      device->renderSamples(device->device, mix.data(), static_cast<ALCsizei>(n));
      if (file && sf_writef_short(file, mix.data(), n) != n) {
        // A full disk: what is written so far stays readable, the rest is lost, and the run says so.
        recordingFailedBecause("cannot write the sound recording " + Audio::outputFile() + ": " + sf_strerror(file));
        sf_close(file);
        file = nullptr;
      }
      frames -= n;
      renderedFrames += n;
    }
  }

  // Moves every voice on by `seconds` of its clip at its pitch; ends the ones that ran out.
  void advance(double seconds) {
    for (auto it = voices.begin(); it != voices.end();) {
      Voice& v = it->second;
      if (!v.paused) v.position += seconds * std::clamp(v.settings.pitch, 0.0f, 8.0f);
      const double length = v.clip->length();
      if (v.position >= length) {
        if (v.settings.loop && length > 0.0) {
          v.position = std::fmod(v.position, length);
        } else {
          // The device may still be playing the last few milliseconds: let it finish them.
          if (v.source) draining.emplace_back(v.source, std::move(v.clip));
          v.source = 0;
          it = voices.erase(it);
          continue;
        }
      }
      ++it;
    }
  }
};

AudioModule::AudioModule(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {
  const std::string& path = Audio::outputFile();
  if (!path.empty()) {
    impl_->device = recorder();
    impl_->recording = impl_->device != nullptr;
    if (impl_->recording) {
      impl_->openRecording(path);
    } else {
      failedRecording() = true;  // the recorder has said why
    }
  } else if (!runtime.options().headless) {
    impl_->device = soundCard();
  }
  if (impl_->device) {
    impl_->device->bind();
    al().alListenerf(AL_GAIN, AudioListener::volume());
  }
}

AudioModule::~AudioModule() {
  if (impl_->device) {
    impl_->device->bind();
    for (auto& [id, v] : impl_->voices) impl_->release(v);
    for (auto& [source, clip] : impl_->draining) {
      al().alSourceStop(source);
      al().alDeleteSources(1, &source);
    }
    // The mixer takes the stops in on its next render: let it, so that the next recording on
    // this device starts from silence.
    if (impl_->recording) {
      std::vector<std::int16_t> discard(2 * 1024);
      impl_->device->renderSamples(impl_->device->device, discard.data(), 1024);
    }
  }
  if (impl_->file && sf_close(impl_->file) != 0) {
    recordingFailedBecause("cannot finish the sound recording " + Audio::outputFile());
  }
}

bool AudioModule::soundOn() const { return impl_->device != nullptr; }

AudioModule::VoiceId AudioModule::start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  const VoiceId id = impl_->nextId++;
  Impl::Voice& v = impl_->voices[id];
  v.clip = std::move(clip);
  v.settings = settings;
  if (Device* d = impl_->device) {
    d->bind();
    const ALuint buffer = d->buffer(*v.clip);
    al().alGetError();
    al().alGenSources(1, &v.source);
    // Out of device voices: this one runs silently on the clock like the rest.
    if (al().alGetError() != AL_NO_ERROR) v.source = 0;
    if (v.source && buffer) {
      al().alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
      impl_->applySettings(v);
      al().alSourcePlay(v.source);
    }
  }
  return id;
}

void AudioModule::stop(VoiceId voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  if (impl_->device) impl_->device->bind();
  impl_->release(it->second);
  impl_->voices.erase(it);
}

void AudioModule::setPaused(VoiceId voice, bool paused) {
  Impl::Voice* v = impl_->find(voice);
  if (!v || v->paused == paused) return;
  v->paused = paused;
  if (!v->source) return;
  impl_->device->bind();
  if (paused) {
    al().alSourcePause(v->source);
  } else {
    al().alSourcePlay(v->source);
  }
}

void AudioModule::apply(VoiceId voice, const VoiceSettings& settings) {
  Impl::Voice* v = impl_->find(voice);
  if (!v) return;
  v->settings = settings;
  if (!v->source) return;
  impl_->device->bind();
  impl_->applySettings(*v);
}

bool AudioModule::alive(VoiceId voice) const { return impl_->voices.count(voice) != 0; }

bool AudioModule::paused(VoiceId voice) const {
  const Impl::Voice* v = impl_->find(voice);
  return v && v->paused;
}

double AudioModule::position(VoiceId voice) const {
  const Impl::Voice* v = impl_->find(voice);
  return v ? v->position : 0.0;
}

void AudioModule::setPosition(VoiceId voice, double seconds) {
  Impl::Voice* v = impl_->find(voice);
  if (!v) return;
  v->position = std::clamp(seconds, 0.0, static_cast<double>(v->clip->length()));
  if (!v->source) return;
  impl_->device->bind();
  al().alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(v->position));
}

void AudioModule::attach(AudioSource& source) { impl_->sources.push_back(&source); }

void AudioModule::detach(AudioSource& source) { std::erase(impl_->sources, &source); }

void AudioModule::endFrame() {
  for (AudioSource* s : impl_->sources) s->syncVoices();
  const double seconds = impl_->runtime.clock().unscaledDeltaTime;
  if (impl_->device) {
    impl_->device->bind();
    impl_->placeListener();
    if (impl_->recording) impl_->render(seconds);
    impl_->deleteFinished();
  }
  impl_->advance(seconds);
  // After a frame that unloaded a scene (its sources are destroyed by then), the clips only its
  // sources played are let go, with their device buffers; a later level reads them again.
  if (impl_->sceneUnloaded) {
    impl_->sceneUnloaded = false;
    releaseUnusedClips();
  }
}

void AudioModule::sceneUnloading(Scene&) { impl_->sceneUnloaded = true; }

int AudioModule::releaseUnusedClips() {
  return AudioClip::releaseUnused([](const AudioClip& clip) {
    cardSlot().forget(clip);
    loopbackSlot().forget(clip);
  });
}

void AudioModule::applicationPause(bool paused) {
  if (!impl_->device) return;
  impl_->device->bind();
  for (auto& [id, v] : impl_->voices) {
    if (!v.source || v.paused) continue;
    if (paused) {
      al().alSourcePause(v.source);
    } else {
      al().alSourcePlay(v.source);
    }
  }
}

namespace {
const bool registered = registerModule({"audio", 900, [](Runtime& rt) { return std::make_unique<AudioModule>(rt); }});
}  // namespace

}  // namespace engine
