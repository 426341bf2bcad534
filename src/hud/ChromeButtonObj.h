// A button of the HUD's strip: an icon over a caption, with a count badge and ways to draw attention.
#pragma once

#include "core/HashObject.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class FlashSqare;
class Label;
class NotifyBug;

class ChromeButtonObj : public UIObject {
  VG_CLASS(ChromeButtonObj, UIObject)

 public:
  static constexpr float kSize = 94;

  /// Hands the widget's own `OnClick`, if it has one, on to its face.
  void Init() override;
  void Update() override;
  void Draw() override;
  /// A table of "icon", "txt" and "num".
  void setData(const Hash& param);
  void setIcon(const std::string& name);
  void SetCnt(int count);
  void PlayNoticeAnimation();
  void StopNoticeAnimation();
  void setNew(bool isNew);
  void setHighlighted(bool highlighted);

  Ref<Button> btn;
  Ref<Label> lblIcon;
  Ref<NotifyBug> notfiyNum;
  // These may be missing.
  Ref<FlashSqare> flash;
  Ref<Label> stateNew, btnbackground;
  int iconLeft = 10;

 private:
  /// Makes the button `extra` wider than its square, its icon and badges kept in the middle.
  void widen(float extra);

  float widened = 0;
};

}  // namespace vellgard
