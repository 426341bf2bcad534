// The widgets of the war hall: tab and kind buttons, the four areas of which one shows, the rows of the three lists,
// and the reward and buy-and-use windows. It routes each row's taps to the callbacks that the controller sets.
#pragma once

#include <functional>
#include <vector>

#include "bosses/screens/WarHallRows.h"
#include "engine/panes/PaneLayout.h"

namespace vellgard {

// Declared here rather than included, since this header holds it only through a Ref;
// BuyAndUseWindow arrives complete with WarHallRows.h.
class BossRewardWindow;

// Two choices select the content: the tab, and the boss kind beside it. For the lists the view
// keeps the data, the live rows and the row templates together, so a change to one list usually
// touches all three.
class WarHallMenuView : public engine::Component {
  VG_CLASS(WarHallMenuView, engine::Component)

 public:
  enum class ButtonState { ChallengeList = 0, MyBoss = 1, RallyHall = 2 };
  enum class SecondaryButtonState { PersonalBoss = 0, RallyBoss = 1 };

  Ref<engine::PaneButton> btnChallengeList, btnMyBoss, btnRallyHall, btnPersonalBoss, btnRallyBoss, iButton;
  Ref<engine::PaneLayout> uiGrid, myBoss_UITable, rallyHall_UITable;
  // One template covers both boss kinds of the challenge list, because SummonBossItem picks its
  // atlas, texture and portrait from its bossType. That field must be set on a new row before its
  // data is.
  Ref<SummonBossItem> summonBossItemPrefab;
  Ref<MyBossItem> myBossItemPrefab;
  Ref<RallyHallItem> rallyHallItemPrefab;
  Ref<engine::Node> areaTips, areaScroll, areaMyBossScroll, areaRallyHallScroll, banner_personal, banner_rally, spLight;
  Ref<engine::PaneLabel> lbTips1, lbTips2;
  Ref<BossRewardWindow> bossRewardWindow;
  Ref<BuyAndUseWindow> buyAndUseWindow;

  // My bosses have one vector and one clear method per kind, whereas the challenge list shares a
  // single vector and clear method between both kinds.
  std::vector<Ref<SummonBossItem>> bossItems;
  std::vector<Ref<MyBossItem>> myBoss_PersonalItems, myBoss_RallyItems;
  std::vector<Ref<RallyHallItem>> rallyHallItems;

  // These start null, so code that reads one must allow for a list that has had no data yet.
  std::shared_ptr<PersonalBossVO::ChallengeList_PersonalBossData> challengeList_PersonalBossData;
  std::shared_ptr<RallyBossVO::ChallengeList_RallyBossData> challengeList_RallyBossData;
  std::shared_ptr<PersonalBossVO::MyBoss_PersonalBossData> myBoss_PersonalBossData;
  std::shared_ptr<RallyBossVO::MyBoss_RallyBossData> myBoss_RallyBossData;
  std::shared_ptr<RallyBossVO::RallyHall_ListData> rallyHall_ListData;

  // The starting state is the challenge list with personal bosses.
  ButtonState currentButtonState = ButtonState::ChallengeList;
  SecondaryButtonState currentSecondaryButtonState = SecondaryButtonState::PersonalBoss;

  // Empty until set, like the click callbacks below. Calling an empty std::function throws
  // std::bad_function_call, so test it before the call.
  std::function<void()> refreshPersonalCallback, refreshRallyCallback, refreshRallyHallCallback;
  std::function<void(int type, int iid, const std::string& bossName, int currentLevel)> onClickItem_OpenBossRewardList;
  // The ids here are ints, while SummonBossItem keeps its bossId as text, which needs a conversion
  // before it can be passed on.
  std::function<void(int itemId)> onClickItem_SummonBoss, onClickItem_MyBossManage,
      onClickItem_OpenRallyBossManagerWindow;
  // Both coordinates are plain ints, so swapping them compiles without a warning; keep x first, as
  // boss_LX and boss_LY are ordered in the rows.
  std::function<void(int x, int y)> onClickItem_MyBossAttack, onClickItem_MyBossPosition,
      onClickItem_MyRallyBossPosition;
  std::function<void(int x, int y, int bossId)> onClickItem_MyBossRally;
  // Receives the state as well as the id, so the receiver can tell Joined from CannotJoin, which
  // both put the mask over the row's button.
  std::function<void(RallyHallItemState state, int bossId)> onClickItem_ClickJoinButton;

  void SetRefreshPersonalCallback(std::function<void()> action) { refreshPersonalCallback = std::move(action); }
  void SetRefreshRallyCallback(std::function<void()> action) { refreshRallyCallback = std::move(action); }
  void SetRefreshRallyHallCallback(std::function<void()> action) { refreshRallyHallCallback = std::move(action); }

  void ChangeButtonSelectedState();
  void ChangeSecondaryButtonSelectedState();
  void ShowAreaTips(const std::string& desc, int type);
  void ShowAreaScroll();
  void ShowMyBossScroll();
  void ShowAreaRallyHallScroll();

  void Personal_Initialize(std::shared_ptr<PersonalBossVO::ChallengeList_PersonalBossData> data);
  void Rally_Initialize(std::shared_ptr<RallyBossVO::ChallengeList_RallyBossData> data);
  void MyBoss_Personal_Initialize(std::shared_ptr<PersonalBossVO::MyBoss_PersonalBossData> data);
  void MyBoss_Rally_Initialize(std::shared_ptr<RallyBossVO::MyBoss_RallyBossData> data);
  void RallyHall_Initialize(std::shared_ptr<RallyBossVO::RallyHall_ListData> data);
  void clearChallengeListGird();
  void clearMyBoss_PersonalListTable();
  void clearMyBoss_RallyListTable();
  void clearRallyHallListTable();

  void ShowBossRewardWindow();
  void CloseBossRewardWindow();
  void ShowBuyAndUseWindow();
  void CloseBuyAndUseWindow();
  void RefreshByData() {}

  void OnCreate() override;
  void Update() override;

 private:
  /// Shows that one of the four areas under the tabs, and hides the other three.
  void showOnlyArea(const Ref<engine::Node>& area);
  void InvokeClickItem_OpenBossRewardList(const SummonBossItem& row);
  void InvokeClickItem_SummonBoss(const SummonBossItem& row);
  void InvokeClickItem_MyBossAttack(const MyBossItem& row);
  void InvokeClickItem_MyBossRally(const MyBossItem& row);
  void InvokeClickItem_MyBossManage(const MyBossItem& row);
  void InvokeClickItem_MyBossPosition(const MyBossItem& row);
  void InvokeClickItem_ClickJoinButton(const RallyHallItem& row);
  void InvokeClickItem_OpenRallyBossManagerWindow(const RallyHallItem& row);
  void InvokeClickItem_MyRallyBossPosition(const RallyHallItem& row);

  void RepositionGrid();
  void RepositionUITable(engine::PaneLayout& table);
  // Takes its Ref by value, unlike RepositionUITable: if the task outlasts the call, it still has
  // a handle of its own and doesn't depend on the caller's variable.
  engine::Task reposition(Ref<engine::PaneLayout> container);
};

}  // namespace vellgard
