/*
 * Simulates particles in the space of their node and shows them as quads that face the camera.
 * `play` sends out the burst and starts the steady flow; `Update` then moves the living particles,
 * removes the expired and emits what the rate has brought due. Positions become world positions
 * only in `show`, so living particles, and the pull of gravity, follow the node as it moves and
 * turns.
 */
#include "engine/world/ParticleEmitter.h"

#include "engine/runtime/Clock.h"
#include "engine/world/Codecs.h"
#include "engine/world/Shot.h"

namespace engine {
namespace {
constexpr float kLongestStep = 0.25f;  // a long frame must not bring a flood
constexpr Vec2 kEitherWay{-1, 1};
}  // namespace

VG_DESCRIBE(ParticleEmitter) {
  VG_FIELDS(picture, rate, burst, duration, playOnEnable, destroysNode, area, direction, spread, flat, gravity, drag,
            lifetime, speed, size, spin, growth, colors);
}

void ParticleEmitter::OnEnable() {
  static unsigned lastSeed = 0;
  Renderer::OnEnable();
  // Each enabling gets another seed, so that emitters of the same settings do not move alike.
  random_.seed(++lastSeed * 7919);
  clear();
  if (playOnEnable) play();
}

void ParticleEmitter::play() {
  emitting_ = rate > 0;
  // Particles already in flight stay; only the flow's clock starts over.
  elapsed_ = owed_ = 0;
  emit(burst);
}

float ParticleEmitter::draw(Vec2 range) {
  return glm::mix(range.x, range.y, std::uniform_real_distribution<float>()(random_));
}

Vec3 ParticleEmitter::drawDirection() {
  const float angle = draw(kEitherWay) * glm::pi<float>(), depth = flat ? 0 : draw(kEitherWay);
  // Drawing the depth evenly and fitting the circle's radius to it spreads directions evenly over
  // the sphere; a flat emitter keeps to the circle at depth 0.
  const Vec3 any(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - depth * depth), depth);
  const Vec3 way = glm::mix(direction, any, spread);
  // Opposite directions can cancel out at a spread of 0.5, and a zero vector cannot be normalised.
  return way == Vec3(0) ? any : glm::normalize(way);
}

void ParticleEmitter::emit(int count) {
  // Whatever exceeds `maxParticles` is dropped, not made up for later.
  for (; count > 0 && std::ssize(particles_) < maxParticles; --count) {
    const Vec3 place{draw(kEitherWay), draw(kEitherWay), draw(kEitherWay)};
    const float angle = spin == Vec2(0) ? 0 : draw({0, 360});
    const Vec3 way = drawDirection();
    particles_.push_back({place * area / 2.f, way * draw(speed), 0, draw(lifetime), draw(size), angle, draw(spin)});
  }
}

void ParticleEmitter::Update() {
  if (!isPlaying()) return;
  const float step = std::min(clock::deltaTime(), kLongestStep);
  for (Particle& particle : particles_) {
    // Age takes the whole frame while motion takes the capped step: after a frame of 1 s a
    // particle is 1 s older but has moved for 0.25 s.
    particle.age += clock::deltaTime();
    // The floor of 0 makes strong drag stop a particle instead of throwing it back: a drag of 10
    // over 0.25 s would give -1.5.
    particle.velocity = particle.velocity * std::max(1 - drag * step, 0.f) + gravity * step;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  // Removed before emitting, to make room below `maxParticles`.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (emitting_) {
    owed_ += rate * step;
    emit(saturate<int>(owed_));
    // The fraction carries over: a rate of 30 at 60 frames a second owes 0.5 a frame, so one
    // particle every second frame.
    owed_ = glm::fract(owed_);
    elapsed_ += clock::deltaTime();
    emitting_ = duration <= 0 || elapsed_ < duration;
  }
  if (destroysNode && !isPlaying()) destroyNodeOf(this);
}

Color ParticleEmitter::colorAt(float life) const {
  if (colors.size() < 2) return colors.empty() ? Color::white() : colors.front();
  const float position = life * float(colors.size() - 1);
  // Stopping at the last pair lets a life of 1 reach the last colour. With three colours, 0.75
  // gives position 1.5, halfway from the second to the third.
  const auto from = std::min<std::size_t>(saturate<unsigned>(position), colors.size() - 2);
  return mix(colors[from], colors[from + 1], position - float(from));
}

void ParticleEmitter::show(Shot& shot) const {
  // The length of the node's x axis stands for its scale in both directions of the quad.
  const float scale = glm::length(Vec3(node().worldMatrix()[0]));
  const float tallness = picture ? picture.height() / picture.width() : 1;
  std::vector<Shot::Quad> quads;
  quads.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const float side = particle.size * glm::mix(1.f, growth, life) * scale;
    const float across = std::cos(glm::radians(particle.angle)) * side;
    const float along = std::sin(glm::radians(particle.angle)) * side;
    quads.push_back({node().toWorld(particle.position), shot.right() * across + shot.up() * along,
                     (shot.up() * across - shot.right() * along) * tallness, colorAt(life)});
  }
  shot.addQuads(quads, picture, *sharedMaterial(), node().position(), sortingOrder);
}

}  // namespace engine
