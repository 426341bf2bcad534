// One picture layer of the wheel screen: quads of one texture, drawn with one colour and one transform.
#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Paint.h"

namespace engine {
class Texture;
}

namespace vellgard {

using engine::Color;
using engine::Mat4;
using engine::Rect;
using engine::Vec2;

enum class UVMirrorDirection { None = 0, Vertical = 1, Horizontal = 2 };
/// How the layer's colour meets its picture: multiplied, or added to it.
enum class ColorBlendMode { Mul = 0, Add = 1 };

/// One quad. `uv` is in shares of the texture, counted upwards from its bottom left.
struct WheelRenderFace {
  Rect rect;
  Rect uv;
  Color color = Color::white();
  UVMirrorDirection uvMirrorDirection = UVMirrorDirection::None;
};

class WheelRenderLayer {
 public:
  using TexturePtr = std::shared_ptr<engine::Texture>;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on) { enabled = on; }
  Color MulColor() const { return mulColor; }
  void SetMulColor(Color color);
  ColorBlendMode BlendMode() const { return colorBlendMode; }
  void SetBlendMode(ColorBlendMode mode);
  Vec2 Location() const { return location; }
  void SetLocation(Vec2 at);
  float Scale() const { return scale; }
  void SetScale(float by);
  /// Radians, clockwise on the screen.
  float Rotation() const { return rotation; }
  void SetRotationAngle(float radians);
  void SetParentMatrix(const Mat4& matrix);
  const TexturePtr& SourceImage() const { return texture; }
  void SetSourceImage(TexturePtr image);
  void Translate(float x, float y) { SetLocation(location + Vec2(x, y)); }

  void AddFace(const WheelRenderFace& face);
  /// Turns the quad by `radians` about its own centre.
  void AddFace(const WheelRenderFace& face, float radians);
  void AddArray(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs, const std::vector<Color>& colors = {});
  void AddTri(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs, const std::vector<Color>& colors = {});
  void Clear();
  std::size_t QuadCount() const { return bufferIndices.size() / 6; }

  /// Brings the triangles, the matrix and the colour up to date with what was marked.
  void ApplyMeshChanges();
  /// Draws on repaint events only.
  void Draw();

  const Mat4& matrix() const { return _mat; }
  const std::vector<engine::Vertex>& Mesh() const { return mesh; }

 private:
  void append(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs, const std::vector<Color>& colors);
  void tint();

  TexturePtr texture;
  std::vector<engine::Vertex> mesh;
  /// The mesh in the layer's colour, made again only when the mesh or the colour changes.
  std::vector<engine::Vertex> tinted;
  Color mulColor = Color::white();
  ColorBlendMode colorBlendMode = ColorBlendMode::Mul;
  Vec2 location{0, 0};
  float scale = 1;
  float rotation = 0;
  Mat4 parentMatrix{1};
  std::vector<Vec2> bufferVertices, bufferUvs;
  std::vector<Color> bufferColors;
  std::vector<std::uint32_t> bufferIndices;
  bool needUpdateMesh = false, needUpdateTexture = false, needUpdateMatrix = true, needUpdateColor = true;
  bool enabled = true;
  Mat4 _mat{1};
};

}  // namespace vellgard
