// A slider and a number field that choose how many troops.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class InputText;
class Slider;

class CountPicker : public UIObject {
  VG_CLASS(CountPicker, UIObject)

  void Init() override;
  void Draw() override;

  /// Sets the range and the count, without reporting it.
  void show(std::int64_t count, std::int64_t most);
  std::int64_t count() const { return chosen; }

  /// A lower bound than the range's, asked at every change.
  std::function<std::int64_t()> limit;
  std::function<void(std::int64_t)> onChange;

 private:
  void choose(std::int64_t wanted);
  void chooseTyped(std::string_view text);

  Ref<Slider> slider;
  Ref<InputText> field;
  std::int64_t chosen = 0;
};

}  // namespace vellgard
