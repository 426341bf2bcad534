// The search field of the alliance lists: the name to look for, a button that searches and one that clears. The list
// that owns it decides what searching and clearing do.
#pragma once

#include <functional>

#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class InputText;

class AllianceSearchBar : public UIObject {
  VG_CLASS(AllianceSearchBar, UIObject)

 public:
  static constexpr int kMaxChars = 20;

  void Init() override;
  void Draw() override;
  std::string getSearchText() const;
  /// Empties the field without telling the owner.
  void Clear();
  void click_search();
  void click_x();

  Ref<InputText> input;
  Ref<Button> btn_search, btn_x;
  std::function<void()> callback_search, callback_x;

 private:
  void searchTyped();
};

}  // namespace vellgard
