/*
 * Keeps a list of the enabled colliders, which triggers and raycasts both walk. On a fixed step a
 * trigger gathers the boxes that overlap its own and compares them with those of the step before;
 * the differences go out as messages, exits first. Raycasts work in the space of each box, so a
 * turned box is hit exactly, while triggers compare the upright boxes around the turned ones.
 */
#include "engine/world/BoxCollider.h"

#include "engine/runtime/Codecs.h"

namespace engine {
namespace {

std::vector<BoxCollider*>& running() {
  static auto& colliders = *new std::vector<BoxCollider*>;
  return colliders;
}

/// Sends the message for each of `these` that is not among `those`.
void announce(std::string_view message, Ref<BoxCollider> trigger, const std::vector<Ref<BoxCollider>>& these,
              const std::vector<Ref<BoxCollider>>& those) {
  for (const Ref<BoxCollider>& other : these) {
    if (!other || std::find(those.begin(), those.end(), other.get()) != those.end()) continue;
    trigger->node().send(message, other);
    other->node().send(message, trigger);
  }
}

}  // namespace

VG_DESCRIBE(BoxCollider) { VG_FIELDS(center, size, isTrigger); }

Bounds BoxCollider::bounds() const { return Bounds{center, size}.transformed(node().worldMatrix()); }

void BoxCollider::OnEnable() { running().push_back(this); }

void BoxCollider::OnDisable() {
  std::erase(running(), this);
  // No exit is announced here; once enabled again, a trigger announces whatever it then overlaps
  // as entering.
  inside_.clear();
}

void BoxCollider::FixedUpdate() {
  if (!isTrigger) return;
  const Bounds own = bounds();
  std::vector<Ref<BoxCollider>> now;
  for (BoxCollider* other : running())
    if (other != this && own.overlaps(other->bounds())) now.emplace_back(other);
  // Stored before any message goes out: a handler may disable this trigger, which clears
  // `inside_`, while the messages run from the two local lists.
  const auto before = std::exchange(inside_, now);
  announce("OnTriggerExit", this, before, now);
  announce("OnTriggerEnter", this, now, before);
}

std::vector<RayHit> raycastAll(const Ray& ray, float reach, LayerMask layers) {
  std::vector<RayHit> hits;
  for (BoxCollider* box : running()) {
    const Mat4& place = box->node().worldMatrix();
    // A box flattened to no volume has no inverse matrix to bring the ray into its space.
    if (box->isTrigger || !(layers & maskOf(box->node().layer)) || glm::determinant(place) == 0) continue;
    const Mat4 toLocal = glm::inverse(place);
    // The direction is not normalised again, so that distances hold in the world too: in a box
    // scaled by 2 a unit direction becomes 0.5 long, and the distance to a face comes out the
    // same.
    const Ray local{toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)};
    if (const auto distance = Bounds{box->center, box->size}.entry(local); distance && *distance <= reach)
      hits.push_back({box, ray.at(*distance), *distance});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RayHit> raycast(const Ray& ray, float reach, LayerMask layers) {
  const auto hits = raycastAll(ray, reach, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
