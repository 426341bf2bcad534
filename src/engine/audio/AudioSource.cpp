/*
 * Plays clips as voices, where a voice is a start time on the clock plus a mixer channel if one
 * could be had. Whether a voice is over is worked out from the clock and the clip's length, while
 * the channel merely follows with sound. A source holds one main voice that can be paused and
 * resumed, and a list of one-shots beside it. Volume and muting reach both through `applyVolume`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"

namespace engine {

/// One playing of a clip. Its state follows the clock, so that it is the same with and without a device.
class AudioSource::Voice {
 public:
  Voice(Shared<AudioClip> clip, bool loops, float volume) : clip_(std::move(clip)), loops_(loops) {
    Mix_Chunk* samples = audio::isOpen() ? clip_->samples() : nullptr;
    // Group -1 stands for all channels. The answer is -1 when they are all busy, which equals
    // `kNoChannel`, and the voice then keeps time in silence.
    channel_ = samples ? audio::mixer().groupAvailable(-1) : kNoChannel;
    if (channel_ == kNoChannel) return;
    // The serial is this voice's own group. Once another voice tags the channel with its serial,
    // this group is empty and `ownsChannel` turns false.
    audio::mixer().groupChannel(channel_, serial_);
    setVolume(volume);
    audio::mixer().playChannel(channel_, samples, loops ? -1 : 0);
  }
  Voice(const Voice&) = delete;
  ~Voice() {
    if (ownsChannel()) audio::mixer().haltChannel(channel_);
  }

  bool isPaused() const { return pausedAt_.has_value(); }
  // A pause freezes the time: a clip of 2 seconds started at 10 and paused at 11 has played 1
  // second, however long the pause lasts.
  bool isOver() const { return !loops_ && pausedAt_.value_or(clock::realtime()) - startedAt_ >= clip_->seconds(); }

  void setVolume(float volume) {
    if (ownsChannel()) audio::mixer().volume(channel_, saturate<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }
  void pause() {
    if (!isPaused()) pausedAt_ = clock::realtime();
    if (ownsChannel()) audio::mixer().pause(channel_);
  }
  void resume() {
    // Only for a paused voice, as the pause time is read unchecked. The start moves by the length
    // of the pause: started at 10, paused at 11 and resumed at 15, it counts as started at 14.
    startedAt_ += clock::realtime() - *std::exchange(pausedAt_, std::nullopt);
    if (ownsChannel()) audio::mixer().resume(channel_);
  }

 private:
  static constexpr int kNoChannel = -1;
  static inline int lastSerial_ = 0;

  /// A channel that has fallen silent may have gone to another voice, which then put its own mark on it.
  bool ownsChannel() const {
    return channel_ != kNoChannel && audio::isOpen() && audio::mixer().groupCount(serial_) > 0;
  }

  Shared<AudioClip> clip_;
  bool loops_;
  int serial_ = ++lastSerial_;
  int channel_ = kNoChannel;
  double startedAt_ = clock::realtime();
  std::optional<double> pausedAt_;
};

template <>
struct Codec<Shared<AudioClip>> {
  static void read(Shared<AudioClip>& clip, const Data& data, Loader&) {
    clip = AudioClip::load(data.text());
    if (!clip) data.fail("no sound '" + data.text() + "'");
  }
};

VG_DESCRIBE(AudioSource) {
  VG_FIELDS(loop, playOnEnable);
  description.field("clip", &Self::clip_);
  description.field("volume", &Self::volume_);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::setClip(Shared<AudioClip> clip) {
  if (clip != clip_) stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = volume;
  applyVolume();
}

void AudioSource::setMuted(bool muted) {
  muted_ = muted;
  applyVolume();
}

void AudioSource::applyVolume() {
  const float level = muted_ ? 0 : volume_;
  if (voice_) voice_->setVolume(level);
  for (const auto& shot : oneShots_) shot->setVolume(level);
}

void AudioSource::play() {
  // A voice that is playing or over starts again from the beginning; only a paused one goes on.
  if (voice_ && voice_->isPaused() && !voice_->isOver()) return voice_->resume();
  stop();
  if (clip_) voice_ = std::make_unique<Voice>(clip_, loop, muted_ ? 0 : volume_);
}

void AudioSource::pause() {
  resumesWithApplication_ = false;
  if (voice_) voice_->pause();
}

void AudioSource::stop() {
  resumesWithApplication_ = false;
  voice_ = nullptr;
}

bool AudioSource::isPlaying() const { return voice_ && !voice_->isPaused() && !voice_->isOver(); }

void AudioSource::playOneShot(Shared<AudioClip> clip) {
  // Shots that have ended stay in the list until the next one starts or the source is disabled.
  std::erase_if(oneShots_, [](const auto& shot) { return shot->isOver(); });
  if (clip) oneShots_.push_back(std::make_unique<Voice>(std::move(clip), false, muted_ ? 0 : volume_));
}

void AudioSource::OnEnable() {
  if (playOnEnable) play();
}

void AudioSource::OnDisable() {
  stop();
  oneShots_.clear();
}

void AudioSource::OnPause(bool paused) {
  if (paused && isPlaying()) {
    pause();
    // Set after `pause`, which clears it: a pause that the game asked for must not end when the
    // application comes back.
    resumesWithApplication_ = true;
  } else if (!paused && std::exchange(resumesWithApplication_, false) && voice_->isPaused()) {
    // A set flag implies a voice, since `stop` drops both. `play` may have resumed it in the
    // meantime, though, hence the question.
    voice_->resume();
  }
}

}  // namespace engine
