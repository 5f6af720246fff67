// Audio: clips, sources and the listener, heard through recordings of the loopback device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "test_support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The clips are mono, so this is also the number of samples per second of tone: the 1 s clip holds
// exactly 22050. Recordings run at the device's own rate, so code that measures them asks the clip
// for its frequency.
constexpr int kToneRate = 22050;

// A plain 16-bit mono WAV of a steady sine tone, so loudness and length are known exactly.
void writeTone(const fs::path& path, float seconds, float hz) {
  // The product is cut to whole samples: 1.0 s gives 22050 and 0.1 s gives 2205. The header sizes
  // and the loop below both use this count and must agree.
  const auto n = static_cast<std::uint32_t>(seconds * kToneRate);
  std::ofstream out(path, std::ios::binary);
  // These helpers write a value's bytes in host order, which matches the little-endian fields of a
  // WAV file on a little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 leading bytes: 44 header bytes less 8 is 36, plus 2 bytes
  // per sample. The 1 s tone gives 44136.
  u32(36 + n * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kToneRate);
  // Byte rate, then bytes per sample frame, then bits per sample. With one 16-bit channel a frame
  // is 2 bytes, so the byte rate is 44100.
  u32(kToneRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(n * 2);
  for (std::uint32_t i = 0; i < n; ++i) {
    // The value goes through a signed 16-bit integer first, because converting a negative double
    // straight to an unsigned type is undefined. The peak of 16000 is about half of 32767.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(16000.0 * std::sin(2.0 * M_PI * hz * i / kToneRate))));
  }
}

// Loudness of a stereo recording between two times: both channels, or channel 0 (left) or 1.
double rms(const AudioClip& clip, double from, double to, int channel = -1) {
  // Samples are interleaved left, right. Doubling after the cut to a whole frame keeps the start
  // on a left sample, which the channel test below relies on: 0.25 s at 48000 Hz is frame 12000,
  // index 24000.
  const auto a = static_cast<size_t>(from * clip.frequency()) * 2;
  // A range that runs past the end of the recording is shortened to what exists.
  const auto b = std::min(clip.data().size(), static_cast<size_t>(to * clip.frequency()) * 2);
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = a; i < b; ++i) {
    if (channel >= 0 && static_cast<int>(i % 2) != channel) continue;
    sum += double(clip.data()[i]) * clip.data()[i];
    ++n;
  }
  // An empty range counts as 0, which reads as silence. A silence check therefore means something
  // only when the recording reaches into the range.
  return n ? std::sqrt(sum / double(n)) : 0.0;
}

// Seconds from the start of a recording to the end of its last audible 10 ms.
double audibleUntil(const AudioClip& clip) {
  // The result is a multiple of this window, so it is exact to about 10 ms; a remainder shorter
  // than a window is not looked at.
  const double window = 0.01;
  double last = 0.0;
  for (double t = 0.0; t + window <= clip.length(); t += window) {
    // Later audible windows overwrite earlier ones, so a gap in the middle does not end the
    // search. The limit lies between kSilent and kAudible.
    if (rms(clip, t, t + window) > 500.0) last = t + window;
  }
  return last;
}

// A loudness between the two limits passes neither check, so a faint leak fails as silence and a
// barely heard tone fails as sound.
constexpr double kAudible = 1000.0;  // a 0.5 full-scale tone records near 8000
constexpr double kSilent = 20.0;     // the 16-bit output dithers silence by a sample or so

// Each test gets its own asset directory with two generated clips, and record() turns a short run
// into a clip that rms() can measure. The output file and the listener volume are static engine
// settings, so they outlive a test's Runtime and are put back in TearDown.
class AudioTest : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("seams_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short can leave its directory behind; old recordings or scenes in it must
    // not reach this test.
    fs::remove_all(dir);
    fs::create_directories(dir / "audio");
    // The clip name "tone" is looked up as audio/tone.wav below the asset directory, so the files
    // have to lie here.
    writeTone(dir / "audio/tone.wav", 1.0f, 440.0f);
    writeTone(dir / "audio/beep.wav", 0.1f, 880.0f);
  }
  void TearDown() override {
    Audio::setOutputFile("");
    AudioListener::setVolume(1.0f);
    fs::remove_all(dir);
  }

  RuntimeOptions options() const {
    RuntimeOptions o;
    o.assetDir = dir.string();
    return o;
  }

  // Runs `frames` frames of 1/60 s with one source (clip "tone", not yet playing) set up by
  // `setup`, recording into `file`, and returns the recording.
  std::unique_ptr<AudioClip> record(const std::function<void(AudioSource&)>& setup, int frames,
                                    const std::string& file = "out.wav") {
    // The output file is chosen before the Runtime is built, and the sound check inside the block
    // expects the device to be on by then.
    Audio::setOutputFile((dir / file).string());
    {
      // The Runtime lives only in this block. Its end closes the run, and only then is the
      // recording read back.
      Runtime rt(options());
      EXPECT_TRUE(Audio::soundOn());
      auto& source = createGameObject("speaker").addComponent<AudioSource>();
      source.setClip("tone");
      // The setup may run frames itself through Runtime::current() to act in the middle of a
      // recording; such callers pass 0 as the frame count.
      setup(source);
      for (int i = 0; i < frames; ++i) rt.frame();
    }
    return AudioClip::read((dir / file).string());
  }
};

TEST_F(AudioTest, RecordingHearsWhatIsPlayingAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> setup;
    bool audible;
  };
  const std::vector<Case> cases = {
      {"playing", [](AudioSource& s) { s.play(); }, true},
      {"one-shot", [](AudioSource& s) { s.playOneShot("tone"); }, true},
      {"never played", [](AudioSource&) {}, false},
      {"stopped",
       [](AudioSource& s) {
         s.play();
         s.stop();
       },
       false},
      {"paused",
       [](AudioSource& s) {
         s.play();
         s.pause();
       },
       false},
      {"volume 0",
       [](AudioSource& s) {
         s.volume = 0.0f;
         s.play();
       },
       false},
      {"listener volume 0",
       [](AudioSource& s) {
         AudioListener::setVolume(0.0f);
         s.play();
       },
       false},
      {"disabled source",
       [](AudioSource& s) {
         s.setEnabled(false);
         s.play();
       },
       false},
      {"inactive object",
       [](AudioSource& s) {
         s.gameObject().setActive(false);
         s.play();
       },
       false},
  };
  // Each case gets a fresh Runtime and writes over the same out.wav, so nothing of one recording
  // is left in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One case sets the listener volume to 0, and that setting survives its Runtime. Without this
    // reset the cases after it would be silent whatever they did.
    AudioListener::setVolume(1.0f);
    auto heard = record(c.setup, 30);
    EXPECT_EQ(heard->frequency(), Audio::kRecordingRate);
    EXPECT_EQ(heard->samples(), Audio::kRecordingRate / 2);  // exactly the 30 frames
    const double loudness = rms(*heard, 0.0, 0.5);
    if (c.audible) {
      EXPECT_GT(loudness, kAudible);
    } else {
      EXPECT_LT(loudness, kSilent);
    }
  }
}

TEST_F(AudioTest, PitchTwoHalvesTheClip) {
  for (float pitch : {1.0f, 2.0f}) {
    SCOPED_TRACE(pitch);
    // Both flags start at the value that fails the test, so a check whose moment never comes
    // cannot pass unnoticed.
    bool playingEarly = false, playingLate = true;
    auto heard = record(
        [&](AudioSource& s) {
          s.pitch = pitch;
          s.play();
          auto* probe = &s;
          s.gameObject().addComponent<AudioSource>();  // a silent neighbour changes nothing
          Runtime& rt = Runtime::current();
          // 90 frames are 1.5 s, enough to go past the end of the clip at either pitch.
          for (int i = 0; i < 90; ++i) {
            rt.frame();
            const double t = (i + 1) / 60.0;
            // The tolerance is far below a frame, so just one frame matches: frame 54 (0.9 s) at
            // pitch 1 and frame 27 (0.45 s) at pitch 2. The late check falls on frames 66 and 33.
            if (std::abs(t - 0.9 / pitch) < 1e-3) playingEarly = probe->isPlaying();
            if (std::abs(t - 1.1 / pitch) < 1e-3) playingLate = probe->isPlaying();
          }
        },
        0);
    EXPECT_NEAR(audibleUntil(*heard), 1.0 / pitch, 0.02);
    EXPECT_TRUE(playingEarly);
    EXPECT_FALSE(playingLate);
  }
}

// The recording has three half seconds: the loop at full volume, the loop at half volume with the
// beep over its start, and silence after the stop. The ranges measured at the end follow this
// timeline.
TEST_F(AudioTest, OneShotLayersOverTheMainClip) {
  float mainTimeAfterShot = 0.0f;
  bool playingAfterStop = true;
  auto heard = record(
      [&](AudioSource& s) {
        s.loop = true;
        s.play();
        Runtime& rt = Runtime::current();
        for (int i = 0; i < 30; ++i) rt.frame();
        s.volume = 0.5f;
        s.playOneShot("beep");
        for (int i = 0; i < 3; ++i) rt.frame();
        // After 33 frames the main clip stands at 0.55 s. Had the shot restarted it, the time
        // would be 0.05 s.
        mainTimeAfterShot = s.time();
        for (int i = 0; i < 27; ++i) rt.frame();
        s.stop();
        playingAfterStop = s.isPlaying();
        for (int i = 0; i < 30; ++i) rt.frame();
      },
      0);
  EXPECT_NEAR(mainTimeAfterShot, 33.0 / 60.0, 1e-3);  // the shot did not restart the main clip
  EXPECT_FALSE(playingAfterStop);
  // Halving the volume shows while the loop plays on; the stop silences the loop and the shot.
  EXPECT_GT(rms(*heard, 0.05, 0.45), 1.7 * rms(*heard, 0.7, 0.95));
  // Half the volume, so half the limit. The range starts at 0.7 s because the 0.1 s beep fired at
  // 0.5 s is over by then, leaving the loop alone.
  EXPECT_GT(rms(*heard, 0.7, 0.95), kAudible / 2);
  EXPECT_LT(rms(*heard, 1.05, 1.5), kSilent);
}

TEST_F(AudioTest, WorldSoundsAreHeardFromTheListener) {
  // The listener looks along +z, so +x is to its right.
  for (float x : {3.0f, -3.0f}) {
    SCOPED_TRACE(x);
    auto heard = record(
        [&](AudioSource& s) {
          createGameObject("ears").addComponent<AudioListener>();
          s.transform().setPosition({x, 0.0f, 0.0f});
          s.spatialBlend = 1.0f;
          s.play();
        },
        30);
    const double left = rms(*heard, 0.05, 0.45, 0), right = rms(*heard, 0.05, 0.45, 1);
    // The ear on the source's side must be at least twice as loud as the other: right over left
    // for x = 3, left over right for x = -3.
    EXPECT_GT(x > 0 ? right : left, 2.0 * (x > 0 ? left : right));
  }
  // Far away is quieter than near.
  auto near = record(
      [](AudioSource& s) {
        s.spatialBlend = 1.0f;
        s.transform().setPosition({0, 0, 1});
        s.play();
      },
      30);
  auto far = record(
      [](AudioSource& s) {
        s.spatialBlend = 1.0f;
        s.transform().setPosition({0, 0, 8});
        s.play();
      },
      30);
  // The far source is eight times as far along z, but the check asks only for a factor of 3, so it
  // does not pin down the exact falloff.
  EXPECT_GT(rms(*near, 0.05, 0.45), 3.0 * rms(*far, 0.05, 0.45));
}

// The command line option: a headless run of a scene whose source plays on activation.
TEST_F(AudioTest, AudioOutOptionRecordsAHeadlessRun) {
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["scenes/radio.json"]})";
  std::ofstream(dir / "scenes/radio.json")
      << R"({"objects": [{"name": "Radio", "components": [{"type": "AudioSource", "clip": "tone", "loop": true}]}]})";
  const fs::path out = dir / "run.wav";
  const std::string command = std::string(SEAMS_BINARY) + " --headless --quiet --frames 90 --assets " + dir.string() +
                              " --data-dir " + (dir / "data").string() + " --audio-out " + out.string();
  // The run happens in a separate process, and reading its recording makes sense only if it
  // succeeded.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto heard = AudioClip::read(out.string());
  // 90 frames of 1/60 s are 1.5 s of sound.
  EXPECT_EQ(heard->samples(), Audio::kRecordingRate * 3 / 2);
  EXPECT_GT(rms(*heard, 1.1, 1.5), kAudible);  // still playing after the 1 s clip: it loops
}

TEST_F(AudioTest, OggRecordingsDecodeBackAsClips) {
  auto heard = record([](AudioSource& s) { s.play(); }, 30, "out.ogg");
  EXPECT_EQ(heard->channels(), 2);
  // The length gets a tolerance here, where the WAV recordings are compared by exact sample count.
  EXPECT_NEAR(heard->length(), 0.5, 0.01);
  EXPECT_GT(rms(*heard, 0.1, 0.4), kAudible);
}

// With sound off (a headless run records nothing) every state still follows the clock.
TEST_F(AudioTest, StatesFollowTheClockWithSoundOff) {
  // No output file is set before this Runtime, unlike in record(), so sound stays off.
  Runtime rt(options());
  ASSERT_FALSE(Audio::soundOn());
  const std::string trace = (dir / "trace.jsonl").string();
  ASSERT_TRUE(trace::open(trace));
  auto& g = createGameObject("radio");
  auto& s = g.addComponent<AudioSource>();
  s.setClip("tone");
  s.play();
  for (int i = 0; i < 30; ++i) rt.frame();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);

  s.pause();
  for (int i = 0; i < 30; ++i) rt.frame();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
  s.unPause();
  s.pitch = 2.0f;
  // 12 frames are 0.2 s, which pitch 2 turns into 0.4 s of clip: 0.5 + 0.4 = 0.9. Six more frames
  // add 0.2 s and pass the 1 s end, so the source, which does not loop, stops.
  for (int i = 0; i < 12; ++i) rt.frame();
  EXPECT_NEAR(s.time(), 0.9f, 1e-3);
  for (int i = 0; i < 6; ++i) rt.frame();
  EXPECT_FALSE(s.isPlaying());

  s.loop = true;
  s.pitch = 1.0f;
  s.play();
  // 75 frames are 1.25 s: the loop wraps once and stands at 0.25 s.
  for (int i = 0; i < 75; ++i) rt.frame();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.25f, 1e-3);

  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Set while the source is disabled, so that the enabling below is what starts it.
  s.playOnAwake = true;
  s.setEnabled(true);  // enabling plays again
  EXPECT_TRUE(s.isPlaying());
  // The trace is closed before it is read, so that its last lines are in the file.
  trace::close();

  int started = 0;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["type"] != "sound_started") continue;
    ++started;
    EXPECT_EQ(j["clip"], "tone");
    EXPECT_EQ(j["object"], "radio");
  }
  // The three starts are the first play, the looping play and the enabling. Resuming from a pause
  // and wrapping around the loop add no event.
  EXPECT_EQ(started, 3);
}

TEST_F(AudioTest, ClipAtAPointPlaysOnceAndCleansUp) {
  auto heard = record(
      [](AudioSource&) {
        AudioSource::playClipAtPoint("tone", {0.0f, 0.0f, 2.0f});
        Runtime& rt = Runtime::current();
        for (int i = 0; i < 30; ++i) rt.frame();
        EXPECT_NE(findGameObject("One shot audio"), nullptr);
        // This makes 61 frames, about 1.017 s, just past the 1 s tone, so the temporary object
        // must be gone by now.
        for (int i = 0; i < 31; ++i) rt.frame();
        EXPECT_EQ(findGameObject("One shot audio"), nullptr);
      },
      0);
  // The sound sits 2 units away and so may be weaker than a plain one, hence the lower limit.
  EXPECT_GT(rms(*heard, 0.1, 0.9), kAudible / 4);
  EXPECT_EQ(heard->samples(), Audio::kRecordingRate * 61 / 60);
  // The range fits between the end of the tone and the end of the recording at 1.0167 s.
  EXPECT_LT(rms(*heard, 1.005, 1.016), kSilent);  // the 1 s tone ended
}

TEST_F(AudioTest, ClipsLoadOnceAndMissingFilesAreNamed) {
  Runtime rt(options());
  // Holding the pointer keeps the clip loaded, so the address comparisons below are about one
  // living object.
  const std::shared_ptr<const AudioClip> held = AudioClip::load("tone");
  const AudioClip& tone = *held;
  EXPECT_EQ(&tone, AudioClip::load("audio/tone.wav").get());
  EXPECT_EQ(tone.channels(), 1);
  EXPECT_EQ(tone.frequency(), kToneRate);
  EXPECT_EQ(tone.samples(), kToneRate);
  EXPECT_FLOAT_EQ(tone.length(), 1.0f);

  auto& s = createGameObject("speaker").addComponent<AudioSource>();
  s.setClip("tone");
  s.playOnAwake = false;
  s.pitch = 1.5f;
  const auto* copy = instantiate(s.gameObject()).getComponent<AudioSource>();
  EXPECT_EQ(copy->clip().get(), &tone);
  EXPECT_EQ(copy->pitch, 1.5f);
  // A plain throw check would not see the message, and the message has to name the file that was
  // looked for.
  try {
    s.setClip("missing");
    FAIL() << "a missing clip loaded";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("audio/missing.wav"), std::string::npos) << e.what();
  }
  std::ofstream(dir / "audio/garbage.wav") << "not a sound";
  EXPECT_THROW(AudioClip::load("garbage"), DataError);
}

// A level's sounds are let go once the level is left, and a later level that plays one reads it
// again and is heard; a clip something still holds stays.
TEST_F(AudioTest, ClipsOfALevelLeftBehindAreLetGoAndReadAgainWhenPlayed) {
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes/speaker.json")
      << R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", "clip": "tone", "loop": true}]}]})";
  std::ofstream(dir / "scenes/quiet.json") << R"({"objects": [{"name": "Nothing"}]})";
  Audio::setOutputFile((dir / "out.wav").string());
  // The weak pointer watches the tone without keeping it loaded, while the strong one below holds
  // the beep. Together they show both outcomes of leaving a level.
  std::weak_ptr<const AudioClip> first;
  std::shared_ptr<const AudioClip> beep;
  {
    Runtime rt(options());
    rt.loadSceneNow("scenes/speaker.json");
    first = findGameObject("Speaker")->getComponent<AudioSource>()->clip();
    beep = AudioClip::load("beep");
    for (int i = 0; i < 30; ++i) rt.frame();
    // The tone must still be alive here, or its expiry after the level change would prove nothing.
    ASSERT_FALSE(first.expired());

    rt.loadSceneNow("scenes/quiet.json");  // single: the speaker's level is unloaded
    // The clip is expected to be gone after one frame in the new level. With the 29 frames below,
    // the quiet level fills exactly the second half second of the recording.
    rt.frame();
    EXPECT_TRUE(first.expired()) << "nothing plays the tone once its level is gone";
    EXPECT_EQ(AudioClip::load("beep"), beep) << "a clip held elsewhere stays loaded";
    for (int i = 0; i < 29; ++i) rt.frame();

    rt.loadSceneNow("scenes/speaker.json");
    const auto& again = findGameObject("Speaker")->getComponent<AudioSource>()->clip();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->samples(), kToneRate);
    for (int i = 0; i < 30; ++i) rt.frame();
  }
  const auto heard = AudioClip::read((dir / "out.wav").string());
  EXPECT_GT(rms(*heard, 0.05, 0.45), kAudible) << "the first visit";
  EXPECT_LT(rms(*heard, 0.55, 0.95), kSilent) << "the quiet level";
  EXPECT_GT(rms(*heard, 1.05, 1.45), kAudible) << "the tone read again";
}

}  // namespace
