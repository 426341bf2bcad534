/*
 * Lists the guards sent to the alliance's castle and lets the player write to each of them. Show
 * sets the request for the first page and starts listening; the answer comes in through
 * OnReqReinforceTroops, which ends the initial request and has Init replace the whole list. A tap
 * on a row's message button goes back through its delegate to the pane, which hands the guard's id
 * and name to the controller.
 */
#include "alliance_war/panes/ReinforceTroopPane.h"

#include <fmt/format.h>

#include "alliance_war/AllianceWarController.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "engine/text/Markup.h"

namespace vellgard {

VG_DESCRIBE(ItemAllianceReinforce) { VG_FIELDS(playerNameLab, sentFromCoordLab, messageBtn, raceIconTex); }
VG_DESCRIBE(ReinforceTroopPane) { VG_FIELDS(troopsScrollView, uiGridTf, noneGo); }

void ItemAllianceReinforce::AwakeInit() {
  if (messageBtn) messageBtn->onClick.set(guard([this] { OnMessageBtn(); }));
}

void ItemAllianceReinforce::OnMessageBtn() {
  if (messageDelegate) messageDelegate(*this);
}

void ItemAllianceReinforce::SetPlayerName(std::string name) {
  // The name is kept as it came and only the label gets the escaped form, so PlayerName() gives
  // the controller the real name while markup characters in it print as plain text.
  mPlayerName = std::move(name);
  playerNameLab->text = engine::Markup::escape(mPlayerName);
}

void ItemAllianceReinforce::Init(const AlliWarDataClass::AlliReinForceData& data) {
  raceIconTex->setPicture("icon_Race40_" + std::to_string(data.fromRace));
  SetPlayerName(data.fromPlayerName);
  PlayerUsrId = data.fromPlayerId;
  // Nobody writes to himself: his own guard has no letter to it.
  if (messageBtn) messageBtn->node().setActive(PlayerUsrId != QVRPlayer::CurrentPlayer().Tvuid);
  // "Sent from: (422, 410)", as the alliance's own list of guards writes it, with the colon of the language.
  sentFromCoordLab->text = captioned("Allw.SentFrom", fmt::format("({0}, {1})", data.fromXCoord, data.fromYCoord));
}

bool ReinforceTroopPane::RegisterUIHandler() {
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onReqReinforceTroops, "reinforce", [this](const auto& troops) { OnReqReinforceTroops(troops); });
  return true;
}

void ReinforceTroopPane::Show() {
  // Set before the base's Show, so that the request is in place by the time the pane comes up.
  SetInitNetReqFunc([this] { ReqReinforceTroops(1); });
  RegisterUIHandler();
  AllianceWarPaneBase::Show();
}

void ReinforceTroopPane::ReqReinforceTroops(int page) { AllianceWarController::Instance().ReqEnforceTroops(page); }

void ReinforceTroopPane::OnReqReinforceTroops(const std::vector<AlliWarDataClass::AlliReinForceData>& troops) {
  InitNetRequestEnd();
  Init(troops);
}

std::vector<ItemAllianceReinforce*> ReinforceTroopPane::rows() const {
  return rowsUnder<ItemAllianceReinforce>(uiGridTf.get());
}

void ReinforceTroopPane::Init(const std::vector<AlliWarDataClass::AlliReinForceData>& troopData) {
  // Each old row leaves the grid before it is destroyed, so rows() and the grid no longer count it
  // once the new ones come in.
  auto old = rows();
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    Node& row = (*it)->node();
    row.setParent(nullptr);
    row.setActive(false);
    engine::destroy(&row);
  }
  for (const auto& data : troopData) {
    const auto item = Views::Common::VistaItem::CreateVistaItem(uiGridTf.get(), ItemAllianceReinforce::ResPath);
    auto* row = item ? item->node().get<ItemAllianceReinforce>() : nullptr;
    // A row that could not be made is passed over, and the guards after it are still listed.
    if (!row) continue;
    row->node().setActive(true);
    row->messageDelegate = guard([this](ItemAllianceReinforce& unit) { SendMsgToReinforcePlayer(unit); });
    row->Init(data);
  }
  // An empty list says so, rather than leaving a blank card.
  if (noneGo) noneGo->setActive(troopData.empty());
  if (troopsScrollView) troopsScrollView->ResetPosition();
}

void ReinforceTroopPane::SendMsgToReinforcePlayer(ItemAllianceReinforce& unit) {
  AllianceWarController::Instance().SendMsgToReinforcePlayer(unit.PlayerUsrId, unit.PlayerName());
}

}  // namespace vellgard
