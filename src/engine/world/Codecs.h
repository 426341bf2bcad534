// Meshes and materials as fields of templates. Include it where a `VG_DESCRIBE` names one.
#pragma once

#include "engine/gui/Codecs.h"
#include "engine/runtime/Codecs.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

namespace engine {

/// The path of a mesh.
VG_DECLARE_CODEC(Shared<const Mesh>);
/// The path of a material file, or what such a file holds.
VG_DECLARE_CODEC(Shared<Material>);

}  // namespace engine
