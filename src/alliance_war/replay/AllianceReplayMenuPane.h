// The pane of a battle's replay: it downloads the battle by its animation id and then lets the battlefield play.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "alliance_war/replay/ReplayData.h"
#include "engine/panes/PaneControls.h"

namespace vellgard::Views::AllianceWare::Replay {

class AllianceReplayMenuPane : public Common::VistaMenuPane {
  VG_CLASS(AllianceReplayMenuPane, Common::VistaMenuPane)

 public:
  /// The battlefield, cloned at each opening.
  Ref<Node> battlefield;
  /// Leaves the replay at any round.
  Ref<engine::PaneButton> closeBtn;

  void Init() override;
  void OnInitWithData(const Value& param) override;
  /// The back key does not end a replay; its own button does.
  bool OnBackButton() override { return true; }
  void CleanImmediately() override;

  virtual void RequestReplayData(const Value& param) {}
  virtual void OnRequestOK(const std::string& bytes, const std::string& text);
  virtual void OnRequestError(const std::string& title, const std::string& msg) {}

  Node* clone() const { return clonedObject.get(); }

 protected:
  Models::AllianceWar::BattleReplay::ReplayBaseModel* model = nullptr;
  Ref<Node> clonedObject;
};

}  // namespace vellgard::Views::AllianceWare::Replay

/// The replay that asks the server for its battle.
class AllianceReplayMenuPaneImpl : public vellgard::Views::AllianceWare::Replay::AllianceReplayMenuPane {
  VG_CLASS(AllianceReplayMenuPaneImpl, vellgard::Views::AllianceWare::Replay::AllianceReplayMenuPane)

 public:
  void RequestReplayData(const vellgard::Value& param) override;
  void OnRequestOK(const std::string& bytes, const std::string& text) override;
  void OnRequestError(const std::string& title, const std::string& msg) override;
  /// However the pane goes, even before it has shown, the download no longer holds the menus.
  void OnLeaveScreen() override { release(); }

 private:
  /// Lifts the menus' block that the download set, once.
  void release();
  bool blocking_ = false;
};
