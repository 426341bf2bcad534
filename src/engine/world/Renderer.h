// The components that cameras see. One that is disabled, or on an inactive node, is not drawn.
#pragma once

#include "engine/runtime/Component.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

namespace engine {

class Shot;

class Renderer : public Component {
  VG_CLASS(Renderer, Component)

  /// As the template gave them, shared with every copy. There is always a first.
  const std::vector<Shared<Material>>& sharedMaterials() const;
  const Shared<Material>& sharedMaterial() const { return sharedMaterials().front(); }
  void setMaterials(std::vector<Shared<Material>> materials);
  void setMaterial(Shared<Material> material) { setMaterials({std::move(material)}); }
  /// This renderer's own copies, made on first use: changing them changes no other renderer.
  const std::vector<Shared<Material>>& materials();
  Material& material() { return *materials().front(); }

  /// Within a render queue a higher order is in front, whatever the distance.
  int sortingOrder = 0;

  /// Adds what it shows to a camera's shot.
  virtual void show(Shot& shot) const {}
  /// The running ones, in the order in which they were enabled.
  static const std::vector<const Renderer*>& all();

  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable std::vector<Shared<Material>> materials_;
  bool ownsMaterials_ = false;
};

/// Shows a mesh: each part with the material of the same index, or else the last.
class MeshRenderer : public Renderer {
  VG_CLASS(MeshRenderer, Renderer)

  Shared<const Mesh> mesh;

  void show(Shot& shot) const override;
};

/// Shows a picture in the node's x-y plane.
class SpriteRenderer : public Renderer {
  VG_CLASS(SpriteRenderer, Renderer)

  Picture picture;  ///< When empty, the material's main picture.
  Color color;
  Vec2 pivot{0.5f};  ///< The point of the picture that lies on the node, from its bottom left.
  Vec2 size{0};      ///< In world units; zero takes the picture's design size times `unitsPerPixel`.
  float unitsPerPixel = 0.01f;
  bool flipX = false;
  bool facesCamera = false;

  /// Where it lies around its node.
  Rect localRect() const;
  const Picture& shownPicture() const { return picture ? picture : sharedMaterial()->picture(); }
  void show(Shot& shot) const override;
};

}  // namespace engine
