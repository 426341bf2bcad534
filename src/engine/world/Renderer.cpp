/*
 * Keeps the list of enabled renderers and their materials, and turns meshes and sprites into what
 * a `Shot` draws. `OnEnable` and `OnDisable` maintain the list; each `show` here places its thing
 * by the node's world matrix and draws it with the shared materials, of which a default is made on
 * demand.
 */
#include "engine/world/Renderer.h"

#include "engine/world/Codecs.h"
#include "engine/world/Shot.h"

namespace engine {
namespace {

std::vector<const Renderer*>& running() {
  // Never freed, so a renderer disabled while the program exits still finds it.
  static auto& renderers = *new std::vector<const Renderer*>;
  return renderers;
}

}  // namespace

VG_DESCRIBE(Renderer) {
  VG_FIELDS(sortingOrder);
  description.field("materials", &Self::materials_);
  description.key("material", [](Renderer& renderer, const Data& data, Loader& loader) {
    renderer.materials_.resize(1);
    Codec<Shared<Material>>::read(renderer.materials_.front(), data, loader);
  });
}

const std::vector<Shared<Material>>& Renderer::sharedMaterials() const {
  if (materials_.empty()) materials_.push_back(makeShared<Material>());
  return materials_;
}

void Renderer::setMaterials(std::vector<Shared<Material>> materials) {
  // Nulls go, since `materials` and `Shot::addMesh` dereference the entries; if none is left, a
  // default is made on demand.
  std::erase(materials, nullptr);
  materials_ = std::move(materials);
  ownsMaterials_ = false;
}

const std::vector<Shared<Material>>& Renderer::materials() {
  // The flag is set even for an empty list: the default then made belongs to this renderer alone.
  if (!std::exchange(ownsMaterials_, true))
    for (auto& material : materials_) material = makeShared<Material>(*material);
  return sharedMaterials();
}

const std::vector<const Renderer*>& Renderer::all() { return running(); }
void Renderer::OnEnable() { running().push_back(this); }
void Renderer::OnDisable() { std::erase(running(), this); }

VG_DESCRIBE(MeshRenderer) { VG_FIELDS(mesh); }

void MeshRenderer::show(Shot& shot) const {
  if (mesh) shot.addMesh(mesh, node().worldMatrix(), sharedMaterials(), sortingOrder);
}

VG_DESCRIBE(SpriteRenderer) { VG_FIELDS(picture, color, pivot, size, unitsPerPixel, flipX, facesCamera); }

Rect SpriteRenderer::localRect() const {
  const Vec2 extent = size != Vec2(0) || !shownPicture() ? size : shownPicture().size() * unitsPerPixel;
  // With a width of 2 and a pivot of 0.25 the rectangle starts at -0.5, or at -1.5 when flipped.
  return {-extent.x * (flipX ? 1 - pivot.x : pivot.x), -extent.y * pivot.y, extent.x, extent.y};
}

void SpriteRenderer::show(Shot& shot) const {
  const Mat4& place = node().worldMatrix();
  // Facing the camera drops the node's rotation but keeps its scale, the length of each matrix
  // column.
  const Vec3 right = facesCamera ? shot.right() * glm::length(Vec3(place[0])) : Vec3(place[0]);
  const Vec3 up = facesCamera ? shot.up() * glm::length(Vec3(place[1])) : Vec3(place[1]);
  const Rect area = localRect();
  const Shot::Quad quad{Vec3(place[3]) + right * area.center().x + up * area.center().y,
                        right * (flipX ? -area.width : area.width), up * area.height, color};
  shot.addQuads({&quad, 1}, shownPicture(), *sharedMaterial(), place[3], sortingOrder);
}

}  // namespace engine
