// Triangles, in one list per material. A mesh never changes: to show other triangles, make another.
#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/world/Bounds.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec2 uv{0};  ///< Over the material's picture, from its bottom left.
  Color color;
  Vec3 normal{0, 1, 0};
};

class Mesh {
 public:
  using Triangles = std::vector<std::uint32_t>;
  /// A run of a part's triangles, in their own order, and the box around them.
  struct Chunk {
    std::size_t first, count;  ///< Among the part's indices.
    Bounds bounds;
  };

  /// Throws for an index beyond the vertices.
  Mesh(std::vector<MeshVertex> vertices, std::vector<Triangles> parts);
  Mesh(const Mesh&) = delete;
  ~Mesh();

  /// A baked ".mesh" by resource path, "quad" (1 x 1, facing -z) or "plane" (1 x 1, facing up); else null. One read
  /// is shared while something holds it, and goes with its last holder; `load` then reads it again.
  static Shared<const Mesh> load(std::string_view path);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<Triangles>& parts() const { return parts_; }
  const Bounds& bounds() const { return bounds_; }
  /// No two meshes of a run have the same.
  std::uint64_t serial() const { return serial_; }

  /// The runs that a part is cut into, so that what is drawn again in a small place of the screen sends only the
  /// triangles that reach it. A small part is a single run.
  const std::vector<Chunk>& chunksOf(std::size_t part) const { return chunks_.at(part); }

  /// Draws a part with the program in use. Only while rasterising.
  void draw(std::size_t part, std::size_t copies = 1) const;
  /// Draws `count` of a part's indices from its `first`, which begin a triangle.
  void draw(std::size_t part, std::size_t first, std::size_t count, std::size_t copies) const;

 private:
  struct Buffers;

  std::vector<MeshVertex> vertices_;
  std::vector<Triangles> parts_;
  std::vector<std::vector<Chunk>> chunks_;
  Bounds bounds_;
  std::uint64_t serial_;
  mutable std::unique_ptr<Buffers> buffers_;
};

/// Gives each vertex the mean direction of the triangles around it, whose fronts run clockwise.
void computeNormals(std::vector<MeshVertex>& vertices, const Mesh::Triangles& triangles);

/// Describes `MeshVertex` to the bound vertex array.
void describeMeshVertices();

}  // namespace engine
