#include "engine/world/Backdrop.h"

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// One triangle over the whole view, which the scissor keeps to the part drawn, and every pixel of it as it is in an
/// image of the surface's size.
constexpr std::string_view kCopyVertexShader = R"(
void main() {
  gl_Position = vec4(float(gl_VertexID & 1) * 4.0 - 1.0, float(gl_VertexID & 2) * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr std::string_view kCopyFragmentShader = R"(
uniform sampler2D kept;
out vec4 pixel;
void main() { pixel = texelFetch(kept, ivec2(gl_FragCoord.xy), 0); })";

const gl::Program& copyProgram() {
  static auto& program = *new std::unique_ptr<gl::Program>;
  if (!program || program->isStale()) program = std::make_unique<gl::Program>(kCopyVertexShader, kCopyFragmentShader);
  return *program;
}

}  // namespace

void Backdrop::note(std::span<const std::uint64_t> layers, std::uint64_t shot) {
  if (shot == lastShot_) return;
  std::size_t steady = 0;
  while (steady + 1 < std::min(layers.size(), lastLayers_.size()) && layers[steady + 1] == lastLayers_[steady + 1])
    ++steady;
  steady_ = steady;
  lastLayers_.assign(layers.begin(), layers.end());
  lastShot_ = shot;
}

std::size_t Backdrop::holds(std::span<const std::uint64_t> layers, glm::ivec2 size) const {
  const bool held = image_ && image_->onGpu() && glm::ivec2(image_->width(), image_->height()) == size &&
                    batches_ < layers.size() && layers[batches_] == holds_;
  return held ? batches_ : 0;
}

void Backdrop::keep(std::span<const std::uint64_t> layers, std::size_t batches, glm::ivec2 size,
                    const std::function<void()>& draw) {
  if (!image_ || glm::ivec2(image_->width(), image_->height()) != size) image_ = Texture::scratchTarget(size.x, size.y);
  batches_ = batches;
  holds_ = layers[batches];
  glBindFramebuffer(GL_FRAMEBUFFER, image_->framebuffer());
  draw();
}

void Backdrop::copy() const {
  // Drawn as any shape, not copied as a block: a renderer on the CPU would wait for all that it has to draw so far
  // before each copy, and each part of a frame would take one.
  glActiveTexture(GL_TEXTURE0);
  image_->bind(false);
  const gl::Program& program = copyProgram();
  program.use();
  glUniform1i(program.uniform("kept"), 0);
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
