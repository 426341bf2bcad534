// Shows the player's marches on the world map, flat or 3D: it keeps a sprite and a line for each, and steps them.
#pragma once

#include <vector>

#include "Map/marchanim/MarchFigures.h"
#include "Map/marchanim/MarchPath.h"
#include "core/Constant.h"

namespace vellgard {

class MarchVO;

class MapMoveAnimMgr : public engine::Component {
  VG_CLASS(MapMoveAnimMgr, engine::Component)

  void init();
  /// Nothing is shown before this. The origin is that of the flat map.
  void setTileWH(float xorg, float yorg, float width, float height);
  void SetFront(bool bFront) { m_bFront = bFront; }

  void ActiveAll();
  void DeactiveAll();
  void ActiveObj(int marchId);
  void deactiveObj(int marchId);

  /// Does nothing for a march that is shown already.
  void AddObj(const MarchVO& march);
  void delObj(int marchId);
  void UpdateMoveData(int marchId) { delObj(marchId); }
  void RemoveAll() { figures.clear(); }
  void RemoveUnExistObjs(const std::vector<int>& existMarchIds);
  int shownCount() const { return figures.size(); }

  static bool IfCoorHasCity(int xCoor, int yCoor);
  /// The march of the alliance's siege; empty while none is on the road.
  static Shared<MarchVO> GetAllianceWarSiege(std::int64_t curTime);
  void UpdateAllianceWarSiege(const MarchVO& march) { step(march); }

  void Update() override;

 private:
  using State = Constant::MoveState::Type;

  /// With the status it was last stepped in.
  struct Figure : MarchFigure {
    int status = Constant::MarchStatus::OUTBOUND;
  };

  MarchPath pathOf(const MarchVO& march) const;
  void addCurve(Figure& figure, const MarchVO& march, const MarchPath& path);
  void step(const MarchVO& march);
  void step3D(Figure& figure, const MarchVO& march, State state);
  void step2D(Figure& figure, const MarchVO& march, State state);

  // Templates.
  Ref<MapMoveAnim> troopObjPrefab, troopObj3D;
  Ref<MapMoveLineAnim> lineObjPrefab;
  Ref<MapMoveLineCurve> m_marchLine3D;

  MarchFigures<Figure> figures;
  MarchBoard board;
  bool m_b3d = false;
  bool m_bFront = false;
};

}  // namespace vellgard
