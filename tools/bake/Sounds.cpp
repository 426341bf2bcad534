/*
 * Plays recipes of notes and writes them as 16-bit mono WAV files. `bakeSounds` reads each recipe
 * into a `Score`, a flat list of timed events, and leaves the playing to a callback given to the
 * cache. `perform` then mixes the events, adds echoes, folds the end of a loop back onto its start
 * and scales the result to the wanted volume. Times are in seconds up to `sampleAt`, which turns
 * them into sample positions.
 */
#include "Sounds.h"

#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace bake {

namespace {

/// Part of every key: change it when the same recipe is to sound different.
constexpr const char* kRevision = "sounds-1";

struct Event {
  Voice voice;
  Note note;
  float start;
  float gain;
};

// `seconds` is where the longest track ends, final rests included but without what still rings. It
// is also the length of a loop.
struct Score {
  std::vector<Event> events;
  float seconds = 0;
  float reverb = 0;
  float volume = 1;
  bool loops = false;
};

size_t sampleAt(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

/// "C4", "F#3" or "Bb5".
float frequencyOf(const std::string& pitch, float transpose) {
  // The position of a letter is its semitone above C, and the blanks stand for the black keys.
  constexpr std::string_view kSemitones = "C D EF G A B";
  constexpr float kConcertA = 4 * 12 + 9;
  if (pitch.size() < 2 || kSemitones.find(pitch[0]) == std::string::npos || !std::isdigit(pitch.back()))
    throw std::runtime_error("'" + pitch + "' is not a note");
  // A sharp gives 1, a flat -1, anything else 0.
  const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
  // The last character is the octave, a single digit. C4 is 0 + 48, nine below concert A at 57, so
  // about 261.6 Hz; Bb5 is 11 - 1 + 60 = 70.
  const int semitone = static_cast<int>(kSemitones.find(pitch[0])) + accidental + 12 * (pitch.back() - '0');
  return 440 * std::exp2((static_cast<float>(semitone) + transpose - kConcertA) / 12);
}

/// Notes are "PITCH[+PITCH...][:BEATS]", "-" rests, "|" is for the eye. A length holds until the next is given.
void addTrack(Score& score, const YAML::Node& track, float secondsPerBeat, float transpose) {
  const Voice voice = voiceNamed(track["voice"].as<std::string>());
  const float gain = track["gain"].as<float>(1);
  // The track's transposition adds to that of the whole recipe, in semitones.
  transpose += track["transpose"].as<float>(0);
  float time = track["at"].as<float>(0) * secondsPerBeat;
  // One beat until a word gives another length. It stands outside both loops, so the last length
  // of a round carries over into the next.
  float length = secondsPerBeat;
  for (int round = track["times"].as<int>(1); round > 0; --round) {
    std::istringstream words(track["notes"].as<std::string>());
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      const size_t colon = word.find(':');
      // At half a second a beat, "C4:2 - E4" holds C4 for one second, rests for another and starts
      // E4 at two.
      if (colon != std::string::npos) length = std::max(std::stof(word.substr(colon + 1)), 0.f) * secondsPerBeat;
      std::istringstream chord(word.substr(0, colon));
      // All notes of a chord get the same start, as time moves on only after the loop. A "-" adds
      // no event, yet its length still passes.
      for (std::string pitch; std::getline(chord, pitch, '+') && pitch != "-";)
        score.events.push_back({voice, {frequencyOf(pitch, transpose), length}, time, gain});
      time += length;
    }
  }
  score.seconds = std::max(score.seconds, time);
}

Score readScore(const Source& file, const YAML::Node& recipe) {
  file.allowKeys(recipe, {"tempo", "transpose", "reverb", "volume", "loop", "tracks"});
  Score score;
  score.reverb = recipe["reverb"].as<float>(0);
  score.volume = std::clamp(recipe["volume"].as<float>(0.6f), 0.f, 1.f);
  score.loops = recipe["loop"].as<bool>(false);
  for (const auto& track : recipe["tracks"]) {
    file.allowKeys(track, {"voice", "notes", "gain", "at", "times", "transpose"});
    try {
      // Without a tempo a beat lasts one second.
      addTrack(score, track, 60 / recipe["tempo"].as<float>(60), recipe["transpose"].as<float>(0));
    } catch (const std::exception& error) {
      throw std::runtime_error(file.placeOf(track) + ": " + error.what());
    }
  }
  return score;
}

Samples mix(const Score& score) {
  std::map<std::tuple<Voice, float, float>, Samples> rendered;  // a tune plays the same few notes over and over
  Samples sum(sampleAt(score.seconds));
  for (const Event& event : score.events) {
    // The gain is not part of the key, because it is applied only on adding; the same note at two
    // volumes is rendered once. A new entry is empty, which is the sign to render it.
    Samples& note = rendered[{event.voice, event.note.frequency, event.note.seconds}];
    if (note.empty()) note = event.voice(event.note);
    const size_t start = sampleAt(event.start);
    // A voice may ring on past the end of the score, so the sum grows to hold it.
    sum.resize(std::max(sum.size(), start + note.size()));
    for (size_t i = 0; i < note.size(); ++i) sum[start + i] += note[i] * event.gain;
  }
  return sum;
}

/// A stone hall, from echoes that lose their treble at every return.
void addReverb(Samples& samples, float amount) {
  constexpr float kTail = 1.2f;
  constexpr float kFeedback = 0.78f;
  constexpr float kBrightness = 0.55f;
  samples.resize(samples.size() + sampleAt(kTail));
  // Each delay line listens to this copy, so the lines work side by side and do not echo one
  // another.
  const Samples dry = samples;
  for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0617f}) {
    Samples line(sampleAt(delay));
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot holds what was stored one delay ago, so it must be read before it is overwritten.
      float& slot = line[i % line.size()];
      // A low-pass filter: it moves 0.55 of the way to the new value. A single click of 1 returns
      // as 0.55, of which 0.78, about 0.43, goes round again, so the echoes die away.
      dulled += kBrightness * (slot - dulled);
      samples[i] += slot * amount / 4;
      slot = dry[i] + dulled * kFeedback;
    }
  }
}

/// What rings on past the end of a loop sounds at its start, so that there is no seam.
void wrapAround(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

std::string toWav(const Samples& samples, float volume) {
  // The loudest sample is brought to `volume`, however many notes overlap. The tiny start value
  // avoids a division by zero when all is silent.
  float peak = 1e-6f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  const auto dataBytes = static_cast<unsigned>(samples.size() * 2);
  std::string wav = "RIFF";
  // Counts what follows this field: 36 more bytes of header, then the samples.
  appendLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);               // length of this chunk
  appendLittleEndian(wav, 1, 2);                // PCM
  appendLittleEndian(wav, 1, 2);                // channels
  appendLittleEndian(wav, kSampleRate, 4);      // frames a second
  appendLittleEndian(wav, kSampleRate * 2, 4);  // bytes a second
  appendLittleEndian(wav, 2, 2);                // bytes a frame
  appendLittleEndian(wav, 16, 2);               // bits a sample
  wav += "data";
  appendLittleEndian(wav, dataBytes, 4);
  // Negative samples wrap round on conversion to unsigned, and their two low bytes are the two's
  // complement that WAV wants: -32767 is stored as 01 80.
  for (const float sample : samples)
    appendLittleEndian(wav, static_cast<unsigned>(std::lround(sample / peak * volume * 32767)), 2);
  return wav;
}

std::string perform(const Score& score) {
  Samples samples = mix(score);
  // The echoes come before the folding, so that they too carry over into the start of the loop.
  if (score.reverb > 0) addReverb(samples, score.reverb);
  if (score.loops && sampleAt(score.seconds) > 0) wrapAround(samples, sampleAt(score.seconds));
  return toWav(samples, score.volume);
}

}  // namespace

Products bakeSounds(Sources& sources, const Cache& cache) {
  Products products;
  for (const Source& file : sources.take("", ".sounds.yaml")) {
    file.readYaml([&](const YAML::Node& root) {
      // The score is read at once, so a mistake in a recipe shows even if its sound is not played
      // anew, and the callback keeps its own copy. The key is made from the whole recipe as YAML.
      for (const auto& sound : root)
        products.push_back(cache.product("Audio/" + sound.first.Scalar() + ".wav",
                                         digest(kRevision + YAML::Dump(sound.second)),
                                         [score = readScore(file, sound.second)] { return perform(score); }));
    });
  }
  return products;
}

}  // namespace bake
