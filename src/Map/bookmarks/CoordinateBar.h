// The strip over the world map in which a tile is looked up.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class InputText;
class Label;

class CoordinateBar : public UIObject {
  VG_CLASS(CoordinateBar, UIObject)

  void Init() override;
  void Draw() override;
  void setXFieldContent(std::string text);
  void setYFieldContent(std::string text);

 private:
  void onSearchBtnClick() const;
  static void onMyCityBtnClick();
  static void onBookmarkBtnClick();

  Ref<Label> bgLabel, xLabel, yLabel;
  Ref<InputText> textInputX, textInputY;
  Ref<Button> searchBtn, bookmarkBtn, myCityBtn;
};

}  // namespace vellgard
