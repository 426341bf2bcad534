// A knight of the ladder war's deployment panel: who he is, and the button that assigns, replaces or recalls him.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class GeneralIcon;
struct GeneralInfoVO;

class MarchGeneralItem3 : public ListItem {
  VG_CLASS(MarchGeneralItem3, ListItem)

 public:
  void SetRowData(const Value& data) override;
  void UpdateData() override;
  /// Asks, then takes the deployed knight off the ladder.
  void confirmLeaveOffice();

  Ref<GeneralIcon> portrait;
  Ref<Label> level, status;
  Ref<Button> btnAction;

 private:
  void pick();
  void leaveOffice();

  Shared<GeneralInfoVO> knight;
};

}  // namespace vellgard
