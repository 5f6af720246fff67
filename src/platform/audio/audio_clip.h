#pragma once
// AudioClip: a decoded sound (WAV or OGG), 16-bit samples kept in memory. Clips named by
// asset are loaded once per path and shared, so every source that plays "pop" shares one copy
// and one device buffer. Sources and voices hold their clip; once nothing does, the clip can
// be let go (releaseUnused, after a scene unload) and is read again when next asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // The clip at an asset path ("audio/pop.wav") or by bare name ("pop": audio/pop.wav, then
  // audio/pop.ogg), from the current runtime's asset directory. Throws DataError naming the
  // file when it is missing or cannot be decoded.
  static std::shared_ptr<const AudioClip> load(const std::string& nameOrPath);
  // Decodes a sound file without keeping it (tools and tests read recordings with it).
  static std::unique_ptr<AudioClip> read(const std::string& filePath);
  // Lets go of the loaded clips that nothing else holds; `released` is told of each one before
  // it goes (the audio devices drop its buffer). Returns how many went.
  static int releaseUnused(const std::function<void(const AudioClip&)>& released = {});
  // How many loaded clips are kept, and their samples' bytes.
  static int loadedCount();
  static std::size_t loadedBytes();

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }
  int samples() const { return samples_; }  // per channel
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Interleaved samples, `samples() * channels()` of them.
  const std::vector<std::int16_t>& data() const { return data_; }
  // Unique per decoded clip, so device buffers can be keyed by it.
  std::uint64_t serial() const { return serial_; }

 private:
  AudioClip() = default;
  std::string name_, path_;
  int samples_ = 0, channels_ = 0, frequency_ = 0;
  std::vector<std::int16_t> data_;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
