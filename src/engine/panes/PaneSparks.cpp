/*
 * Emits, moves and paints short-lived pictures. `play` fires the burst and turns on the steady
 * emission, which `Update` continues through `emit` while it ages, moves and drops the sparks.
 * Positions are kept in the parent's space, so `extent` and `paint` subtract the node's present
 * position to return to the widget's own. Disabling the widget clears them all.
 */
#include "engine/panes/PaneSparks.h"

#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Node.h"

namespace engine {
namespace {
constexpr float kLongestStep = 0.25f;  // a long frame must not bring a flood
constexpr Vec2 kEitherWay{-1, 1};
}  // namespace

VG_DESCRIBE(PaneSparks) {
  VG_FIELDS(picture, effect, rate, burst, duration, maxSparks, playOnEnable, direction, spread, gravity, drag, lifetime,
            speed, sparkSize, spin, growth, colors);
}

void PaneSparks::OnEnable() {
  // Shared by all instances, so that widgets enabled together do not draw the same sparks.
  static unsigned lastSeed = 0;
  Super::OnEnable();
  random_.seed(++lastSeed * 7919);
  clear();
  if (playOnEnable) play();
}

void PaneSparks::OnDisable() {
  Super::OnDisable();
  emitting_ = false;
  clear();
}

void PaneSparks::play() {
  emitting_ = rate > 0;
  // Sparks still alive from an earlier start stay, and count against `maxSparks` in the new burst.
  elapsed_ = owed_ = 0;
  emit(burst);
}

float PaneSparks::draw(Vec2 range) {
  return glm::mix(range.x, range.y, std::uniform_real_distribution<float>()(random_));
}

Vec2 PaneSparks::origin() const { return Vec2(node().localPosition()); }

void PaneSparks::emit(int count) {
  const Extent box = PaneWidget::extent();
  for (; count > 0 && std::ssize(sparks_) < maxSparks; --count) {
    const Vec2 place =
        origin() + Vec2(glm::mix(box.min.x, box.max.x, draw({0, 1})), glm::mix(box.min.y, box.max.y, draw({0, 1})));
    const float angle = draw(kEitherWay) * glm::pi<float>();
    const Vec2 any(std::cos(angle), std::sin(angle));
    Vec2 way = glm::mix(direction, any, spread);
    // The mix can cancel out, as (0, 1) with (0, -1) at a spread of 0.5, and zero cannot be
    // normalized.
    way = way == Vec2(0) ? any : glm::normalize(way);
    sparks_.push_back({place, way * draw(speed), 0, draw(lifetime), draw(sparkSize),
                       spin == Vec2(0) ? 0.f : draw({0, 360}), draw(spin)});
  }
}

void PaneSparks::Update() {
  if (!isPlaying()) return;
  const float step = std::min(clock::deltaTime(), kLongestStep);
  for (Spark& spark : sparks_) {
    spark.age += step;
    spark.velocity = spark.velocity * std::max(1 - drag * step, 0.f) + gravity * step;
    spark.position += spark.velocity * step;
    spark.angle += spark.spin * step;
  }
  std::erase_if(sparks_, [](const Spark& spark) { return spark.age >= spark.lifetime; });
  if (!emitting_) return;
  // At a rate of 10, a step of 0.25 owes 2.5 sparks: two are born and the half is carried over.
  // Whole ones refused at `maxSparks` are dropped, not saved up.
  owed_ += rate * step;
  emit(int(owed_));
  owed_ -= std::floor(owed_);
  elapsed_ += step;
  emitting_ = duration <= 0 || elapsed_ < duration;
}

Color PaneSparks::colorAt(float life) const {
  if (colors.size() < 2) return colors.empty() ? Color::white() : colors.front();
  const float position = life * float(colors.size() - 1);
  // Capped so that `from + 1` exists: with three colors, a life of 0.75 falls halfway between the
  // last two, and a life of 1 on the last.
  const auto from = std::min<std::size_t>(std::size_t(std::max(position, 0.f)), colors.size() - 2);
  return mix(colors[from], colors[from + 1], position - float(from));
}

Extent PaneSparks::extent() const {
  if (sparks_.empty()) return PaneWidget::extent();
  Extent box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const Vec2 here = origin();
  for (const Spark& spark : sparks_) {
    // A whole side, not half of one, leaves room for the corners of a turned picture.
    const float half = spark.size * std::max(1.f, growth);
    box.min = glm::min(box.min, spark.position - here - half);
    box.max = glm::max(box.max, spark.position - here + half);
  }
  return box;
}

// The rectangle runs y down in the node's space; the sparks keep y up, measured in the parent's.
void PaneSparks::paint(const Rect&) {
  if (!picture) return;
  const Vec2 here = origin();
  const Mat4 upright = Gui::matrix();
  for (const Spark& spark : sparks_) {
    const float life = spark.lifetime > 0 ? spark.age / spark.lifetime : 1;
    const float side = spark.size * glm::mix(1.f, growth, life);
    const Vec2 at = spark.position - here;
    const Rect place{at.x - side / 2, -at.y - side / 2, side, side};
    if (spark.angle != 0) Gui::transformAround(place.center(), spark.angle);
    Gui::picture(place, picture, {.color = colorAt(life), .effect = effect});
    // Otherwise the turns would add up from spark to spark.
    if (spark.angle != 0) Gui::setMatrix(upright);
  }
}

}  // namespace engine
