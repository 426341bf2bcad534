/*
 * Carries out in the rest of the game what the alliance war asks for: it opens menus, asks before
 * a troop is recalled, posts the start message and moves the map. It keeps no values of its own,
 * and a confirmed recall goes back through AllianceWarController, which owns the war's state. The
 * seed's siege tree becomes a record here too; its troop rows are read by
 * AllianceWarNetRequest::troopOf, so a seed and a server answer count soldiers alike.
 */
#include "alliance_war/AllianceWarJSImpl.h"

#include "alliance_war/AllianceWarController.h"
#include "alliance_war/AllianceWarNetRequest.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/constants/City.h"
#include "core/constants/World.h"
#include "engine/text/Markup.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/FontMgr.h"

namespace vellgard {
namespace {

constexpr float kRecallWidth = 557, kRecallHeight = 320, kRecallTitleY = 60;
constexpr float kRecallTextX = 70, kRecallTextY = 116, kRecallTextHeight = 260;

}  // namespace

// The answer holds for the current city alone and can change when the player switches city. A
// level of 1 is enough, and without a running game the answer is no.
bool AllianceWarJSImpl::VerifyCanSiege() {
  if (!GameMain::exists()) return false;
  return Building::instance().getMaxLevelForType(Constant::Building::RALLY_SPOT, GameMain::instance().getCurCityId()) >
         0;
}

void AllianceWarJSImpl::SendMsgToReinforcePlayer(int toUsrId, const std::string& toUsrName) {
  MenuMgr::Instance().PushMenu("AllianceMail",
                               Hash{{"title", Datas::getArString("Alliance.MessageCouncil")},
                                    {"toIds", toUsrId},
                                    {"type", "user"},
                                    {"tileId", ""},
                                    {"toname", toUsrName}},
                               "trans_pop");
}

void AllianceWarJSImpl::PopAttendSiegeMenu(int xCoord, int yCoord) {
  // The check comes before MarchMenu is pushed: without a rally spot the open menu closes, an
  // error is shown, and the march dialog does not appear.
  if (!VerifyCanSiege()) {
    MenuMgr::Instance().PopMenu();
    ErrorMgr::instance().PushError("", Datas::getArString("ModalAttack.OverMarch"));
    return;
  }
  MenuMgr::Instance().PushMenu(
      "MarchMenu", Hash{{"x", xCoord}, {"y", yCoord}, {"type", Constant::MarchType::GUILD_JOIN_SIEGE}}, "trans_pop");
}

// The dialog's two buttons are labelled the other way round: the one that reads "Cancel" only closes it, and the
// one that reads "OK" takes the troop out.
void AllianceWarJSImpl::RecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setButtonText(Datas::getArString("Common.Cancel"), Datas::getArString("Common.OK_Button"));
  dialog->setLayout(kRecallWidth, kRecallHeight);
  dialog->setTitleY(kRecallTitleY);
  dialog->setContentRect(kRecallTextX, kRecallTextY, 0, kRecallTextHeight);
  dialog->SetTxtFontType(FontType::Font_Middl);
  // The click comes after this function has returned, so the lambda holds its own copy of the
  // troop, not a reference to the argument.
  menus.PushConfirmDialog(Datas::getArString("Siege.Recall"), "", nullptr, ClickAction([troopData] {
                            AllianceWarController::Instance()._ReqRecallSiegeTroop(troopData);
                            MenuMgr::Instance().PopMenu();
                          }));
}

void AllianceWarJSImpl::SiegeStartNotify(const std::string& siegeToCityName) {
  // The name is escaped so that markup characters in it appear as text and are not read as
  // formatting.
  MenuMgr::Instance().PushMessage(
      Datas::getArString("Siege.startnotification", {engine::Markup::escape(siegeToCityName)}));
}

Shared<AlliWarDataClass::SiegeData> AllianceWarJSImpl::parseSiege(const Hash& siegeData) {
  auto siege = makeShared<AlliWarDataClass::SiegeData>();
  // An empty "basic" counts as no siege: validity, coordinates and times keep the record's
  // defaults, while "detail" is still read below.
  if (const Hash basic = siegeData.child("basic"); basic && basic.size() > 0) {
    siege->siegeIsValid = true;
    siege->siegeFromXCoord = basic.child("fromXCoord").toInt();
    siege->siegeFromYCoord = basic.child("fromYCoord").toInt();
    siege->siegeAttackXCoord = basic.child("toXCoord").toInt();
    siege->siegeAttackYCoord = basic.child("toYCoord").toInt();
    siege->siegeStartTime = basic.child("siegeBeginTS").toLong();
    siege->siegeEndTime = basic.child("siegeEndTS").toLong();
    siege->siegeMarchEndTime = basic.child("marchedEtaTS").toLong();
    siege->siegeSlot = basic.child("siegeSlot").toInt();
  }
  for (const Hash& row : siegeData.child("detail").values())
    siege->troops.push_back(AllianceWarNetRequest::troopOf(row));
  return siege;
}

void AllianceWarJSImpl::JumpToMapView(int coordX, int coordY) {
  if (!GameMain::exists()) return;
  GameMain::instance().gotoMap(coordX, coordY);
  MenuMgr::Instance().pop2Menu("MainChrom");
}

VG_DESCRIBE(AllianceWarJSImpl) {}

}  // namespace vellgard
