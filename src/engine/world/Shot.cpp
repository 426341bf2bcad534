/*
 * Gathers what one camera sees, sorts and batches it, and tells where it differs from an earlier
 * shot. `addMesh` and `addQuads` cull against the view and append items; the quads of all items
 * lie in one shared list. `submit` ends the gathering: it calls `arrange`, which sorts the items,
 * makes their digests and cuts them into batches, then moves the shot to the heap and puts it on
 * the draw list as a `ShotPass`. `signature` and `changedSince` read those digests, so `arrange`
 * must have run first.
 */
#include "engine/world/Shot.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Node.h"
#include "engine/world/Backdrop.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

/// Up to here it is cheaper to transform a mesh into a shared buffer than to give it a call of its own.
constexpr std::size_t kMostMergedVertices = 96;

std::size_t drawCallsOfLastShot = 0;
std::uint64_t lastShotSerial = 0;

// A running hash by which things are compared without keeping their contents. Values go in as raw
// bytes, so padding would bring in bytes that mean nothing, and a pointer counts by its address,
// not by what it points to.
class Digest {
 public:
  /// For types without padding.
  template <class... Plain>
  void add(const Plain&... values) {
    (addBytes({reinterpret_cast<const char*>(&values), sizeof values}), ...);
  }
  // Multiplying before adding makes the order count, so the same things drawn in another order
  // give another value.
  void addBytes(std::string_view bytes) { value = value * 0x9e3779b97f4a7c15 + std::hash<std::string_view>()(bytes); }
  void addProperties(const Material& material) {
    addBytes(material.shader);
    for (const auto& [name, number] : material.numbers()) add(number);
    for (const auto& [name, color] : material.colors()) add(color);
    for (const auto& [name, layer] : material.layers())
      add(layer.picture ? layer.picture.texture().get() : nullptr, uvMapOf(layer.picture, layer));
  }

  std::uint64_t value = 0;
};

}  // namespace

Vec4 uvMapOf(const Picture& picture, const Material::Layer& layer) {
  const Rect uv = picture ? picture.uv() : Rect(0, 0, 1, 1);
  // The height is negative because v is turned over: for a whole sheet with scale 1 and offset 0
  // the result is (1, -1, 0, 1), which takes v = 0 to 1 and v = 1 to 0.
  const Vec2 span(uv.width, -uv.height);
  return {layer.scale * span, Vec2(uv.x, uv.yMax()) + layer.offset * span};
}

// `setting_` is built from `view_`, which must therefore stay declared before it in the class.
Shot::Shot(const Camera& camera)
    : camera_(&camera),
      view_(camera.viewMatrix()),
      setting_{camera.projectionMatrix() * view_,
               glm::row(view_, 2),
               camera.viewport,
               camera.background,
               camera.fogColor,
               camera.fogRange},
      clears_(camera.clears),
      target_(camera.target),
      backdrop_(camera.target ? nullptr : camera.backdrop()),
      serial_(++lastShotSerial) {}

bool Shot::needsDepth() const {
  return std::any_of(items_.begin(), items_.end(), [](const Item& item) {
    return item.look.blend == Blend::Opaque || item.look.blend == Blend::Cutout;
  });
}

bool Shot::sees(const Bounds& box) const {
  // Sums and differences of the matrix's rows give the six planes of the view. A box is out only
  // if it lies wholly beyond one of them: with a unit normal along x and a size of 2, a centre 0.9
  // beyond still leaves -0.9 + 1 = 0.1, so it is kept. The negated test also rejects a box whose
  // numbers are NaN.
  const Mat4 rows = glm::transpose(setting_.viewProjection);
  for (int axis = 0; axis < 3; ++axis)
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
      if (!(glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.size) / 2 >= 0)) return false;
  return true;
}

Shot::Item Shot::itemFor(const Material& material, const Picture& picture, Vec3 anchor, int order) const {
  const bool shaded = !material.shader.empty();
  const float distance = glm::dot(setting_.distancePlane, Vec4(anchor, 1));
  // A material with a shader is copied, so later changes to it do not reach this shot. Each copy
  // has its own pointer, so the look equals no other item's and the item stays alone in its batch.
  // A NaN distance becomes 0, since NaN has no place in an order and would break the sort.
  return {.look = {picture ? picture.texture() : Texture::white(), material.blend, material.lit,
                   shaded ? std::make_shared<const Material>(material) : nullptr},
          .queue = material.queue(),
          .order = order,
          .distance = std::isnan(distance) ? 0 : distance,
          .place = Mat4(1),
          .color = shaded ? Color::white() : material.color() * material.color(Material::kTint),
          .uvMap = uvMapOf(picture, material.layer())};
}

std::optional<Rect> Shot::reachOf(std::span<const Vec3> points) const {
  const Vec2 screen = Screen::size();
  const Rect& view = setting_.viewport;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec3& point : points) {
    const Vec4 clip = setting_.viewProjection * Vec4(point, 1);
    if (!(clip.w > 0)) return std::nullopt;  // behind the eye, where a perspective has no place for it
    // From clip space, -1 to 1, to shares of the viewport, then to the screen with y turned over:
    // in a full viewport a clip y of 0.5 becomes 0.75 from the bottom, so 0.25 from the top.
    const Vec2 shown = (Vec2(clip) / clip.w + 1.f) / 2.f;
    const Vec2 pixel(view.x + shown.x * view.width, 1 - (view.y + shown.y * view.height));
    low = glm::min(low, pixel * screen);
    high = glm::max(high, pixel * screen);
  }
  return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

std::optional<Rect> Shot::reachOf(const Bounds& box) const {
  const Vec3 low = box.min(), high = box.max();
  std::array<Vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i)
    corners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
  return reachOf(corners);
}

void Shot::addMesh(const Shared<const Mesh>& mesh, const Mat4& place, std::span<const Shared<Material>> materials,
                   int order) {
  // The box of the whole mesh serves all its parts: they are culled together and share one sorting
  // distance and one reach.
  const Bounds box = mesh->bounds().transformed(place);
  if (materials.empty() || !sees(box)) return;
  const std::optional<Rect> reach = reachOf(box);
  for (std::size_t part = 0; part < mesh->parts().size(); ++part) {
    const Material& material = *materials[std::min(part, materials.size() - 1)];
    Item& item = items_.emplace_back(itemFor(material, material.picture(), box.center, order));
    item.mesh = mesh;
    item.first = part;
    item.place = place;
    item.reach = reach;
  }
}

void Shot::addQuads(std::span<const Quad> quads, const Picture& picture, const Material& material, Vec3 anchor,
                    int order) {
  // Quads are culled one by one, and those left form an unbroken run from here, which is how the
  // item refers to them. If none is left, no item is added.
  const std::size_t first = quads_.size();
  for (const Quad& quad : quads)
    if (quad.color.a > 0 && sees({quad.center, glm::abs(quad.across) + glm::abs(quad.up)})) quads_.push_back(quad);
  if (quads_.size() == first) return;
  Item& item = items_.emplace_back(itemFor(material, picture, anchor, order));
  item.first = first;
  item.count = quads_.size() - first;
  std::vector<Vec3> corners;
  for (const Quad& quad : std::span(quads_).subspan(first))
    for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
      corners.push_back(quad.center + quad.across * (side.x / 2) + quad.up * (side.y / 2));
  item.reach = reachOf(corners);
}

/// Solid things go near to far, so that hidden pixels are never shaded, but with the copies of a large mesh together;
/// blended things go far to near.
void Shot::arrange() {
  const auto isLarge = [](const Item& item) { return item.mesh && item.mesh->vertices().size() > kMostMergedVertices; };
  // A large mesh is drawn with the colour and uv map of its batch's first item, so copies must
  // agree in both; only their places may differ.
  const auto areCopies = [](const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.first == b.first && a.color == b.color && a.uvMap == b.uvMap;
  };
  const auto rank = [&](const Item& item) {
    const bool solid = item.look.blend == Blend::Opaque || item.look.blend == Blend::Cutout;
    // Large solid meshes are grouped by serial before distance counts, so copies become neighbours
    // and can share a batch. Everything else gets the highest value and is sorted by distance
    // alone within its queue and order. Blended things negate it: of two at 3 and 8, -8 comes
    // first, so the farther is drawn first.
    const std::uint64_t kin = solid && isLarge(item) ? item.mesh->serial() : ~std::uint64_t(0);
    return std::tuple(item.queue, item.order, !solid, kin, solid ? item.distance : -item.distance);
  };
  // Stable, so that items of equal rank keep the order in which they were added.
  std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
  for (Item& item : items_) {
    Digest digest;
    digest.add(item.look.texture.get(), item.look.blend, item.look.lit, item.count, item.color, item.uvMap);
    // The quads of one thing start wherever those of the things before it end, so only what they hold counts.
    if (item.mesh) digest.add(item.mesh->serial(), item.first, item.place);
    if (!item.mesh) digest.addBytes({reinterpret_cast<const char*>(&quads_[item.first]), item.count * sizeof(Quad)});
    if (item.look.shaded) digest.addProperties(*item.look.shaded);
    item.digest = digest.value;
  }

  // Only neighbours are joined, as anything else would change the sorted order. Of 40 copies of a
  // large mesh, the first 32 fill one batch and the other 8 start a second.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const bool merged = !isLarge(item);
    if (i > 0 && batches_.back().merged == merged && items_[i - 1].look == item.look &&
        (merged || (areCopies(items_[i - 1], item) && i - batches_.back().first < kMostCopies)))
      batches_.back().end = i + 1;
    else
      batches_.push_back({i, i + 1, merged});
  }

  // The digest is never restarted, so each entry covers all the batches before it: three batches
  // give four entries, and where an entry matches that of another shot, so does everything drawn
  // up to there.
  Digest layers;
  layers.add(setting_, clears_);
  layers_.push_back(layers.value);
  for (const Batch& batch : batches_) {
    for (std::size_t i = batch.first; i < batch.end; ++i) layers.add(items_[i].digest);
    layers_.push_back(layers.value);
  }
}

std::uint64_t Shot::signature() const {
  Digest digest;
  digest.add(setting_, clears_, target_.get());
  for (const Item& item : items_) digest.add(item.digest);
  return digest.value;
}

std::optional<Region> Shot::changedSince(const Shot& before) const {
  // What a camera draws into a texture shows wherever the texture does, which a frame cannot follow.
  if (target_ || before.target_ || clears_ != before.clears_) return std::nullopt;
  const Setting &a = setting_, &b = before.setting_;
  // A change in any of these may alter every pixel of the camera's view, so no smaller region can
  // be told.
  if (a.viewProjection != b.viewProjection || a.distancePlane != b.distancePlane || a.viewport != b.viewport ||
      a.background != b.background || a.fogColor != b.fogColor || a.fogRange != b.fogRange)
    return std::nullopt;

  // Things that move are sorted again by their distance, so one walker shifts the places of many others. Whatever
  // is in both shots must keep its order, or what overlaps might change; then only the rest is drawn again.
  const auto keys = [](const std::vector<Item>& items) {
    std::vector<std::uint64_t> keys;
    for (const Item& item : items) {
      Digest digest;
      digest.add(item.digest);
      // The reach is in pixels, so it also tells apart shots made at different screen sizes, which
      // the setting does not hold.
      if (item.reach) digest.add(*item.reach);
      keys.push_back(digest.value);
    }
    return keys;
  };
  const FrameDifference difference = compareFrames(keys(items_), keys(before.items_));
  if (difference.reordered) return std::nullopt;
  // A thing that moved is in both lists, with its new place and its old one: the first must be
  // drawn and the second uncovered.
  std::vector<const Item*> changed;
  for (const std::size_t i : difference.onlyNow) changed.push_back(&items_[i]);
  for (const std::size_t i : difference.onlyBefore) changed.push_back(&before.items_[i]);
  Region damage;
  for (const Item* item : changed) {
    // One changed item of unknown reach could be anywhere, so the whole answer is given up.
    if (!item->reach) return std::nullopt;
    damage.add(*item->reach);
  }
  return damage;
}

/// A shot as a frame's custom pass, which can tell where it differs from the shot of the frame before.
class ShotPass final : public CustomPass {
 public:
  explicit ShotPass(std::shared_ptr<const Shot> shot) : shot_(std::move(shot)) {}
  void render(const Surface& surface) const override { shot_->rasterise(surface); }
  bool tellsChanges() const override { return !shot_->target_; }
  std::optional<Region> changedSince(const CustomPass& before) const override {
    const auto* shot = dynamic_cast<const ShotPass*>(&before);
    return shot ? shot_->changedSince(*shot->shot_) : std::nullopt;
  }
  void markShown() const override { shot_->markShown(); }
  /// One that draws into a texture gives it a depth buffer of its own.
  bool mayNeedDepth() const override { return !shot_->target_ && shot_->needsDepth(); }
  // True only if the clear covers the full screen; with a smaller viewport, or no clear, what lies
  // beneath still shows.
  bool overwritesScreen() const override {
    return !shot_->target_ && shot_->clears_ && shot_->setting_.viewport == Rect(0, 0, 1, 1);
  }

 private:
  std::shared_ptr<const Shot> shot_;
};

void Shot::submit() && {
  // A camera that clears is submitted even with nothing to show, since its background still has to
  // be drawn.
  if (items_.empty() && texts_.empty() && !clears_) return;
  arrange();
  // Read before the move below, which empties `batches_`.
  drawCallsOfLastShot = batches_.size();
  const auto shot = std::make_shared<const Shot>(std::move(*this));
  DrawList::current().custom(shot->signature(), std::make_shared<const ShotPass>(shot));
  if (!shot->target_) shot->drawTexts();
}

std::size_t Shot::lastDrawCalls() { return drawCallsOfLastShot; }

}  // namespace engine
