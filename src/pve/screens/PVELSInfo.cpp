// A level's record: the parts of the last and the best score, and the enemy's troops.
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class PVELSInfo : public PopMenu {
  VG_CLASS(PVELSInfo, PopMenu)

  void Init() override {
    Super::Init();
    mtitle->txt = Datas::getArString("Pve.BattleReportTitle");
    t_HS->txt = Datas::getArString("Pve.MyRecord");
    title_troopInfo->txt = Datas::getArString("Common.Troops");
    enemies->Init();
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    level = param.as<Shared<PVELevel>>();
    if (!level) return;
    const PVELevel::lScoreDetail& score = level->ScoreDetail;
    const auto total = [](std::int64_t value) {
      return value == 0 ? Datas::getArString("Pve.NoScore") : captioned("Pve.PveScore", Global::NumFormat(value));
    };
    l_t_curRecord->txt = captioned("Pve.LastBattle", total(score.st));
    l_t_HRecord->txt = captioned("Pve.MyRecord", total(score.stt));
    l_troopSCur->txt = Datas::getArString("Pve.TroopSentScore");
    l_troopSCurScore->txt = Global::NumFormat(score.s1);
    l_troopSHi->txt = Global::NumFormat(score.s1t);
    l_troopDCur->txt = Datas::getArString("Pve.TroopLostScore");
    l_troopDCurScore->txt = Global::NumFormat(score.s2);
    l_troopDH->txt = Global::NumFormat(score.s2t);
    l_troopTCur->txt = Datas::getArString("Pve.TimeCostScore");
    // The time part is a score like the two above it, nought until a battle was fought.
    l_troopTCurScore->txt = Global::NumFormat(score.s3);
    l_troopTH->txt = Global::NumFormat(score.s3t);
    std::vector<std::string> lines;
    for (const auto& troop : level->enemiesDetail)
      lines.push_back(
          fmt::format("{} {}", withColon(troop.troopName), Global::NumFormat(Global::INT64(Value(troop.troopCount)))));
    enemies->SetData(lines);
    enemies->ResetPos();
    endUnderRows(*enemies, int(lines.size()), enemiesCard.get());
  }

  void Update() override {
    Super::Update();
    enemies->Update();
  }

  void OnPopOver() override {
    Super::OnPopOver();
    enemies->ClearData();
  }

  Ref<Label> mtitle, t_HS, l_t_curRecord, l_t_HRecord, l_troopSCur, l_troopSCurScore, l_troopSHi, l_troopDCur,
      l_troopDCurScore, l_troopDH, l_troopTCur, l_troopTCurScore, l_troopTH, enemiesCard, title_troopInfo;
  Ref<ScrollList> enemies;
  Shared<PVELevel> level;
};

VG_DESCRIBE(PVELSInfo) {
  VG_FIELDS(mtitle, t_HS, l_t_curRecord, l_t_HRecord, l_troopSCur, l_troopSCurScore, l_troopSHi, l_troopDCur,
            l_troopDCurScore, l_troopDH, l_troopTCur, l_troopTCurScore, l_troopTH, enemiesCard, title_troopInfo,
            enemies);
}

/// One line of the enemy's troops.
class PVEEnemyLine : public ListItem {
  VG_CLASS(PVEEnemyLine, ListItem)
  void SetRowData(const Value& data) override { title->txt = data.toString(); }
};

VG_DESCRIBE(PVEEnemyLine) {}

}  // namespace vellgard
