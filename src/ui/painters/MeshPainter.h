// A widget that shows a mesh, seen straight on, with its origin at the corner of the widget's rectangle.
#pragma once

#include "ui/widgets/SimpleUIObj.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace vellgard {

class MeshPainter : public SimpleUIObj {
  VG_CLASS(MeshPainter, SimpleUIObj)

  Shared<engine::Material> meshMat;
  Shared<const engine::Mesh> mesh;
  Vec3 scale{1};  ///< GUI units to a unit of the mesh.

  void Draw() override;
};

}  // namespace vellgard
