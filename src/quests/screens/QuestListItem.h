// A row of the quest list: a category's title, or a quest with its claim button when it is done.
#pragma once

#include "quests/screens/MissionItem.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class QuestListItem : public FullClickItem {
  VG_CLASS(QuestListItem, FullClickItem)

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;

 private:
  void handleBtn();
  void handleBtnReward();
  void getRewardSuccess();

  Ref<Label> itemTitle, itemName, itemBtn, titleBg, labelBG, rowBg;
  Ref<Button> btnGetReward;
  bool g_isTitle = false, g_isFinished = false, g_needDivideLine = false;
  int g_itemId = 0;
  MissionItem data;
  int defaultX = 80;
};

}  // namespace vellgard
