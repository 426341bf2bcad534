// The GL programs that draw a shot, and how their uniforms are set.
#pragma once

#include <string>

#include "engine/render/Gl.h"
#include "engine/world/Material.h"

namespace engine {

/// Under software GL every instruction of a pixel counts, so each case has a program of its own.
struct ShotVariant {
  std::string shader;  ///< A material's own, or none.
  bool textured, cutout, fog, fullSize = false;
  auto operator<=>(const ShotVariant&) const = default;
};
/// Made the first time that it is asked for in the current context.
const gl::Program& shotProgram(const ShotVariant& variant);

void setUniform(const gl::Program& program, const char* name, Color color);
void setUniform(const gl::Program& program, const char* name, const Vec4& value);
void setUniform(const gl::Program& program, const char* name, const Mat4& value);
/// A material's numbers, colours and pictures other than its main one, each bound to a texture unit from the second.
void setProperties(const gl::Program& program, const Material& material);

}  // namespace engine
