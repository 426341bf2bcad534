// The one source of time. It follows the machine until a test or the driver takes it over.
#pragma once

#include <cstdint>

namespace engine::clock {

inline constexpr float fixedStep = 0.02f;

/// Seconds since start-up, counting through pauses and suspension. Safe from any thread.
double realtime();
/// Seconds since 1970 UTC. Safe from any thread.
double unixTime();

/// Stops following the machine: from now on time moves only by `advance`.
void useVirtualTime(double unixNow);
bool isVirtual();
void advance(double seconds);

/// Scaled seconds since start-up, as of the beginning of this frame; it stands still in the background.
double time();
/// Scaled length of this frame; inside a fixed step, the fixed step.
float deltaTime();
float unscaledDeltaTime();
/// Unscaled seconds of the frames since start-up, as of the beginning of this frame.
double unscaledTime();
std::int64_t frameCount();
/// How many times a second a slow ambient motion shows a step: a cloud that drifts a few units a second, a pointer that
/// breathes. Each step draws what it moved again, and what it draws costs as much at any rate.
inline constexpr double ambientRate = 10;
/// What a slow ambient motion moves by in this frame: on the frames where it steps, `ambientRate` times a second, all
/// the scaled time since its last step, and nothing in the frames between. Every such motion steps on the same frames,
/// so that the frames between draw nothing again while nothing else moves.
float ambientDeltaTime();
float timeScale();
void setTimeScale(float scale);

/// For the frame loop only.
void beginFrame(double unscaledSeconds);
void setInFixedStep(bool inside);
/// Lets go of the time gathered towards the next ambient step, so that it falls a whole step after the next frame
/// begins, as at start-up: what comes next steps in the same frames whatever frames came before.
void restartAmbientPace();

}  // namespace engine::clock
