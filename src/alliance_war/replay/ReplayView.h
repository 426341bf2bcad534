// The battlefield of a replay: a widget for each fighter with a bar of hit points that slides to the figure a round
// leaves, the wall and the siege engine, and the log of the battle.
#pragma once

#include <map>

#include "Views/Common/VistaAutoClonePrefab.h"
#include "alliance_war/replay/ReplayData.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneScrollView.h"
#include "engine/panes/PaneWidget.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard::Views::AllianceWar::Replay {

using Models::AllianceWar::BattleReplay::EntityInfoData;
using Models::AllianceWar::BattleReplay::EntityType;

class EntityWidget;

class IEntityWidgetLogListener {
 public:
  virtual ~IEntityWidgetLogListener() = default;
  virtual void NotifyCrash(EntityWidget& widget) = 0;
};

/// One fighter. Its own state machine, when it has one, hears "OnCrash" when the bar reaches nothing.
class EntityWidget : public Component {
  VG_CLASS(EntityWidget, Component)

 public:
  /// Seconds in which a full bar empties.
  float maxHpDropTime = 1;
  Ref<engine::PaneBar> hpSlider;

  virtual void InitWithData(const EntityInfoData& data);
  void NotifyLogListenerCrash();

  const std::string* id() const { return infoData_ ? &infoData_->id : nullptr; }
  const std::optional<EntityInfoData>& infoData() const { return infoData_; }
  float currentHp() const { return currentHp_; }
  void setCurrentHp(float hp);
  int targetHp() const { return targetHp_; }
  void setTargetHp(int hp) { targetHp_ = hp; }
  int maxHp() const { return maxHp_; }
  /// Also the target, and the speed at which the bar moves.
  void setMaxHp(int hp);
  float hpDropSpeed() const { return hpDropSpeed_; }
  IEntityWidgetLogListener* logListener = nullptr;

  void Update() override;

 protected:
  virtual void stepBar(float seconds);

 private:
  void redraw();

  int targetHp_ = 0, maxHp_ = 0;
  float currentHp_ = 0, hpDropSpeed_ = 10;
  std::optional<EntityInfoData> infoData_;
};

/// A troop with its knight's portrait and the name of its ruler, on one side or the other.
class TroopWidget : public EntityWidget {
  VG_CLASS(TroopWidget, EntityWidget)

 public:
  /// The shown name's length, a character beyond the first 256 counting twice.
  static std::string shortName(const std::string& name, int nameLength);

  Ref<Node> attackWidget, defendWidget;
  Ref<engine::PaneLabel> attackNameLabel, defendNameLabel;
  /// Clones the knight's portrait.
  Ref<Views::Common::VistaAutoClonePrefab> iconParent;
  /// A tint that the troop's own animations set.
  Color widgetColor{1, 1, 1, 1};
  int nameLength = 12;

  void InitWithData(const EntityInfoData& data) override;
  void ResetLocalPosition();
  void Update() override;

 private:
  Color cachedWidgetColor{1, 1, 1, 1};
  Ref<engine::PaneImage> generalIcon;
};

class ReplayView : public Component, public IEntityWidgetLogListener {
  VG_CLASS(ReplayView, Component)

 public:
  /// The containers of each side's troops.
  Ref<Node> attacker, defender;
  Ref<Node> wallObject, vehicleObject;
  Ref<Node> troopTemplate;
  /// The log. Inside a scroll view it holds every line and shows the newest; alone, its last `logLines`.
  Ref<engine::PaneLabel> textList;
  Ref<engine::PaneScrollView> logView;
  int logLines = 6;
  /// Shown when the battle is over, with the winner.
  Ref<Node> resultGo;
  Ref<engine::PaneLabel> resultLabel;
  int totalRound = 0;

  void InitEntities(const std::vector<EntityInfoData>& allInfo);
  EntityWidget* GetEntityWidget(const std::string& id) const;
  const std::map<std::string, Ref<EntityWidget>>& entities() const { return entityMap; }
  void AddBattleLogText(const std::string& text);
  void AddRoundLog(int roundLeft);
  void NotifyCrash(EntityWidget& widget) override;
  /// The end of the battle.
  void ShowResult(bool attackersWon);
  const std::vector<std::string>& logText() const { return lines_; }

 private:
  Ref<EntityWidget> citywall, vehicle;
  std::map<std::string, Ref<EntityWidget>> entityMap;
  std::vector<std::string> lines_;
  bool initialized = false;
};

}  // namespace vellgard::Views::AllianceWar::Replay
