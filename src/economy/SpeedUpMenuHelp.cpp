// Asking the alliance to shorten a construction or a research.
#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "city/GDS_Building.h"
#include "economy/SpeedUpMenu.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

bool isInAlliance() { return GameMain::getSeed().has("allianceDiplomacies"); }

bool canAskForHelp(const QueueItem& item) {
  return GameMain::getSeed().at("config.allianceHelp") && isInAlliance() && item.canUseHelp();
}

}  // namespace

void SpeedUpMenu::checkAllianceHelp() {
  if (!speedUpData) return;
  // A timer that allies can shorten makes room below the list for asking them and for how often they helped.
  constexpr float kListHeight = 566, kHelpRow = 92;
  const bool offered = GameMain::getSeed().at("config.allianceHelp") && isInAlliance() && speedUpData->help_max > 0;
  btn_allianeHelp->SetVisible(offered);
  l_allianceHelpCount->SetVisible(offered);
  listView->rect.height = offered ? kListHeight - kHelpRow : kListHeight;
  btn_allianeHelp->rect.y = listView->rect.y + listView->rect.height + 12;
  l_allianceHelpCount->rect.y = btn_allianeHelp->rect.y + 19;
  canAskForHelp(*speedUpData) ? btn_allianeHelp->changeToBlue() : btn_allianeHelp->changeToGreyOnly();
  l_allianceHelpCount->txt = fmt::format("({}/{})", speedUpData->help_cur, speedUpData->help_max);
  speedUpData->helpNeedCheck = false;
}

void SpeedUpMenu::askForAllianceHelp() {
  if (!isInAlliance())
    return ErrorMgr::instance().PushError("", Datas::getArString("SpeedUp.Need_Alliance_4_Request_Help"));
  if (!speedUpData || !canAskForHelp(*speedUpData)) return;

  // The request is the timer's, and holds even if the menu has closed by the time of the answer.
  const auto onPosted = [menu = Ref<SpeedUpMenu>(this), item = speedUpData](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    item->helpSended();
    MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.Post_Alliance_Help_OK"));
    if (menu) menu->checkAllianceHelp();
    // A building past a prestige step is named at its level within the stage, as on the allies' lines.
    const int level = item->classType == BuildingQueue
                          ? GDS_Building::instance().getPrestigeDataFromRealLv(item->itemType, item->level).level
                          : item->level;
    const Hash notice{{"dlv", level}, {"dName", item->itemName}};
    // The client that feeds the chat screen files it, so that it shows over the socket as over the poll.
    SocketConnect::isActive() ? SocketConnect::getInstance().helpInviterItem(notice)
                              : ChatData::getInstance().helpInviterItem(notice);
  };
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setDefautLayout();
  dialog->setContentRect(70, 140, 0, 400);
  dialog->setButtonText(Datas::getArString("Common.post"), Datas::getArString("Common.Cancel"));
  // The menu under the question only follows the clock, so the work may end while the question is open: then there is
  // no help to ask for, and the menu closes itself once it is in front again. The count is in whole seconds and may
  // trail the realm's clock by a part of one, so in its last second the work may already be done there.
  constexpr std::int64_t kLastSecond = 1;
  menus.PushConfirmDialog(
      Datas::getArString("SpeedUp.Request_Alliance_Help_Content"), "",
      [item = speedUpData, onPosted] {
        if (item->timeRemaining > kLastSecond && item->endTime >= 1)
          Alliance::getInstance().reqAllianceHelp(*item, onPosted);
      },
      nullptr, true);
}

}  // namespace vellgard
