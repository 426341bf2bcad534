// The base of item rows on which a slider and a number field choose a quantity. A template may leave both out.
#pragma once

#include "core/HashObject.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/Slider.h"

namespace vellgard {

class QuantityRow : public ListItem {
  VG_CLASS(QuantityRow, ListItem)
  void Init() override;
  int GetID() const { return ID; }

  Ref<Label> owned, frame, line;
  Ref<Button> btnDetail;

 protected:
  /// Lets the quantity run from `defValue` to `most`.
  void setRange(int most, std::int64_t chosen);
  int quantity() const { return quantity_; }
  /// Shows the slider and the number field, unless the range holds one quantity alone: nothing is left to choose.
  void showQuantity(bool shown);
  /// For the row to keep the new quantity in its record.
  virtual void quantityChanged() {}
  virtual void handlerSliderTouchDown(bool isDown);
  void showOwned(std::int64_t held);
  void showFrame(bool dropsGear);
  void offerDetail(bool offered, int itemCategory, bool inShop);

  int defValue = 1;  ///< The default and lowest quantity.

 private:
  void choose(std::int64_t value);
  void handlerSliderValueChanged(std::int64_t value);
  std::string handlerFilterInputFunc(const std::string& typed);
  std::string handlerInputDoneFunc(const std::string& text);
  void placeQuantity();

  Ref<Slider> slider;
  Ref<InputText> count;
  int quantity_ = 0, most_ = 0;
  bool quantityShown_ = true;
};

}  // namespace vellgard
