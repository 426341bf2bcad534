/*
 * Writes a price as one line of rich text, and remembers the struck part so that Draw can lay a
 * stroke over it.
 */
#include "economy/PriceLabel.h"

#include "core/Global.h"

namespace vellgard {

VG_DESCRIBE(PriceLabel) {}

void PriceLabel::setPrice(GemPrice price, std::string_view caption) {
  // Left empty without a discount, which also clears the stroke of an earlier price.
  struckText = price.isDiscounted() ? Global::NumFormat(price.full) : "";
  txt = Global::NumFormat(price.charged);
  if (price.isDiscounted()) txt = fmt::format("{}  <color=#fbfe0e>{}</color>", struckText, txt);
  if (!caption.empty()) txt += fmt::format("  {}", caption);
}

void PriceLabel::Draw() {
  Super::Draw();
  if (!visible || struckText.empty()) return;
  constexpr float kStrokeHeight = 3;
  const float textStart = rect.x + (rect.width + GetWidth()) / 2 - GetWidth(txt);
  drawStyled({textStart, rect.y + (rect.height - kStrokeHeight) / 2, GetWidth(struckText), kStrokeHeight}, {},
             themeStyle("priceStroke"));
}

}  // namespace vellgard
