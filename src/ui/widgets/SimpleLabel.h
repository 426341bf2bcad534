// The light label, and the one that types its text out.
#pragma once

#include "ui/widgets/Tile.h"
#include "ui/widgets/UIElement.h"

namespace vellgard {

enum class TextureType;

class SimpleLabel : public SimpleUIElement {
  VG_CLASS(SimpleLabel, SimpleUIElement)

  /// Shown in place of the text while `useTile` is set.
  Tile tile;
  bool useTile = false;
  /// Kept for the owner; the label itself does not use them.
  UIRotation rotation = UIRotation::None;
  Rect sourceRect;

  void Draw() override;
  void setBackground(const std::string& picPath, TextureType textureType);
};

class TypingText : public SimpleLabel {
  VG_CLASS(TypingText, SimpleLabel)

  std::string wholeText;
  int numPerSec = 0;
  /// Seconds for the whole text; 0 goes by `numPerSec`.
  float totalTime = 0;
  /// Seconds before the first character.
  float delayTime = 0.2f;
  std::function<void(TypingText&)> typeEndFunc;

  void Init() override;
  virtual void Init(const Value& data) { applyFont(); }
  void Update() override;
  virtual void startTyping();
  virtual void updateTxt();
  /// Whether it is typing now, so that a tap can skip to the end.
  bool canEndType() const { return typing_; }
  virtual void endTyping();

 protected:
  /// Seconds since the first character was due.
  double dtime = 0;

 private:
  int txtLen = 0;
  bool typing_ = false;
};

}  // namespace vellgard
