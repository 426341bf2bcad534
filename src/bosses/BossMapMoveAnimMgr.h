// Draws other players' marches against rally bosses, and every march against a dragon, on the world map: a moving
// knight and a line from where the march set out to the boss.
#pragma once

#include <optional>

#include "Map/marchanim/MarchFigures.h"
#include "bosses/BossMarches.h"
#include "core/Constant.h"
#include "core/Engine.h"

namespace vellgard {

class BossMapMoveAnimMgr : public engine::Component {
  VG_CLASS(BossMapMoveAnimMgr, engine::Component)

  void init();
  /// Nothing is drawn before this.
  void setTileWH(float xOrg, float yOrg, float width, float height);
  void SetFront(bool front) { m_bFront = front; }
  void ActiveAll();
  void DeactiveAll();
  void ActiveObj(int marchId);
  void deactiveObj(int marchId);
  void AddObj(const BossMarchVO& record);
  void delObj(int marchId);
  void checkUpdateObjList();
  void RemoveUnExistObjs(const std::vector<int>& ids);
  int shownCount() const { return figures.size(); }

  void Update() override;

  /// On the flat map, the place of a march with so many seconds left of its leg, in tiles; its end once none is left.
  static Vec2 flatTileAt(Vec2 from, Vec2 to, double moveTime, double needed);

 protected:
  using State = Constant::MoveState::Type;

  virtual bool isDragon() const = 0;
  virtual BossMarchLines& lineData() const = 0;
  const std::map<int, BossMarchVO>& records() const { return lineData().lines(); }
  /// Nothing is drawn while more marches than this are on the road.
  virtual int marchLimit() const { return std::numeric_limits<int>::max(); }

 private:
  using Figure = MarchFigure;

  void step(const BossMarchVO& record);
  /// Without a state the figure and its line keep theirs.
  void place(Figure& figure, const BossMarchVO& record, std::optional<State> figureState,
             std::optional<State> lineState, bool returning = false);
  void showFight(Figure& figure, const BossMarchVO& record);

  Ref<MapMoveAnim> troopObjPrefab, troopObj3D;
  Ref<MapMoveLineAnim> lineObjPrefab;
  Ref<MapMoveLineCurve> m_marchLine3D;

  MarchFigures<> figures;
  MarchBoard board;
  bool m_b3d = true, m_bFront = false;
  int marchNum = 0;
};

class DragonBossMapMoveAnimMgr : public BossMapMoveAnimMgr {
  VG_CLASS(DragonBossMapMoveAnimMgr, BossMapMoveAnimMgr)

 protected:
  bool isDragon() const override { return true; }
  BossMarchLines& lineData() const override;
  int marchLimit() const override;
};

class RallyBossMapMoveAnimMgr : public BossMapMoveAnimMgr {
  VG_CLASS(RallyBossMapMoveAnimMgr, BossMapMoveAnimMgr)

 protected:
  bool isDragon() const override { return false; }
  BossMarchLines& lineData() const override;
};

}  // namespace vellgard
