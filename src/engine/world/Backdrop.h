// What a camera keeps of its own drawing from one frame to the next: the layers that lie still under whatever moves,
// drawn once into an image of their own, from which a frame drawn again in parts copies them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;

class Backdrop {
 public:
  /// Takes note of a shot's layers, the digests of its first batches, as many as the place, the first time that a part
  /// of it is drawn, and of how many of them stand as they did in the shot noted before.
  void note(std::span<const std::uint64_t> layers, std::uint64_t shot);
  /// Of the shot noted last, how many of its first batches stand as they did in the shot before it.
  std::size_t steady() const { return steady_; }
  /// How many of its first batches a shot of these layers finds drawn here, for a surface of `size`; none when the
  /// image holds other batches or has left the GPU.
  std::size_t holds(std::span<const std::uint64_t> layers, glm::ivec2 size) const;
  /// Draws the image again, as the first `batches` of these layers, by `draw`, with its framebuffer bound.
  void keep(std::span<const std::uint64_t> layers, std::size_t batches, glm::ivec2 size,
            const std::function<void()>& draw);
  /// Puts what it holds onto the framebuffer bound, wherever the scissor lets, with blending off. Leaves its own
  /// program in use.
  void copy() const;
  /// As large as the surface that the camera draws on; it leaves the GPU when unused for long, as pictures do.
  const std::shared_ptr<Texture>& image() const { return image_; }

 private:
  std::shared_ptr<Texture> image_;
  std::size_t batches_ = 0;  ///< How many of a shot's first batches the image holds.
  std::uint64_t holds_ = 0;  ///< Their digest, with all that they were drawn through.
  std::vector<std::uint64_t> lastLayers_;
  std::size_t steady_ = 0;
  std::uint64_t lastShot_ = 0;  ///< The serial of the shot noted last.
};

}  // namespace engine
