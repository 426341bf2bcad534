// A count badge; it shows only while its count is above zero.
#pragma once

#include "ui/widgets/Label.h"

namespace vellgard {

class NotifyBug : public Label {
  VG_CLASS(NotifyBug, Label)

 public:
  using Label::Draw;

  NotifyBug() { mystyle = themeStyle("badge"); }

  void SetCnt(int count);
  int GetCnt() const { return notifyCnt; }
  void Draw() override;

 private:
  int notifyCnt = 0;
};

}  // namespace vellgard
