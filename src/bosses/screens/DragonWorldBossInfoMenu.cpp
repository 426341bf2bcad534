/*
 * Fills the pop-up from the BossInfo that it is pushed with, then keeps it current by looking the
 * dragon up again by its tile in DragonWorldBossController. Update refreshes the state, the health
 * and the buttons, while FollowClock writes only the time left of a rest. The event id that the
 * blessings need comes from Update, not from the push. Attack leads on to the march menu, provided
 * that mayAttack finds room for one more march.
 */
#include "bosses/screens/DragonWorldBossInfoMenu.h"

#include "Map/data/MapMemCache.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/BossTables.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "march/March.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(DragonWorldBossInfoMenu) {
  VG_FIELDS(topLine, dragonStatus, point, direction, attackBuffBtn);
  VG_MESSAGES(AttaackDragonBoss);
}

namespace {
using Dragons = DragonWorldBossController;
}

void DragonWorldBossInfoMenu::Init() {
  Super::Init();
  attackBuffBtn->OnClick = guard([this] { AttackBuff(); });
  dragonEventId = 0;
}

void DragonWorldBossInfoMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  followsBoss = !param.isNull();
  if (param.isNull()) return;
  const auto boss = param.as<Dragons::BossInfo>();
  eventTime->SetVisible(false);
  eventTime->txt.clear();  // the rest of the dragon shown before
  bossId = boss.bossId;
  x = boss.xCoord;
  y = boss.yCoord;
  const auto row = DragonGDS::Instance().GetDragonGDS(boss.bossTypeId);
  grossBloodInt = row ? bossTables::fullStrength(row->boss_unit) : 0;
  showHealth(boss.blood);
  dargonImgage->image = Picture::load("dragon_Imgage");
  // The maximum is at least 1, so that a kind without a table row, whose full strength is 0, does
  // not give the bar an empty range.
  bloodBar->Init(double(boss.blood), double(std::max<std::int64_t>(1, grossBloodInt)));
  bloodBar->SetVisible(true);
  if (row) showRewards(row->show_reward, false);
  showState(boss.status);
  // A kind that this game's table does not know yet still reads as a dragon.
  const std::string name = Datas::getArString(row ? row->boss_name : "DragonSlayer.Event_Title");
  bossName->txt = name;
  const Hash tile = MapMemCache::instance().getTileInfoData(x, y);
  point->txt = fmt::format("({},{}) - {}", x, y,
                           Datas::getArString(fmt::format("provinceName.p{}", tile.child("tileProvinceId").toInt())));
  awardDescribe->txt = Datas::getArString("Common.ChanceToFind");
  awardDescribe->SetVisible(bool(row));  // nothing is known that it may drop
  attackBtn->txt = Datas::getArString("Common.Attack");
  attackBuffBtn->txt = Datas::getArString("turntable.dragonslayer.button");
  const Hash city = GameMain::instance().GetCityInfo(GameMain::instance().getCurCityId());
  const bool front = Dragons::instance().IsFrontAttack(x, y, city.child("a2").toInt(), city.child("a3").toInt());
  direction->txt = Datas::getArString(front ? "DragonSlayer.Location_Text1" : "DragonSlayer.Location_Text2", {name});
}

// A status other than these two leaves both labels as they were.
void DragonWorldBossInfoMenu::showState(int status) {
  if (status == Dragons::Grounded) {
    eventTime->SetVisible(false);
    dragonStatus->txt = Datas::getArString("DragonSlayer.State_Text1");
  } else if (status == Dragons::Resting) {
    eventTime->SetVisible(true);
    dragonStatus->txt = Datas::getArString("DragonSlayer.State_Text4");
  }
}

// Asks for the dragon anew at each call, so that no time is written once the rest has ended or the
// dragon has left the tile.
void DragonWorldBossInfoMenu::FollowClock() {
  if (const auto boss = Dragons::instance().GetWorldBossInfo(x, y); boss && boss->status == Dragons::Resting)
    showTimeLeft(boss->nexttime);
}

void DragonWorldBossInfoMenu::Update() {
  Super::Update();
  const auto boss = Dragons::instance().GetWorldBossInfo(x, y);
  if (closeWhenGone(boss.has_value())) return;
  // Hidden first and shown again by showState only for a resting dragon, so that a status unknown
  // to showState shows no time.
  eventTime->SetVisible(false);
  if (boss) {
    dragonEventId = boss->eventId;
    showState(boss->status);
    if (boss->status == Dragons::Grounded) attackBtn->changeToBlue();
    if (boss->status == Dragons::Resting) {
      showTimeLeft(boss->nexttime);
      attackBtn->changeToGrey();
    }
    bloodBar->update(double(boss->blood));
    showHealth(boss->blood);
  }
  stepRewards();
}

// Counts the current city's marches that carry a dragon's id and are neither deleted nor inactive;
// a march in any other state still takes up a place. With a limit of 2, one such march leaves room
// for another and two do not.
bool DragonWorldBossInfoMenu::mayAttack() {
  namespace Status = Constant::MarchStatus;
  const int city = GameMain::instance().getCurCityId();
  const auto out = March::instance().getMarchListByFilter([city](const MarchVO& march) {
    return march.cityId == city && march.marchStatus != Status::DELETED && march.marchStatus != Status::INACTIVE &&
           march.dragonWorldBossId != 0;
  });
  return std::ssize(out) < GameMain::instance().GetDragonBossCount();
}

void DragonWorldBossInfoMenu::Attack() {
  // At the limit only the error shows, and the pop-up stays open.
  if (!mayAttack()) return ErrorMgr::instance().PushError("", Datas::getArString("Error.err_1553"));
  MenuMgr::Instance().PopMenu(menuName);
  rallyAwardScroll->Clear();
  MenuMgr::Instance().PushMenu(
      "MarchMenu", Hash{{"x", x}, {"y", y}, {"type", Constant::MarchType::DRAGONBOSS}, {"showCastarProTime", true}},
      "trans_pop");
}

void DragonWorldBossInfoMenu::AttackBuff() {
  // The id is 0 from Init until an Update has found the dragon, and without it there is no event
  // to ask for.
  if (dragonEventId == 0) return;
  LoomNet::reqGetEventDetailInfo(
      {"detail", Datas::Instance().getGameLanguageAb(), dragonEventId}, guard([](const Hash& answer) {
        // An answer that is not ok or holds no event opens nothing and shows no message.
        if (!answer["ok"].toBool() || !answer.has("event")) return;
        MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::DragonTurnTable, answer["event"]);
      }));
}

}  // namespace vellgard
