// A centred price in gems. With a discount, the full price stands before it, struck through.
#pragma once

#include "economy/SpeedUp.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class PriceLabel : public Label {
  VG_CLASS(PriceLabel, Label)

  using Label::Draw;
  void Draw() override;
  void setPrice(GemPrice price, std::string_view caption = {});

 private:
  std::string struckText;
};

}  // namespace vellgard
