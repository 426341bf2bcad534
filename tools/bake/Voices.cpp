/*
 * Synthesises the bake's instruments and noises from formulas, one function per voice, which
 * voiceNamed looks up by name. Each voice describes its sound as a function of time, and render
 * samples it and fades the end. Struck voices sum decaying partials, sustained ones sum harmonics
 * under a swelling level, and the rest use filtered noise. Noise starts from a fixed seed in each
 * call, so a note gives the same samples again.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace bake {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kStep = 1.f / kSampleRate;
// Stays just below half the sample rate, above which a partial would fold back as a false lower
// tone.
constexpr float kHighestPartial = kSampleRate * 0.45f;

// Calls the wave once per sample with rising t, which the voices that carry a phase or a filter
// from sample to sample rely on. The last 0.02 seconds fall evenly to zero, so the sound does not
// end in a click.
template <class Wave>
Samples render(float seconds, Wave wave) {
  constexpr float kFadeOut = 0.02f;
  Samples samples(static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * kStep;
    samples[i] = wave(t) * std::min(1.f, (seconds - t) / kFadeOut);
  }
  return samples;
}

/// White noise through a resonant band-pass filter; the same on every run.
class Noise {
 public:
  // Advances the filter by one sample. A smaller damping gives a narrower, more ringing band.
  float next(float centre, float damping) {
    const float white = static_cast<float>(random() % 2001) / 1000 - 1;
    // The cap keeps the filter stable; it holds the centre to about a seventh of the sample rate.
    const float tuning = std::min(kTurn * centre * kStep, 0.9f);
    low += tuning * band;
    band += tuning * (white - low - damping * band);
    return band;
  }

 private:
  std::minstd_rand random;
  float low = 0;
  float band = 0;
};

// One sine of a struck sound, its ratio relative to the note's frequency. Whole ratios blend into
// a pitch, while others, such as the bell's 2.76, sound metallic.
struct Partial {
  float ratio;
  float gain;
  float decay;  ///< per second
};

/// Anything plucked or struck: partials that each die away at their own pace.
Samples struck(const Note& note, float ring, const std::vector<Partial>& partials) {
  // The length comes from ring, so struck voices ignore the note's seconds.
  constexpr float kAttack = 0.002f;
  return render(ring, [&](float t) {
    float sum = 0;
    for (const Partial& p : partials)
      if (p.ratio * note.frequency < kHighestPartial)
        sum += p.gain * std::exp(-p.decay * t) * std::sin(kTurn * p.ratio * note.frequency * t);
    return sum * std::min(1.f, t / kAttack);
  });
}

// Attack and release are in seconds and must be above zero, since the level divides by them.
struct Breath {
  float attack;
  float release;
  float vibrato;  ///< depth, as a share of the pitch
  float chorus;   ///< how far a second player is out of tune
  std::vector<float> harmonics;
};

/// Anything blown or bowed. The higher harmonics swell last, as they do in brass.
Samples sustained(const Note& note, const Breath& breath) {
  constexpr float kVibratoRate = 5.2f;
  // The pitch wavers, so the phase is added up step by step; multiplying the current frequency by
  // t would make it jump. A double keeps the sum exact over long notes.
  double turns = 0;
  return render(note.seconds + breath.release, [&](float t) {
    // Rises over the attack, holds until the note's end and falls over the release: with 1 second
    // and a release of 0.16, the level at 1.08 is 0.5.
    const float level =
        std::min(1.f, t / breath.attack) * std::clamp(1 - (t - note.seconds) / breath.release, 0.f, 1.f);
    turns += note.frequency * kStep * (1 + breath.vibrato * std::min(t * 2, 1.f) * std::sin(kTurn * kVibratoRate * t));
    // Dropping whole turns keeps precision in the float and is inaudible, because the harmonics
    // are whole multiples.
    const float first = kTurn * static_cast<float>(std::fmod(turns, 1.0));
    const float second = kTurn * static_cast<float>(std::fmod(turns * (1 + breath.chorus), 1.0));
    float sum = 0;
    float swell = level;
    float multiple = 1;
    for (const float gain : breath.harmonics) {
      sum += gain * swell * (std::sin(multiple * first) + 0.6f * std::sin(multiple * second));
      // At level 0.5 the first three harmonics get 0.5, 0.375 and 0.28; at full level each gets 1.
      swell *= 0.5f + 0.5f * level;
      ++multiple;
    }
    return sum * 0.35f;
  });
}

Samples lute(const Note& note) {
  return struck(note, 1.3f, {{1, .6f, 3.5f}, {2, .42f, 5}, {3, .26f, 7}, {4, .12f, 10}, {5, .1f, 13}, {7, .05f, 22}});
}
Samples harp(const Note& note) {
  return struck(note, 2.2f, {{1, .8f, 2.2f}, {2, .25f, 4}, {3, .1f, 7}, {4, .04f, 12}});
}
Samples bell(const Note& note) {
  return struck(note, 1.8f, {{1, .7f, 2.8f}, {2, .25f, 4}, {2.76f, .2f, 6}, {5.4f, .08f, 11}});
}
Samples coin(const Note& note) { return struck(note, .4f, {{1, .6f, 13}, {1.51f, .35f, 17}, {2.43f, .25f, 24}}); }
Samples anvil(const Note& note) {
  return struck(note, .9f, {{1, .5f, 6}, {1.47f, .35f, 9}, {2.09f, .3f, 8}, {2.92f, .25f, 16}, {4.1f, .2f, 30}});
}
Samples knock(const Note& note) { return struck(note, .16f, {{1, .9f, 42}, {2.3f, .45f, 70}, {3.9f, .25f, 120}}); }
Samples flute(const Note& note) { return sustained(note, {.06f, .12f, .005f, 0, {1, .22f, .1f, .02f}}); }
Samples horn(const Note& note) {
  return sustained(note, {.07f, .16f, .002f, .002f, {.8f, .6f, .42f, .26f, .14f, .07f}});
}
Samples viol(const Note& note) { return sustained(note, {.4f, .6f, .003f, .004f, {.8f, .42f, .28f, .14f, .09f}}); }

Samples drum(const Note& note) {
  Noise skin;
  float phase = 0;
  return render(.6f, [&](float t) {
    // The pitch starts at twice the note's frequency and drops quickly, to about 1.05 times after
    // 0.1 seconds.
    phase += kTurn * note.frequency * kStep * (1 + std::exp(-30 * t));
    return std::sin(phase) * std::exp(-8 * t) + .6f * skin.next(700, 1.2f) * std::exp(-45 * t);
  });
}

Samples rattle(const Note& note) {
  Noise noise;
  return render(.22f, [&](float t) { return noise.next(note.frequency * 4, .8f) * std::exp(-22 * t); });
}

/// Noise that swells, rises by two octaves and fades.
Samples whoosh(const Note& note) {
  Noise noise;
  return render(note.seconds, [&](float t) {
    const float progress = t / note.seconds;
    const float swell = std::sin(progress * kTurn / 2);
    // The centre goes from 1 to 2 to 4 times the frequency at the start, middle and end. The
    // squared half sine is zero at both ends.
    return 1.6f * noise.next(note.frequency * std::exp2(2 * progress), .6f) * swell * swell;
  });
}

/// Distant talk at the pitch of voices, thunder far below it.
Samples murmur(const Note& note) {
  Noise noise;
  return render(note.seconds, [&](float t) {
    // Loudness wanders between 0.2 and 1 at an uneven pace. The frequency also shifts the phase,
    // so murmurs of different pitch do not pulse together.
    const float syllables = .6f + .4f * std::sin(t * 23 + 3 * std::sin(t * 5.3f + note.frequency));
    const float centre = note.frequency * (1 + .25f * std::sin(t * 11 + note.frequency));
    return 2 * noise.next(centre, .35f) * syllables * std::sin(t / note.seconds * kTurn / 2);
  });
}

}  // namespace

Voice voiceNamed(const std::string& name) {
  // Built at the first call; the language makes this initialisation happen once even with several
  // threads.
  static const std::map<std::string, Voice> voices{
      {"lute", lute},     {"harp", harp},     {"bell", bell},    {"coin", coin}, {"anvil", anvil},
      {"knock", knock},   {"flute", flute},   {"horn", horn},    {"viol", viol}, {"drum", drum},
      {"rattle", rattle}, {"whoosh", whoosh}, {"murmur", murmur}};
  const auto found = voices.find(name);
  if (found == voices.end()) throw std::runtime_error("there is no voice '" + name + "'");
  return found->second;
}

}  // namespace bake
