// How a drawing samples a texture: the longest steps across its texels that a pixel makes, which tell whether the full
// size alone is read or the texture is drawn smaller, and the sampler that reads the full size only.
#include <cmath>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace engine {

void UvSteps::add(Vec2 a, Vec2 uvA, Vec2 b, Vec2 uvB, Vec2 c, Vec2 uvC) {
  const Vec2 side = b - a, other = c - a;
  const float area = side.x * other.y - side.y * other.x;
  if (!(std::abs(area) >= 1e-6f)) return;
  const Vec2 along = uvB - uvA, aside = uvC - uvA;
  const Vec2 byX = (along * other.y - aside * side.y) / area, byY = (aside * side.x - along * other.x) / area;
  across = glm::max(across, byX * byX);
  down = glm::max(down, byY * byY);
}

bool Texture::showsFullSizeOnly(const UvSteps& steps) const {
  if (!hasMipmaps()) return true;
  // A level is chosen by the longest step across texels that a pixel makes: up to two texels, and with the bias of
  // a half that the shaders add, it is the full-size one. The margin is for a renderer's rounding.
  constexpr float kMostTexelsSquared = 1.9f * 1.9f;
  const Vec2 texels(uploaded_), squared = texels * texels;
  return uploaded_.x > 0 && glm::dot(squared, steps.across) <= kMostTexelsSquared &&
         glm::dot(squared, steps.down) <= kMostTexelsSquared;
}

bool Texture::minifiedBy(const UvSteps& steps) const {
  constexpr float kMinifiedFromSquared = 1.5f * 1.5f;
  const Vec2 texels(heldSize()), squared = texels * texels;
  return !(glm::dot(squared, steps.across) < kMinifiedFromSquared &&
           glm::dot(squared, steps.down) < kMinifiedFromSquared);
}

void Texture::bindFullSize() const {
  // One sampler for each way of wrapping, made in the current context.
  struct Samplers {
    unsigned context = 0;
    GLuint names[2] = {};
  };
  static Samplers samplers;
  if (samplers.context != gl::contextNumber()) {
    samplers.context = gl::contextNumber();
    glGenSamplers(2, samplers.names);
    for (const int repeats : {0, 1}) {
      const GLuint sampler = samplers.names[repeats];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  glBindSampler(GLuint(unit - GL_TEXTURE0), samplers.names[repeat_ ? 1 : 0]);
}

void Texture::unbindFullSize() {
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  glBindSampler(GLuint(unit - GL_TEXTURE0), 0);
}

}  // namespace engine
