/*
 * Decodes sound files into memory and shares the results through one process-wide map. load()
 * resolves a name to a path, decodes on a miss and keeps the clip, while read() decodes without
 * touching the map. The map holds one reference to each clip, so releaseUnused() can tell from the
 * count which ones nothing else uses. cache() does not lock, so its callers take the mutex first.
 */
#include "platform/audio/audio_clip.h"

#include <sndfile.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/data.h"
#include "platform/core/runtime.h"

namespace engine {

namespace {

// Atomic because read() can run without the cache lock; the first serial is 1.
std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

// Keyed by resolved path. Guarded by cacheMutex(): clips may be read off the main thread.
std::map<std::string, std::shared_ptr<const AudioClip>>& cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}

std::mutex& cacheMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string resolve(const std::string& nameOrPath) {
  const Runtime& rt = Runtime::current();
  if (nameOrPath.find('/') != std::string::npos || nameOrPath.find('.') != std::string::npos) {
    return rt.assetPath(nameOrPath);
  }
  for (const char* ext : {".wav", ".ogg"}) {
    std::string candidate = rt.assetPath("audio/" + nameOrPath + ext);
    if (std::filesystem::exists(candidate)) return candidate;
  }
  return rt.assetPath("audio/" + nameOrPath + ".wav");
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::read(const std::string& filePath) {
  if (!std::filesystem::exists(filePath)) throw DataError(filePath + ": audio clip file not found");
  SF_INFO info{};
  SNDFILE* file = sf_open(filePath.c_str(), SFM_READ, &info);
  if (!file) throw DataError(filePath + ": cannot decode the audio clip: " + sf_strerror(nullptr));
  std::unique_ptr<AudioClip> clip(new AudioClip());
  clip->path_ = filePath;
  clip->name_ = std::filesystem::path(filePath).stem().string();
  clip->channels_ = info.channels;
  clip->frequency_ = info.samplerate;
  clip->data_.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  // May yield fewer frames than the header announced, so this count sets samples_ and trims data_:
  // 1000 stereo frames leave 2000 values.
  const sf_count_t got = sf_readf_short(file, clip->data_.data(), info.frames);
  sf_close(file);
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    throw DataError(filePath + ": audio clips must be mono or stereo");
  }
  clip->samples_ = static_cast<int>(got);
  clip->data_.resize(static_cast<size_t>(got) * static_cast<size_t>(info.channels));
  clip->serial_ = nextSerial();
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& nameOrPath) {
  std::lock_guard lock(cacheMutex());
  // A clip's own path() finds it again (copies of a source carry it).
  if (auto same = cache().find(nameOrPath); same != cache().end()) return same->second;
  const std::string path = resolve(nameOrPath);
  auto it = cache().find(path);
  if (it != cache().end()) return it->second;
  // Decoded under the lock, so threads asking for one path decode it once; a throw caches nothing.
  std::shared_ptr<const AudioClip> clip = read(path);
  return cache().emplace(path, std::move(clip)).first->second;
}

int AudioClip::releaseUnused(const std::function<void(const AudioClip&)>& released) {
  std::lock_guard lock(cacheMutex());
  int count = 0;
  for (auto it = cache().begin(); it != cache().end();) {
    // A count of 1 is the map's own reference, and the lock keeps load() from handing out another.
    // `released` also runs under this lock, so it must not call load().
    if (it->second.use_count() > 1) {
      ++it;
      continue;
    }
    if (released) released(*it->second);
    it = cache().erase(it);
    ++count;
  }
  return count;
}

int AudioClip::loadedCount() {
  std::lock_guard lock(cacheMutex());
  return static_cast<int>(cache().size());
}

std::size_t AudioClip::loadedBytes() {
  std::lock_guard lock(cacheMutex());
  std::size_t bytes = 0;
  for (const auto& [path, clip] : cache()) bytes += clip->data().size() * sizeof(std::int16_t);
  return bytes;
}

}  // namespace engine
