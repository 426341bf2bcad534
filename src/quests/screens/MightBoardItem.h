// A row of the leaderboards. It shows a might, might-gained or troops-killed row, a glory row or a ladder-war row, by
// the type of the record it is given; a ladder-war row can attack and scout the player it shows.
#pragma once

#include "core/HashObject.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

struct MightItem;
struct GloryVo;
struct LadderWarVO;

class MightBoardItem : public FullClickItem {
  VG_CLASS(MightBoardItem, FullClickItem)

  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void Draw() override;

  /// "+{0}% {1}" with the name of the buff, or nothing for a type outside 1 to 7.
  static std::string buffText(const std::string& value, int type);
  /// Whether a row of that rank may be attacked from `myRank`.
  static bool inAttackRange(int rank, int myRank, int attackInterval);

  Ref<Label> lblRank, lblName, lblAllianceName, lblMight, lblBuff, lblRaceIcon, lblServer;
  Ref<Button> btnAttack, btnScout;

 private:
  void SetDisplayForMight();
  void SetDisplayForGlory();
  void SetDisplayForLadderWar();
  void SetRowDataForMightItem(const MightItem& row);
  void SetRowDataForGlory(const GloryVo& row);
  void SetRowDataForLadderWar(const LadderWarVO& row);
  void onItemClick(int userId, const std::string& name, int allianceId);
  void onLadderWarItemClick();
  void Attack();
  void Scout();
  static void CostStarsilver();

  Value record;
  float fullWidth = 0;
  /// Where the tap area of a ladder-war row ends.
  float ladderTapWidth = 0;
  /// Where the rank, the icon, the name and the alliance stand on the other boards.
  Rect boardRank, boardIcon, boardName, boardAlliance;
};

}  // namespace vellgard
