#include "engine/world/Mesh.h"

#include "engine/content/Resources.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

/// A part is cut into runs of this many triangles: small enough that a run of a ground reaches only a little of the
/// screen, and few enough that telling which runs a place needs costs less than sending them.
constexpr std::size_t kChunkIndices = 3 * 256;

/// A baked mesh is a row of lists, each after its 32-bit length: the vertices, then the indices of every part.
template <class T>
std::vector<T> takeList(std::string_view& bytes) {
  std::uint32_t count = 0;
  if (bytes.size() >= sizeof count) std::memcpy(&count, bytes.data(), sizeof count);
  if (bytes.size() < sizeof count + count * sizeof(T)) throw ContentError("a mesh is cut short");
  std::vector<T> list(count);
  if (count > 0) std::memcpy(list.data(), bytes.data() + sizeof count, count * sizeof(T));
  bytes.remove_prefix(sizeof count + count * sizeof(T));
  return list;
}

Shared<const Mesh> parse(std::string_view bytes) {
  static_assert(sizeof(MeshVertex) == 12 * sizeof(float));
  auto vertices = takeList<MeshVertex>(bytes);
  std::vector<Mesh::Triangles> parts;
  while (!bytes.empty()) parts.push_back(takeList<std::uint32_t>(bytes));
  return makeShared<const Mesh>(std::move(vertices), std::move(parts));
}

Shared<const Mesh> square(Vec3 up, Vec3 normal) {
  std::vector<MeshVertex> corners;
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
    corners.push_back({Vec3(uv.x - 0.5f, 0, 0) + up * (uv.y - 0.5f), uv, Color::white(), normal});
  return makeShared<const Mesh>(std::move(corners), std::vector<Mesh::Triangles>{{0, 1, 2, 0, 2, 3}});
}

/// The meshes read from files, by their folded paths, for as long as a material holds them: a mesh goes with the
/// last template or copy that uses it, as the templates themselves do.
std::map<std::string, std::weak_ptr<const Mesh>>& loadedMeshes() {
  static auto& loaded = *new std::map<std::string, std::weak_ptr<const Mesh>>;
  return loaded;
}

}  // namespace

struct Mesh::Buffers {
  gl::VertexArray array;
  std::vector<std::size_t> offsets;
};

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<Triangles> parts)
    : vertices_(std::move(vertices)), parts_(std::move(parts)) {
  // A mesh built a vertex at a time holds up to twice its size, more or less as its count lies above or below a power
  // of two: the same ground made again with a few more tiles would take twice the memory.
  vertices_.shrink_to_fit();
  parts_.shrink_to_fit();
  for (Triangles& part : parts_) part.shrink_to_fit();
  static std::uint64_t lastSerial = 0;
  serial_ = ++lastSerial;
  for (const Triangles& part : parts_)
    if (part.size() % 3 != 0 || std::any_of(part.begin(), part.end(), [&](auto i) { return i >= vertices_.size(); }))
      throw ContentError("a mesh has a triangle without its corners");
  Vec3 low = vertices_.empty() ? Vec3(0) : vertices_[0].position, high = low;
  for (const MeshVertex& vertex : vertices_) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds_ = Bounds::between(low, high);
  for (const Triangles& part : parts_) {
    std::vector<Chunk>& chunks = chunks_.emplace_back();
    for (std::size_t first = 0; first < part.size(); first += kChunkIndices) {
      const std::size_t count = std::min(kChunkIndices, part.size() - first);
      Vec3 near = vertices_[part[first]].position, far = near;
      for (std::size_t i = first; i < first + count; ++i) {
        near = glm::min(near, vertices_[part[i]].position);
        far = glm::max(far, vertices_[part[i]].position);
      }
      chunks.push_back({first, count, Bounds::between(near, far)});
    }
  }
}

Mesh::~Mesh() = default;

Shared<const Mesh> Mesh::load(std::string_view path) {
  static const auto &quad = *new Shared<const Mesh>(square({0, 1, 0}, {0, 0, -1})),
                    &plane = *new Shared<const Mesh>(square({0, 0, 1}, {0, 1, 0}));
  const std::string key = resources::foldCase(path);
  if (key == "quad") return quad;
  if (key == "plane") return plane;
  auto& loaded = loadedMeshes();
  if (const auto found = loaded.find(key); found != loaded.end())
    if (Shared<const Mesh> mesh = found->second.lock()) return mesh;
  std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
  const auto bytes = resources::read(path, ".mesh");
  if (!bytes) return nullptr;
  Shared<const Mesh> mesh = parse(*bytes);
  loaded[key] = mesh;
  return mesh;
}

void Mesh::draw(std::size_t part, std::size_t copies) const { draw(part, 0, parts_.at(part).size(), copies); }

void Mesh::draw(std::size_t part, std::size_t first, std::size_t count, std::size_t copies) const {
  if (!buffers_ || buffers_->array.isStale()) {
    buffers_ = std::make_unique<Buffers>();
    Triangles all;
    for (const Triangles& triangles : parts_) {
      buffers_->offsets.push_back(all.size() * sizeof(std::uint32_t));
      all.insert(all.end(), triangles.begin(), triangles.end());
    }
    buffers_->array.bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(MeshVertex), vertices_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(all) * sizeof(std::uint32_t), all.data(), GL_STATIC_DRAW);
    describeMeshVertices();
  }
  buffers_->array.bind();
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(buffers_->offsets.at(part) + first * sizeof(std::uint32_t)),
                          GLsizei(copies));
}

void computeNormals(std::vector<MeshVertex>& vertices, const Mesh::Triangles& triangles) {
  for (MeshVertex& vertex : vertices) vertex.normal = Vec3(0);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    MeshVertex &a = vertices.at(triangles[i]), &b = vertices.at(triangles[i + 1]), &c = vertices.at(triangles[i + 2]);
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    for (MeshVertex* corner : {&a, &b, &c}) corner->normal += facing;
  }
  for (MeshVertex& vertex : vertices)
    vertex.normal = vertex.normal == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(vertex.normal);
}

void describeMeshVertices() {
  gl::VertexArray::attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  gl::VertexArray::attribute(1, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  gl::VertexArray::attribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
  gl::VertexArray::attribute(3, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

}  // namespace engine
