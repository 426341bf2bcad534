// One atlas with its named frames, or a single picture standing in for one.
#pragma once

#include <map>

#include "ui/widgets/Widget.h"

namespace vellgard {

class QVRSprite {
 public:
  /// The frames are the pictures in this folder, such as "Atlas/icons".
  explicit QVRSprite(std::string atlasPath) : _atlas(std::move(atlasPath)) {}
  explicit QVRSprite(Picture image) : texture(std::move(image)) {}
  static Shared<QVRSprite> CreatSprite(Picture image) { return makeShared<QVRSprite>(std::move(image)); }

  /// Texels taken off every side of a frame when it is drawn.
  int border = 0;

  const std::string& atlas() const { return _atlas; }
  bool IsNone() const { return _atlas.empty() && !texture; }
  /// A frame of this atlas, else a picture of that name from anywhere, else empty. A single picture has any name.
  Picture frame(std::string_view name) const;
  /// The single picture. The frames of an atlas may lie on several textures: ask `frame` for the one you need.
  const Picture& getImage() const { return texture; }

  bool IsModuleExist(std::string_view name) const;
  bool IsTileExist(std::string_view name) const { return IsModuleExist(name); }
  /// A frame's place on its texture and its size, in design units; empty for an unknown name.
  Rect GetModuleRect(std::string_view name) const;
  Rect GetTileRect(std::string_view name) const { return GetModuleRect(name); }
  /// The same, less the border.
  Rect GetAbsolutiveSourceRect(std::string_view name) const;
  /// A frame, less the border, in shares of its texture from the bottom left.
  Rect GetModuleUV(std::string_view name) const;
  Rect GetRelativeSourceRect(std::string_view name) const { return GetModuleUV(name); }

  /// An unknown frame shows the default picture.
  void Draw(std::string_view moduleName, const Rect& position, const engine::Paint& paint = {}) const;
  static void DrawDefaultImage(const Rect& position);
  /// Draws a frame already looked up, with `edge` texels off each side; `name` is reported if it is empty.
  static void DrawFrame(const Picture& frame, std::string_view name, int edge, const Rect& position,
                        engine::Paint paint);

 private:
  std::string _atlas;
  Picture texture;
};

}  // namespace vellgard
