// A multi-line field that scrolls once its text outgrows it.
#pragma once

#include "ui/widgets/InputText.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class InputTextArea : public UIObject {
  VG_CLASS(InputTextArea, UIObject)

  // `Init` makes those that the template leaves out.
  Ref<Label> lblFrame;
  Ref<ScrollView> scroll;
  Ref<InputText> Text;
  std::string activeBackground = "Textures/UI/decoration/type_box2";
  std::string normalBackground = "Textures/UI/decoration/type_box";
  std::function<std::string(const std::string&)> inputDoneFunc;

  void Init() override;
  void Update() override;
  void Draw() override;
  void SetTextContent(std::string content);

 private:
  void scrollSetting();

  float originalHeight = 0;
};

}  // namespace vellgard
