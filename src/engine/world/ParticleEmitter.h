// Sparks, smoke and glitter: small pictures that are born, drift and fade, facing the camera.
#pragma once

#include <random>

#include "engine/world/Renderer.h"

namespace engine {

/// A `Vec2` setting is a range, from which each particle draws its own value.
class ParticleEmitter : public Renderer {
  VG_CLASS(ParticleEmitter, Renderer)

  Picture picture;
  float rate = 10;     ///< Particles a second.
  int burst = 0;       ///< Particles at once, at every start.
  float duration = 0;  ///< Of the emission, in seconds; 0 goes on for ever, if there is a rate.
  int maxParticles = 500;
  bool playOnEnable = true;
  bool destroysNode = false;  ///< When the last particle has died.

  Vec3 area{0};  ///< The size of the box around the node in which they are born.
  Vec3 direction{0, 1, 0};
  float spread = 0;  ///< From 0, all one way, to 1, any way.
  bool flat = true;  ///< Spreads them in the node's x-y plane only.
  Vec3 gravity{0};
  float drag = 0;  ///< The share of its speed that a particle loses in a second.
  Vec2 lifetime{1}, speed{1}, size{0.2f};
  Vec2 spin{0};      ///< Degrees a second.
  float growth = 1;  ///< The size at death, as a multiple of that at birth.
  /// Passed through evenly in the course of a life.
  std::vector<Color> colors{Color::white(), Color::white().withAlpha(0)};

  void play();
  /// Those alive live on.
  void stop() { emitting_ = false; }
  void clear() { particles_.clear(); }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }

  void OnEnable() override;
  void Update() override;
  void show(Shot& shot) const override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, angle, spin;
  };

  void emit(int count);
  float draw(Vec2 range);
  Vec3 drawDirection();
  Color colorAt(float life) const;

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float elapsed_ = 0, owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
