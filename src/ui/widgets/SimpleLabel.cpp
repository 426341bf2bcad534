/*
 * Draws a label as text or as a tile, and types a longer text into such a label over time.
 * `startTyping` measures `wholeText`, so the text must be set before it; then each `Update` adds
 * the frame's time and `updateTxt` turns the sum into a number of characters.
 */
#include "ui/widgets/SimpleLabel.h"

#include "core/Text.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {

VG_DESCRIBE(SimpleLabel) {
  VG_FIELDS(useTile, rotation, sourceRect);
  description.field("frame", &SimpleLabel::tile);
  description.key("tile", [](SimpleLabel& label, const engine::Data& data, engine::Loader& loader) {
    engine::Codec<Tile>::read(label.tile, data, loader);
    label.useTile = true;
  });
}
VG_DESCRIBE(TypingText) { VG_FIELDS(wholeText, numPerSec, totalTime, delayTime); }

void SimpleLabel::Draw() {
  if (!visible || !IsPaint()) return;
  applyFont();
  prot_calcScreenRect();
  Gui::mark(this, rect);
  if (!useTile || !tile.hasSprite()) return drawLabelText(this, rect, {txt, image, tips}, mystyle);
  tile.rect = rect;
  tile.Draw();
}

void SimpleLabel::setBackground(const std::string& picPath, TextureType textureType) {
  SetBackground(TextureMgr::instance().LoadTexture(picPath, textureType));
}

void TypingText::Init() {
  constexpr int kCharactersPerSecond = 20;
  font = FontType::Font_Middl;
  applyFont();
  numPerSec = kCharactersPerSecond;
}

void TypingText::startTyping() {
  dtime = -delayTime;
  txtLen = Text::length(wholeText);
  typing_ = true;
}

void TypingText::Update() {
  if (!typing_) return;
  dtime += engine::clock::deltaTime();
  updateTxt();
}

void TypingText::updateTxt() {
  // With neither a total time nor a rate, the whole text is due at once.
  double due = txtLen;
  if (totalTime != 0)
    due = dtime / totalTime * txtLen;
  else if (numPerSec != 0)
    due = dtime * numPerSec;
  const int shown = std::min(engine::saturate<int>(due), txtLen);
  // During the delay the old `txt` stays: at -0.1 seconds and 20 per second, -2 characters are
  // due.
  if (shown < 0) return;
  txt = Text::substring(wholeText, 0, shown);
  if (shown == txtLen) endTyping();
}

void TypingText::endTyping() {
  if (!std::exchange(typing_, false)) return;
  txt = wholeText;
  // Calls a copy, so the callback may replace `typeEndFunc` or start typing again.
  if (const auto finished = typeEndFunc) finished(*this);
}

}  // namespace vellgard
