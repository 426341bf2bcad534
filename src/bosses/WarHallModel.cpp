/*
 * Carries out the war hall's requests: it asks the server and, when the answer is ok, passes the
 * data to the callback registered for it. A summoning takes two steps. The first is a check that
 * may stop with a message, open the level choice, use an owned item or offer a purchase; the
 * second is the use of the item, whose answer may open the level choice too. Rally marches load
 * their options through RallyBossDataManager before the march dialog opens.
 */
#include "bosses/WarHallModel.h"

#include <algorithm>

#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "bosses/BossTables.h"
#include "bosses/WarHallDataController.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "net/socket/MsgNotifyController.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// summonCheck writes this before it uses or offers an item: 0 for an owned one, the answer's gems
// for one that must be bought, so no earlier price lingers.
constexpr char kGemsKey[] = "BossItemBuyAndUseGems";
enum MarchKind { PersonalBossMarch = 23, RallyBossMarch = 24 };
// The values are compared with the type number in the server's answer, and BossItemUse also
// compares them by size, so their order counts.
enum SummonTip { LevelChoice = 0, AtATime = 1, Daily = 2, BuyLimit = 3, Refused = 4 };
enum ItemTip { Owned = 0, MustBuy = 1 };

// Both ends count, so 81002 is personal and 81003 is neither. This range and the next do not
// overlap, which lets callers test both in turn and still send one request at most.
bool summonsPersonal(int item) { return item >= 81000 && item <= 81002; }
bool summonsRally(int item) { return item >= 81100 && item <= 81102; }
int cityId() { return GameMain::instance().getCurCityId(); }

void refuse(const std::string& text) { ErrorMgr::instance().PushError("", text); }

void openLevelChoice(const Hash& data) { MenuMgr::Instance().PushMenu("SelectPersonalBossLevel", data, "trans_pop"); }

/// The answer of a summon check or an item use that tells whether a summoning may go ahead.
void followSummonTips(const Hash& data, const Hash& tips, const std::string& bossName, int third) {
  // The number fills the texts of AtATime and Daily, while BuyLimit shows third instead; an
  // unknown type does nothing.
  const int number = tips.child("number").toInt();
  switch (tips.child("type").toInt()) {
    case LevelChoice:
      return openLevelChoice(data);
    case AtATime:
      return refuse(countPhrase("PersonalBoss.Tips_UesLimit", number));
    case Daily:
      return refuse(countPhrase("PersonalBoss.Tips_DailyLimit", number, {bossName}));
    case BuyLimit:
      return refuse(countPhrase("WarHall.BuyUse_text2", third));
    case Refused:
      return refuse(Datas::getArString("Error.err_4291"));
    default:
      return;
  }
}

// hallType is 1 for a personal boss and 2 for a rally boss, and goes to the dialog beside the
// march kind.
void openMarch(int x, int y, int kind, int hallType) {
  MenuMgr::Instance().PushMenu(
      "MarchMenu",
      Hash{{"x", x}, {"y", y}, {"type", kind}, {"showCastarProTime", true}, {"warHallMyBossType", hallType}},
      "trans_pop");
}

}  // namespace

VG_DESCRIBE(WarHallModel) {}
VG_DESCRIBE(WarHallModelJ) {}

void WarHallModel::RegisterRefreshChallengeListData(ListData action, bool registered) {
  // With registered false the slot is emptied whatever action holds, so a caller may unregister
  // with the same action it registered. The other slots work alike.
  onRefreshChallengeListData = registered ? std::move(action) : nullptr;
}
void WarHallModel::RegisterRefreshMyBossListData(ListData action, bool registered) {
  onRefreshMyBossListData = registered ? std::move(action) : nullptr;
}
void WarHallModel::RegisterRefreshRallyHallListData(HallData action, bool registered) {
  onRefreshRallyHallListData = registered ? std::move(action) : nullptr;
}
void WarHallModel::RegisterShowBossReward(RewardData action, bool registered) {
  onShowBossReward = registered ? std::move(action) : nullptr;
}
void WarHallModel::RegisterClickSummonButton(SummonOffer action, bool registered) {
  onClickSummonButton = registered ? std::move(action) : nullptr;
}

void WarHallModel::InvokeRefreshChallengeListData(const Hash& data, int type) const {
  if (onRefreshChallengeListData) onRefreshChallengeListData(data, type);
}
void WarHallModel::InvokeRefreshMyBossListData(const Hash& data, int type) const {
  if (onRefreshMyBossListData) onRefreshMyBossListData(data, type);
}
void WarHallModel::InvokeRefreshRallyHallListData(const Hash& data) const {
  if (onRefreshRallyHallListData) onRefreshRallyHallListData(data);
}
void WarHallModel::InvokeShowBossReward(const Hash& data, const std::string& bossName, int currentLevel) const {
  if (onShowBossReward) onShowBossReward(data, bossName, currentLevel);
}
void WarHallModel::InvokeClickSummonButton(int itemId, int remainBuyNumber, const std::string& bossName) const {
  if (onClickSummonButton) onClickSummonButton(itemId, remainBuyNumber, bossName);
}

std::string WarHallModel::GetBossName(int itemId) {
  // An item outside both ranges leaves the row null, and the name is then empty.
  Shared<BossConfigRow> row;
  if (summonsPersonal(itemId)) row = PersonalBossConfigGDS::Instance().GetPersonalBossConfigGDS(itemId);
  if (summonsRally(itemId)) row = RallyBossConfigGDS::Instance().GetRallyBossConfigGDS(itemId);
  if (!row) return {};
  // The row is shared, so the key is copied before its carets become dots: a^b is looked up as
  // a.b.
  std::string key = row->Boss_Name;
  std::ranges::replace(key, '^', '.');
  return Datas::getArString(key);
}

void WarHallModelJ::RefreshChallengeListDatas(int type) {
  // The type is kept with the request, so an answer that arrives after the screen has switched
  // kinds still says which list it belongs to.
  LoomNet::reqWarHall({"challenge_list", type}, guard([this, type](const Hash& answer) {
                        if (answer["ok"].toBool()) InvokeRefreshChallengeListData(answer["data"], type);
                      }));
}

void WarHallModelJ::ReqShowBossReward(int type, int iid, const std::string& bossName, int currentLevel) {
  LoomNet::reqWarHall_ShowReward({"show_reward", type, iid}, guard([this, bossName, currentLevel](const Hash& answer) {
                                   if (answer["ok"].toBool())
                                     InvokeShowBossReward(answer["data"], bossName, currentLevel);
                                 }));
}

void WarHallModelJ::RefreshMyBossListDatas(int type) {
  LoomNet::reqWarHall({"my_bosses", type}, guard([this, type](const Hash& answer) {
                        if (answer["ok"].toBool()) InvokeRefreshMyBossListData(answer["data"], type);
                      }));
}

void WarHallModelJ::ReqRallyHall() {
  LoomNet::reqWarHall_RallyHall({"rally_hall", cityId()}, guard([this](const Hash& answer) {
                                  if (answer["ok"].toBool()) InvokeRefreshRallyHallListData(answer["data"]);
                                }));
}

void WarHallModelJ::ClickSummonBoss(int itemId) {
  const std::string bossName = GetBossName(itemId);
  const auto checked = guard([this, itemId, bossName](const Hash& answer) {
    if (answer["ok"].toBool()) summonCheck(answer["data"], itemId, bossName);
  });
  if (summonsPersonal(itemId)) LoomNet::reqPersonalBossSummonTips({cityId(), itemId}, checked);
  if (summonsRally(itemId)) LoomNet::reqRallyBossSummonTips({cityId(), itemId}, checked);
}

void WarHallModelJ::summonCheck(const Hash& data, int itemId, const std::string& bossName) {
  // summonTips outranks tips: when it is present its type alone decides, and no item is used or
  // offered.
  if (const Hash tips = data.child("summonTips")) {
    const int third = tips.has("remainBuyNumber") ? tips.child("number").toInt() : 0;
    return followSummonTips(data, tips, bossName, third);
  }
  switch (data["tips"].toInt()) {
    case Owned:
      engine::preferences::setInt(kGemsKey, 0);
      return BossItemUse(itemId);
    case MustBuy:
      // The price is stored before the screen is told, so it can be read as soon as the offer
      // appears. Nothing is bought or used on this path.
      engine::preferences::setInt(kGemsKey, data["gems"].toInt());
      return InvokeClickSummonButton(itemId, data["remainBuyNumber"].toInt(), bossName);
    default:
      return;
  }
}

void WarHallModelJ::BossItemUse(int itemId) {
  // Captures the item id alone and not the model, so following the answer does not depend on the
  // war hall still being open.
  const auto used = [itemId](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    const Hash data = answer["data"];
    const Hash tips = data["summonTips"];
    // Types 3 and 4 end here without a message. Types 0 to 2 go on, and none of them reads the 0
    // passed as third.
    if (tips.child("type").toInt() > Daily) return;
    followSummonTips(data, tips, GetBossName(itemId), 0);
  };
  if (summonsPersonal(itemId)) LoomNet::reqPersonalBossItemUse({cityId(), itemId}, used);
  if (summonsRally(itemId)) LoomNet::reqRallyBossItemUse({cityId(), itemId}, used);
}

void WarHallModelJ::GoToMap(int x, int y) {
  GameMain::instance().gotoMap(x, y);
  MenuMgr::Instance().PopMenu("VistaMenuPanesMenu");
}

void WarHallModelJ::PersonalBossAttackMarch(int x, int y) { openMarch(x, y, PersonalBossMarch, 1); }

void WarHallModelJ::RallyBossRallyMarch(int x, int y, int bossId) {
  // The boss id is stored before the request, so it is in place when the dialog opens. The dialog
  // waits for an ok answer; a failed one opens nothing.
  RallyBossDataManager::instance().SetCurrentRallyBossIdData(bossId);
  RallyBossDataManager::instance().reqRallyBossManage([x, y] { openMarch(x, y, RallyBossMarch, 2); });
}

void WarHallModelJ::SetSpLightEqualSeed() {
  // The flag drops to 0 only once the server has accepted the mark, so after a failure the next
  // call asks again. Any value other than 1 sends nothing.
  if (MsgNotifyController::instance().GetNewRed_RallyTeamNotify() != 1) return;
  LoomNet::reqMarkRead({"warHall"}, [](const Hash& answer) {
    if (answer["ok"].toBool()) MsgNotifyController::instance().SetNewRed_RallyTeamNotify(0);
  });
}

void WarHallModelJ::OpenRallyBossManagerWindow(int bossId) {
  MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::RallyBossManagerWindow,
                                        Hash{{"bossId", bossId}, {"isWarHall", true}});
}

// The window may have closed already, as its rally set out while the march dialog stood over it: the war hall that
// is then in front stays.
void WarHallModelJ::CloseRallyBossManagerWindow() {
  const auto front = MenuMgr::Instance().GetCurVistaMenu();
  if (front && front->MenuName == Views::Common::nameOf(MenuMgr::PaneName::RallyBossManagerWindow))
    MenuMgr::Instance().PopVistaMenuPane();
}

}  // namespace vellgard
