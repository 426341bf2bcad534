#include "engine/world/Shot.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Node.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

/// Up to here it is cheaper to transform a mesh into a shared buffer than to give it a call of its own.
constexpr std::size_t kMostMergedVertices = 96;

std::size_t drawCallsOfLastShot = 0;

class Digest {
 public:
  /// For types without padding.
  template <class... Plain>
  void add(const Plain&... values) {
    (addBytes({reinterpret_cast<const char*>(&values), sizeof values}), ...);
  }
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
  const Vec2 span(uv.width, -uv.height);
  return {layer.scale * span, Vec2(uv.x, uv.yMax()) + layer.offset * span};
}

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
      target_(camera.target) {}

bool Shot::sees(const Bounds& box) const {
  const Mat4 rows = glm::transpose(setting_.viewProjection);
  for (int axis = 0; axis < 3; ++axis)
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
      if (!(glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.size) / 2 >= 0)) return false;
  return true;
}

Shot::Item Shot::itemFor(const Material& material, const Picture& picture, Vec3 anchor, int order) const {
  const bool shaded = !material.shader.empty();
  const float distance = glm::dot(setting_.distancePlane, Vec4(anchor, 1));
  return {.look = {picture ? picture.texture() : Texture::white(), material.blend, material.lit,
                   shaded ? std::make_shared<const Material>(material) : nullptr},
          .queue = material.queue(),
          .order = order,
          .distance = std::isnan(distance) ? 0 : distance,
          .place = Mat4(1),
          .color = shaded ? Color::white() : material.color() * material.color(Material::kTint),
          .uvMap = uvMapOf(picture, material.layer())};
}

void Shot::addMesh(const Shared<const Mesh>& mesh, const Mat4& place, std::span<const Shared<Material>> materials,
                   int order) {
  const Bounds box = mesh->bounds().transformed(place);
  if (materials.empty() || !sees(box)) return;
  for (std::size_t part = 0; part < mesh->parts().size(); ++part) {
    const Material& material = *materials[std::min(part, materials.size() - 1)];
    Item& item = items_.emplace_back(itemFor(material, material.picture(), box.center, order));
    item.mesh = mesh;
    item.first = part;
    item.place = place;
  }
}

void Shot::addQuads(std::span<const Quad> quads, const Picture& picture, const Material& material, Vec3 anchor,
                    int order) {
  const std::size_t first = quads_.size();
  for (const Quad& quad : quads)
    if (quad.color.a > 0 && sees({quad.center, glm::abs(quad.across) + glm::abs(quad.up)})) quads_.push_back(quad);
  if (quads_.size() == first) return;
  Item& item = items_.emplace_back(itemFor(material, picture, anchor, order));
  item.first = first;
  item.count = quads_.size() - first;
}

/// Solid things go near to far, so that hidden pixels are never shaded, but with the copies of a large mesh together;
/// blended things go far to near.
void Shot::arrange() {
  const auto isLarge = [](const Item& item) { return item.mesh && item.mesh->vertices().size() > kMostMergedVertices; };
  const auto areCopies = [](const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.first == b.first && a.color == b.color && a.uvMap == b.uvMap;
  };
  const auto rank = [&](const Item& item) {
    const bool solid = item.look.blend == Blend::Opaque || item.look.blend == Blend::Cutout;
    const std::uint64_t kin = solid && isLarge(item) ? item.mesh->serial() : ~std::uint64_t(0);
    return std::tuple(item.queue, item.order, !solid, kin, solid ? item.distance : -item.distance);
  };
  std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });

  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const bool merged = !isLarge(item);
    if (i > 0 && batches_.back().merged == merged && items_[i - 1].look == item.look &&
        (merged || (areCopies(items_[i - 1], item) && i - batches_.back().first < kMostCopies)))
      batches_.back().end = i + 1;
    else
      batches_.push_back({i, i + 1, merged});
  }
}

std::uint64_t Shot::signature() const {
  Digest digest;
  digest.add(setting_, clears_, target_.get());
  digest.addBytes({reinterpret_cast<const char*>(quads_.data()), quads_.size() * sizeof(Quad)});
  for (const Item& item : items_) {
    digest.add(item.look.texture.get(), item.look.blend, item.look.lit, item.first, item.count, item.color, item.uvMap);
    if (item.mesh) digest.add(item.mesh->serial(), item.place);
    if (item.look.shaded) digest.addProperties(*item.look.shaded);
  }
  return digest.value;
}

void Shot::submit() && {
  if (items_.empty() && texts_.empty() && !clears_) return;
  arrange();
  drawCallsOfLastShot = batches_.size();
  const auto shot = std::make_shared<const Shot>(std::move(*this));
  DrawList::current().custom(shot->signature(), [shot](const Surface& screen) { shot->rasterise(screen); });
  if (!shot->target_) shot->drawTexts();
}

std::size_t Shot::lastDrawCalls() { return drawCallsOfLastShot; }

}  // namespace engine
