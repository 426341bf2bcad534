/*
 * Turns the indexed triangles of a mesh into a flat list of GUI corners, tinted by the material,
 * and draws them in one call during repaint.
 */
#include "ui/painters/MeshPainter.h"

#include "engine/world/Codecs.h"

namespace vellgard {

VG_DESCRIBE(MeshPainter) { VG_FIELDS(meshMat, mesh, scale); }

void MeshPainter::Draw() {
  if (!visible || !Gui::isRepaint() || !mesh || !meshMat) return;
  const Color tint = meshMat->color() * meshMat->color(engine::Material::kTint);
  std::vector<engine::Vertex> corners;
  for (const auto& part : mesh->parts()) {
    for (const std::uint32_t index : part) {
      const engine::MeshVertex& vertex = mesh->vertices()[index];
      // The y axis is turned over and depth dropped: with scale 10, (2, 3, 1) lands at (20, -30)
      // from the corner.
      const Vec2 offset = Vec2(vertex.position * scale) * Vec2(1, -1);
      corners.push_back({rect.position() + offset, {vertex.uv.x, 1 - vertex.uv.y}, vertex.color * tint});
    }
  }
  const GuiScope restore;
  if (meshMat->blend == engine::Blend::Additive) Gui::setEffect(engine::Effect::Additive);
  Gui::triangles(meshMat->picture(), corners);
}

}  // namespace vellgard
