/*
 * Draws a queue item as a titled progress bar and acts on its button. `Init` binds the item and
 * then calls `UpdateData`, which rebuilds the texts, the stars and the layout; `Draw` moves just
 * the bar, so the time in the title is as fresh as the last `UpdateData`. The kind of item, found
 * by casting and by its class type, decides the wording and what the button does.
 */
#include "hud/ProgressSlot.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "bosses/WarHallDataController.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Engine.h"
#include "core/Global.h"
#include "march/MarchVO.h"
#include "march/RallyPoint.h"
#include "net/http/LoomNet.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {
namespace {

constexpr float kTitleMargin = 5;
constexpr float kBarUnderButton = 2;

// Empty for an item that is no training or treatment order; `titleText` then names it by building
// and level.
std::optional<std::int64_t> troopCountOf(const QueueItem& item) {
  if (const auto* order = dynamic_cast<const Barracks::TrainInfo*>(&item)) return order->quant;
  if (const auto* order = dynamic_cast<const Barracks::TreatInfo*>(&item)) return order->quant;
  if (const auto* order = dynamic_cast<const Walls::TrainInfo*>(&item)) return order->quant;
  return {};
}

bool isJoiningRally(const MarchVO& march) {
  return march.marchType == Constant::MarchType::RALLYBOSSJOINTEAM &&
         march.marchStatus == Constant::MarchStatus::RALLYBOSSCHANGE;
}

// A march without a boss id of its own is looked up by city and march, as "12_7" for march 7 of
// city 12. If that gives 0 too, no window opens.
void manageRally(const MarchVO& march) {
  int bossId = march.rallyBossId;
  if (bossId == 0)
    bossId = WarHallDataController::instance().GetSocket_RallyBossId(fmt::format("{}_{}", march.cityId, march.marchId));
  if (bossId == 0) return;
  MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::RallyBossManagerWindow,
                                        Hash{{"bossId", bossId}, {"isWarHall", false}});
}

void askToLeaveRally(const MarchVO& march) {
  // The two ids are copied, since the march may be gone by the time the player answers.
  const auto leave = [bossId = march.rallyBossId, marchId = march.marchId] {
    MenuMgr::Instance().PopMenu();
    LoomNet::reqRallyBossManage_DeleteTeam({"recall", bossId, marchId}, [](const Hash& answer) {
      if (answer["ok"].toBool()) Global::Log("The march has left the rally");
    });
  };
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("WarHall.Tips_Text6"), "", leave, nullptr);
}

}  // namespace

VG_DESCRIBE(ProgressSlot) { VG_FIELDS(progressBar, l_star1, l_star2, l_star3); }

void ProgressSlot::Init(Shared<QueueItem> item) {
  element = std::move(item);
  buildingName = element->itemName;
  level = element->level;
  btnSelect->OnClick = guard([this] { buttonHandler(); });
  UpdateData();
}

// An item's own title wins, then a troop count, then the building's name, which carries a level
// from 1 up.
std::string ProgressSlot::titleText(int shownLevel) const {
  const std::string time = Global::timeFormatStrPlus(element->timeRemaining);
  if (!element->titleStr.empty()) {
    if (!element->showTime) return element->titleStr;
    if (const auto* march = dynamic_cast<const MarchVO*>(element.get()); march && isJoiningRally(*march))
      return fmt::format("{} ( {} , {} )", march->titleStr, march->toXCoord, march->toYCoord);
    return fmt::format("{} {}", element->titleStr, time);
  }
  if (const auto troops = troopCountOf(*element)) {
    const bool treating = element->classType == TreatingQueue;
    return fmt::format("{} ({}) {}", treating ? Datas::getArString("OpenHospital.Treating") : element->itemName,
                       *troops, time);
  }
  if (shownLevel < 1) return fmt::format("{} {}", buildingName, time);
  return fmt::format("{} {}", withLevel(buildingName, shownLevel), time);
}

// The title makes room for the stars on its left, and they run leftwards from it. For prestige 3
// the title starts at 5 + 25 + 2 * 14 = 58; stars 25 wide then stand at 28, 14 and 0. Below 1 the
// title starts at 5 and no star shows.
void ProgressSlot::showStars(int prestige) {
  title->rect.x = kTitleMargin + (prestige < 1 ? 0 : STAR_WIDTH + float(prestige - 1) * STAR_OFFSET);
  const float firstX = title->rect.x - l_star1->rect.width - kTitleMargin;
  for (int index = 0; const auto& star : {l_star1, l_star2, l_star3}) {
    star->rect.x = firstX - float(index) * STAR_OFFSET;
    star->SetVisible(prestige > index++);
  }
}

void ProgressSlot::UpdateData() {
  if (!element) return;
  PrestigeData rank{};
  // For anything else the rank stays zero: no stars, and the level as it was bound.
  if (element->classType == BuildingQueue && element->titleStr.empty())
    rank = GDS_Building::instance().getPrestigeDataFromRealLv(element->itemType, level);
  title->txt = titleText(rank.prestige > 0 ? rank.level : level);
  showStars(rank.prestige);

  btnSelect->txt = element->btnStr.empty() ? Datas::getArString("Common.Speedup") : element->btnStr;
  btnSelect->SetVisible(element->showSpeedUp);
  // A march that turns back, or is hurried, keeps its slot but not its duration.
  progressBar->Init(element, 0, double(element->endTime) - double(element->startTime));
  // Needs the button's visibility from just above, and the next line needs the title's left edge
  // from `showStars`. A button at x = 200 gives a bar 202 wide, its end tucked under the button.
  progressBar->rect.width = btnSelect->visible ? btnSelect->rect.x + kBarUnderButton : rect.width;
  title->rect.width = progressBar->rect.width - title->rect.x;
}

void ProgressSlot::Draw() {
  if (!element) return;
  const WidgetGroup group(*this);
  progressBar->SetCurValue(double(element->needed) - double(element->timeRemaining));
  drawAll(progressBar, title, btnSelect, l_star1, l_star2, l_star3);
}

// An unbound slot counts as finished, so a `ProgressList` drops it.
bool ProgressSlot::willBeRemoved() { return !element || element->willBeRemoveFromBar(); }

void ProgressSlot::changeBackground(const Picture& texture) {
  if (texture) progressBar->thumb->SetBackground(texture);
}

// A march with another action, or none, falls through to the speed-up menu like the other queue
// items.
void ProgressSlot::buttonHandler() {
  if (!element || !element->showSpeedUp) return;
  if (const auto* march = dynamic_cast<const MarchVO*>(element.get())) {
    if (march->btnAction == "RECALL")
      return RallyPoint::instance().recall(march->marchId, march->marchType, march->cityId, {});
    if (march->btnAction == "MANAGE") return manageRally(*march);
    if (march->btnAction == "RETURN") return askToLeaveRally(*march);
  }
  MenuMgr::Instance().PushMenu(element->classType == TreatingQueue ? "TreatSpeedUpMenu" : "SpeedUpMenu", element,
                               "trans_pop");
}

}  // namespace vellgard
