// A text, a picture, an atlas frame or a stack of tinted layers; and the label's small variants.
#pragma once

#include "ui/widgets/SimpleUIObj.h"
#include "ui/widgets/Tile.h"

namespace vellgard {

enum class TextureType;

/// The layers of a jewel or gear icon.
struct ColorStruct {
  Color backColor, middleColor, frontColor;
  std::string backTexName, middleTexName, frontTexName;
  /// The frame behind the layers, as large as the label.
  std::string backName;
  std::string runeName, eliteName;
  bool hasRune = false, hasElite = false;
  Shared<QVRSprite> spt;
  /// The layers' size, relative to the label.
  float texScale = 1;
};

class Label : public SimpleUIObj {
  VG_CLASS(Label, SimpleUIObj)

  /// Shown in place of the text while `useTile` is set.
  Tile tile;
  bool useTile = false;
  /// When set, the tile or else the background is drawn with this effect, tinted by `Col`.
  std::optional<engine::Effect> Mat;
  Color Col = Color::white();
  /// A longer text is cut when it is drawn.
  int maxChar = 999;
  bool m_bLabelWithColor = false;
  /// Kept for the owner; the label itself does not use them.
  UIRotation rotation = UIRotation::None;
  Rect sourceRect;
  /// A picture alone fills the label and loses what reaches beyond it, instead of fitting inside.
  bool cover = false;

  void Init() override;
  void Draw() override;
  void OnPopOver() override { TryDestroy(this); }

  /// Shows the frame of that name, whichever atlas holds it.
  void SetTileName(std::string name);
  void SetSprite(Shared<QVRSprite> sprite) { tile.setSpt(std::move(sprite)); }
  void SetRectWHFromTile();
  void SetColorableLabel(ColorStruct layers);
  void setBackground(const std::string& picPath, TextureType textureType);
  void setBackground(const std::string& picPath, const std::string& texturePath);
  void SetTop(float top) { rect.y = top; }
  void SetLeft(float left) { rect.x = left; }
  void AutoHeight(int append = 0) { rect.height = float(append) + GetTxtHeight(); }
  void AutoWidth(int append = 0) { rect.width = float(append) + GetWidth(); }
  /// Begins the label right after what `caption` shows, keeping its right edge where it is: a value that follows a
  /// caption whose length the game's language sets.
  void FollowText(Label& caption);

  /// Draws the part `textureRect` of a picture, measured from its bottom left: 1, or -1 if nothing was drawn.
  int DrawTex(const Rect& des, const Picture& texture, const Rect& textureRect);
  void DrawTex(const Rect& des, const Picture& texture, engine::Effect mat, Color color);
  void DrawTexReal(const Rect& des, const Picture& texture, engine::Effect mat, Color color);
  /// Draws a share of the tile's frame, from its bottom left: 0, or -1 if nothing was drawn.
  int Draw(const Rect& des, const Picture& texture, const Rect& textureRect);

 protected:
  /// Applies the font and the length limit, and draws the tile or the text.
  void drawContent();
  void drawLayer(const std::string& frameName, const Rect& area, Color color = Color::white());
  void drawColorLayers();
  Rect scaledRect() const;

  ColorStruct changedColor;
  Rect m_showRect;
};

/// A translucent black copy, for the screen to draw behind another label.
class ShadowLabel : public Label {
  VG_CLASS(ShadowLabel, Label)
  using Label::Draw;
  void Draw() override;
};

/// Mirrored left to right.
class ReverseLabel : public Label {
  VG_CLASS(ReverseLabel, Label)
  using Label::Draw;
  void Draw() override;
};

/// Shows the tooltip of the widgets drawn before it.
class Tip : public Label {
  VG_CLASS(Tip, Label)
  using Label::Draw;
  void Draw() override;
};

/// The digits of its text as small pictures.
class NumberLabel : public SimpleUIObj {
  VG_CLASS(NumberLabel, SimpleUIObj)
  void Init() override;
  void Draw() override;
  void drawText() const;
};

}  // namespace vellgard
