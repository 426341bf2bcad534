// The slider and number field with which a museum row chooses how many exchanges to make at once: typed digits stay
// within the range, a field left without digits falls back to the default, and the slider and the field follow each
// other.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/InputText.h"
#include "ui/widgets/Slider.h"

namespace vellgard {

class CountChooser {
 public:
  /// The count has moved, by the slider or by typing.
  std::function<void(std::int64_t)> changed;
  /// The slider is held, or let go.
  std::function<void(bool held)> held;

  void bind(engine::Tracked& owner, Ref<Slider> slider, Ref<InputText> field);
  /// Runs from the default (or 0 when nothing can be chosen) to `most`.
  void setRange(std::int64_t most, int defValue);
  std::int64_t value() const { return slider ? slider->GetCurValue() : 0; }
  std::int64_t most() const { return maxChange; }
  std::int64_t start() const { return maxChange != 0 ? defValue : 0; }

  std::string filter(const std::string& typed);
  std::string done(const std::string& text);

 private:
  void show(std::int64_t count);

  Ref<Slider> slider;
  Ref<InputText> field;
  std::int64_t maxChange = 0;
  int defValue = 1;
};

}  // namespace vellgard
