/*
 * Gathers quads and triangles into vertex, uv, colour and index buffers and draws them through Gui
 * as one textured mesh. Setters store a value and raise a flag; ApplyMeshChanges, which Draw calls
 * first, then does the marked work once however many setters ran. It rebuilds the mesh before the
 * tint, because the tinted triangles are a copy of the mesh.
 */
#include "minigames/wheel/WheelRenderLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/Gui.h"
#include "engine/render/Picture.h"

namespace vellgard {
namespace {

using engine::Gui;

/// Bottom left, bottom right, top left, top right, as the screen shows them.
std::array<Vec2, 4> cornersOf(const Rect& rect) {
  // Screen y grows downwards, so yMax is the bottom edge. uvsOf and the indices in AddArray rely
  // on this corner order.
  return {Vec2(rect.x, rect.yMax()), Vec2(rect.xMax(), rect.yMax()), Vec2(rect.x, rect.y), Vec2(rect.xMax(), rect.y)};
}

// Gives one uv per corner in the order of cornersOf, with v growing upwards. Vertical swaps v and
// v2, Horizontal swaps u and u2; the corners themselves stay put.
std::vector<Vec2> uvsOf(const Rect& uv, UVMirrorDirection mirror) {
  const float u = uv.x, v = uv.y, u2 = uv.x + uv.width, v2 = uv.y + uv.height;
  switch (mirror) {
    case UVMirrorDirection::Vertical:
      return {{u, v2}, {u2, v2}, {u, v}, {u2, v}};
    case UVMirrorDirection::Horizontal:
      return {{u2, v}, {u, v}, {u2, v2}, {u, v2}};
    case UVMirrorDirection::None:
      break;
  }
  return {{u, v}, {u2, v}, {u, v2}, {u2, v2}};
}

// With y growing downwards a positive angle turns clockwise: a quarter turn takes the offset (1,
// 0) to (0, 1), which is below the pivot.
Vec2 turned(Vec2 point, Vec2 pivot, float radians) {
  const Vec2 d = point - pivot;
  const float c = std::cos(radians), s = std::sin(radians);
  return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

}  // namespace

void WheelRenderLayer::SetMulColor(Color color) {
  mulColor = color;
  needUpdateColor = true;
}

void WheelRenderLayer::SetBlendMode(ColorBlendMode mode) {
  colorBlendMode = mode;
  needUpdateColor = true;
}

void WheelRenderLayer::SetLocation(Vec2 at) {
  location = at;
  needUpdateMatrix = true;
}

void WheelRenderLayer::SetScale(float by) {
  scale = by;
  needUpdateMatrix = true;
}

void WheelRenderLayer::SetRotationAngle(float radians) {
  rotation = radians;
  needUpdateMatrix = true;
}

void WheelRenderLayer::SetParentMatrix(const Mat4& matrix) {
  parentMatrix = matrix;
  needUpdateMatrix = true;
}

void WheelRenderLayer::SetSourceImage(TexturePtr image) {
  if (image == texture) return;
  texture = std::move(image);
  needUpdateTexture = true;
}

void WheelRenderLayer::AddFace(const WheelRenderFace& face) { AddFace(face, 0); }

void WheelRenderLayer::AddFace(const WheelRenderFace& face, float radians) {
  std::vector<Vec2> vertices;
  for (const Vec2 corner : cornersOf(face.rect))
    vertices.push_back(radians == 0 ? corner : turned(corner, face.rect.center(), radians));
  AddArray(vertices, uvsOf(face.uv, face.uvMirrorDirection), std::vector<Color>(4, face.color));
}

void WheelRenderLayer::AddArray(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs,
                                const std::vector<Color>& colors) {
  // The base is read before append() grows the buffer. Four vertices are expected, cut into
  // triangles 0-2-1 and 2-3-1; a second quad starts at 4 and gets 4, 6, 5, 6, 7, 5.
  const auto b = std::uint32_t(bufferVertices.size());
  for (const std::uint32_t offset : {0u, 2u, 1u, 2u, 3u, 1u}) bufferIndices.push_back(b + offset);
  append(vertices, uvs, colors);
}

void WheelRenderLayer::AddTri(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs,
                              const std::vector<Color>& colors) {
  // Takes the vertices in the order given, three to a triangle, so their count should be a
  // multiple of three.
  const auto b = std::uint32_t(bufferVertices.size());
  for (std::uint32_t i = 0; i < vertices.size(); ++i) bufferIndices.push_back(b + i);
  append(vertices, uvs, colors);
}

/// White for every uv when no colours are given.
void WheelRenderLayer::append(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs,
                              const std::vector<Color>& colors) {
  // One index reads all three buffers, so a call must bring as many uvs and colours as vertices,
  // or the entries of later calls no longer line up.
  bufferVertices.insert(bufferVertices.end(), vertices.begin(), vertices.end());
  bufferUvs.insert(bufferUvs.end(), uvs.begin(), uvs.end());
  if (colors.empty())
    bufferColors.insert(bufferColors.end(), uvs.size(), Color::white());
  else
    bufferColors.insert(bufferColors.end(), colors.begin(), colors.end());
  needUpdateMesh = true;
}

void WheelRenderLayer::Clear() {
  // Only the geometry goes: texture, colour and transform stay for the faces added next.
  if (bufferIndices.empty()) return;
  bufferVertices.clear();
  bufferUvs.clear();
  bufferColors.clear();
  bufferIndices.clear();
  mesh.clear();
  needUpdateMesh = true;
}

void WheelRenderLayer::ApplyMeshChanges() {
  // Kept in a local because the tint below must also be redone when the mesh was.
  const bool meshChanged = std::exchange(needUpdateMesh, false);
  if (meshChanged) {
    mesh.clear();
    // Spells the indices out into a plain triangle list, so a quad of four vertices becomes six.
    for (const std::uint32_t index : bufferIndices) {
      if (index >= bufferVertices.size()) continue;
      const Vec2 uv = index < bufferUvs.size() ? bufferUvs[index] : Vec2(0);
      // The pictures count rows from the top.
      mesh.push_back({bufferVertices[index],
                      {uv.x, 1 - uv.y},
                      index < bufferColors.size() ? bufferColors[index] : Color::white()});
    }
  }
  needUpdateTexture = false;
  if (std::exchange(needUpdateMatrix, false)) {
    // Points are scaled, then turned, then moved. With scale 2, a quarter turn and location (100,
    // 100), the point (10, 0) goes to (20, 0), (0, 20) and at last (100, 120).
    _mat = glm::translate(Mat4(1), engine::Vec3(location, 0));
    _mat = glm::rotate(_mat, rotation, engine::Vec3(0, 0, 1));
    _mat = glm::scale(_mat, engine::Vec3(scale, scale, 1));
  }
  if (std::exchange(needUpdateColor, false) || meshChanged) tint();
}

/// Multiplying, the quads take the colour; adding, they are drawn as they are and `tinted` is the light laid over
/// them in their shape, as much as the colour is bright, or nothing for black.
void WheelRenderLayer::tint() {
  tinted = mesh;
  Color by = mulColor;
  if (colorBlendMode == ColorBlendMode::Add) {
    // The brightest channel becomes the alpha and the rest is scaled up to match: (0.5, 0.25, 0)
    // gives a light of (1, 0.5, 0) at half strength. Zero returns early, before the division.
    const float strength = std::clamp(std::max({mulColor.r, mulColor.g, mulColor.b}), 0.f, 1.f);
    if (strength <= 0) return tinted.clear();
    by = {mulColor.r / strength, mulColor.g / strength, mulColor.b / strength, strength * mulColor.a};
  }
  for (engine::Vertex& vertex : tinted) vertex.color = vertex.color * by;
}

void WheelRenderLayer::Draw() {
  if (!enabled) return;
  // Runs on every event while the layer is enabled, so Mesh() and matrix() are current even when
  // nothing is painted.
  ApplyMeshChanges();
  if (!Gui::isRepaint() || mesh.empty() || !texture) return;
  const engine::GuiScope restore;
  // The layer's transform works in the space of the group it is drawn in.
  const engine::Vec3 origin(Gui::groupOrigin(), 0);
  // Read from the right: take the group's origin away, transform, put it back. Turning and scaling
  // thus pivot on the group's corner.
  Gui::setMatrix(glm::translate(Gui::matrix(), origin) * _mat * glm::translate(Mat4(1), -origin));
  const engine::Picture picture(texture);
  if (colorBlendMode == ColorBlendMode::Mul) return Gui::triangles(picture, tinted);
  Gui::triangles(picture, mesh);
  if (tinted.empty()) return;
  Gui::setEffect(engine::Effect::Silhouette);
  Gui::triangles(picture, tinted);
}

}  // namespace vellgard
