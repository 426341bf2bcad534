// The page of one quest, which the quest menu slides in over its list: objective, description, rewards and claim.
#pragma once

#include <vector>

#include "items/ItemPic.h"
#include "quests/Quests.h"
#include "quests/screens/MissionItem.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"

namespace vellgard {

/// One cell of a quest's reward grid.
class QuestRewardItem : public UIObject {
  VG_CLASS(QuestRewardItem, UIObject)

  void setData(const Quests::DataReward& reward);
  void Draw() override;

 private:
  Ref<Label> itemBg, icon2, itemName;
  Ref<ItemPic> icon;
};

class MIssionItemObj : public UIObject {
  VG_CLASS(MIssionItemObj, UIObject)

  static constexpr float kCellHeight = 140;

  void Init() override;
  void setData(const MissionItem& item);
  void Draw() override;
  /// The tile of the quest's icon, for the kinds that have an atlas.
  std::string getTexture(int questId) const;
  void getInfor(int questId);

 private:
  void handleGetReward();
  void getRewardSuccess();
  void handleBack();

  Ref<Label> subMenuTitle, itemIcon, itemDecoration, questDescription, questReward, divideline, objectiveLabel;
  Ref<Button> btnBack, btnGetReward;
  Ref<QuestRewardItem> rewardItem;
  Ref<ComposedUIObj> componentObj;
  std::vector<Ref<QuestRewardItem>> cells;
  std::vector<Quests::DataReward> g_rewards;
  int g_curQuestID = 0;
  bool g_isFinished = false;
  MissionItem data;
};

}  // namespace vellgard
