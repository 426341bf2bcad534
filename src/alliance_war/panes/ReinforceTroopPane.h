// The reinforcements tab of the castle's status: the members whose troops guard the alliance's castle, with the
// place they were sent from and a way to write to each.
#pragma once

#include <functional>

#include "Views/Common/VistaItem.h"
#include "Views/Common/VistaScrollViewExt.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {

// One guard's row. Init fills it, and it keeps the id and the name that the pane reads when the
// message button is tapped.
class ItemAllianceReinforce : public Views::Common::VistaItem {
  VG_CLASS(ItemAllianceReinforce, Views::Common::VistaItem)

 public:
  static constexpr std::string_view ResPath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/Reinforce/ItemAllianceReinforce";

  // Gets the row itself, not a copy of its data. While it is empty, a tap does nothing.
  std::function<void(ItemAllianceReinforce&)> messageDelegate;
  // Stays 0 until Init, which compares it with the current player's id to hide the button on his
  // own row.
  int PlayerUsrId = 0;

  void AwakeInit() override;
  void OnMessageBtn();
  void Init(const AlliWarDataClass::AlliReinForceData& data);
  // The name without escaping. The reference lasts no longer than the row, which the pane's next
  // Init destroys.
  const std::string& PlayerName() const { return mPlayerName; }
  void SetPlayerName(std::string name);

 private:
  Ref<engine::PaneLabel> playerNameLab, sentFromCoordLab;
  Ref<engine::PaneButton> messageBtn;
  Ref<engine::PaneImage> raceIconTex;
  std::string mPlayerName;
};

class ReinforceTroopPane : public AllianceWarPaneBase {
  VG_CLASS(ReinforceTroopPane, AllianceWarPaneBase)

 public:
  void Show() override;
  bool RegisterUIHandler() override;
  void ReqReinforceTroops(int page);
  void OnReqReinforceTroops(const std::vector<AlliWarDataClass::AlliReinForceData>& troops);
  // Replaces the rows that are there rather than adding to them, whichever page was asked for.
  void Init(const std::vector<AlliWarDataClass::AlliReinForceData>& troopData);
  void SendMsgToReinforcePlayer(ItemAllianceReinforce& unit);
  // Read from the grid at each call, so there is no second list to keep in step. The pointers hold
  // only until the next Init.
  std::vector<ItemAllianceReinforce*> rows() const;

 private:
  Ref<Views::Common::VistaScrollViewExt> troopsScrollView;
  Ref<Node> uiGridTf;
  Ref<Node> noneGo;
};

}  // namespace vellgard
