// How a surface of the world looks: a way of blending, optionally a shader, and named properties.
#pragma once

#include <map>
#include <string>

#include "engine/render/Picture.h"
#include "engine/runtime/Class.h"

namespace engine {

/// Opaque and Cutout surfaces hide what is behind them through the depth buffer; the others are drawn back to front.
enum class Blend : std::uint8_t { Opaque, Cutout, Alpha, Additive };
VG_ENUM(Blend, Opaque, Cutout, Alpha, Additive);

/// Without a shader a surface is its main picture, times its vertex colours, "_Color" and "_TintColor". With one
/// (see docs/world.md) every property is a uniform of the same name.
class Material {
 public:
  static constexpr std::string_view kMainPicture = "_MainTex", kColor = "_Color", kTint = "_TintColor";
  static constexpr int kOpaqueQueue = 2000, kBlendedQueue = 3000;

  struct Layer {
    Picture picture;
    Vec2 offset{0}, scale{1};  ///< Beyond 0..1 they need a picture that repeats.
  };

  /// A material file by resource path, shared by all who load it; null when there is none.
  static Shared<Material> load(std::string_view path);

  std::string shader;
  Blend blend = Blend::Alpha;
  bool lit = false;
  /// Lower queues are drawn first; 0 takes the queue that goes with `blend`.
  int renderQueue = 0;

  bool hidesWhatIsBehind() const { return blend == Blend::Opaque || blend == Blend::Cutout; }
  int queue() const { return renderQueue ? renderQueue : hidesWhatIsBehind() ? kOpaqueQueue : kBlendedQueue; }

  // What was never set reads as 0, white or empty.
  float number(std::string_view name) const;
  void setNumber(std::string_view name, float value) { numbers_[std::string(name)] = value; }
  Color color(std::string_view name = kColor) const;
  void setColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  const Layer& layer(std::string_view name = kMainPicture) const;
  const Picture& picture(std::string_view name = kMainPicture) const { return layer(name).picture; }
  void setPicture(Picture picture, std::string_view name = kMainPicture);
  void setOffset(Vec2 offset, std::string_view name = kMainPicture) { layers_[std::string(name)].offset = offset; }
  void setScale(Vec2 scale, std::string_view name = kMainPicture) { layers_[std::string(name)].scale = scale; }

  const auto& numbers() const { return numbers_; }
  const auto& colors() const { return colors_; }
  const auto& layers() const { return layers_; }

 private:
  std::map<std::string, float, std::less<>> numbers_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Layer, std::less<>> layers_;
};

}  // namespace engine
