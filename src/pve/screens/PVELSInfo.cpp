// A level's record: the parts of the last and the best score, and the enemy's troops.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"
#include "pve/CampaignMarch.h"
#include "pve/PVEManager.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// OnPush fills the whole pop-up from one level; the two buttons then work on that same level,
// which stays set after the pop-up closes.
class PVELSInfo : public PopMenu {
  VG_CLASS(PVELSInfo, PopMenu)

  void Init() override {
    Super::Init();
    mtitle->txt = Datas::getArString("Pve.BattleReportTitle");
    t_HS->txt = Datas::getArString("Pve.MyRecord");
    title_troopInfo->txt = Datas::getArString("Common.Troops");
    enemies->Init();
    btnAttack->OnClick = guard([this] { startMarch(); });
    btnReset->OnClick = guard([this] { ResetPVEScore(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    level = param.as<Shared<PVELevel>>();
    // Only a boss keeps the wounds of a lost fight, so only a boss can be set back to full strength.
    btnReset->visible = level && level->isBoss();
    if (!level) return;
    const PVELevel::lScoreDetail& score = level->ScoreDetail;
    // A total of nought means that no battle has been scored, so it reads as a text instead of a
    // number.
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
    // Name and count are joined here into one string per troop, as a row takes nothing but
    // finished text.
    std::vector<std::string> lines;
    for (const auto& troop : level->enemiesDetail)
      lines.push_back(
          fmt::format("{} {}", withColon(troop.troopName), Global::NumFormat(Global::INT64(Value(troop.troopCount)))));
    enemies->SetData(lines);
    enemies->ResetPos();
    endUnderRows(*enemies, int(lines.size()), enemiesCard.get(), {btnAttack.get(), btnReset.get()});
  }

  /// Hands the level to the march dialog, from the campaign's map.
  void startMarch() {
    if (!level) return;
    // A march needs a generals' quarters of at least level 1 in the current city. The test comes
    // before any menu is closed, so after the error the record is still open.
    if (Building::instance().getMaxLevelForType(Constant::Building::GENERALS_QUARTERS,
                                                GameMain::instance().getCurCityId()) < 1)
      return ErrorMgr::instance().PushError("", Datas::getArString("March.Need_GeneralsQuarters"));
    auto& menus = MenuMgr::Instance();
    // If the campaign's map is among the open menus, everything above it is closed, so the march
    // dialog opens over the map. Otherwise just one menu is closed.
    if (menus.hasMenuByName("PVEMapMenu"))
      menus.pop2Menu("PVEMapMenu");
    else
      menus.PopMenu();
    // The level can still be read after the menus were popped, because OnPopOver clears the rows
    // and not the level.
    CampaignMarch::openDialog(*level, level->CampaignType());
  }

  // Nothing is sent from here directly: the request goes out from the dialog's confirm action.
  void ResetPVEScore() {
    if (!level) return;
    auto& menus = MenuMgr::Instance();
    const auto dialog = menus.getConfirmDialog();
    dialog->setLayout(600, 320);
    dialog->setContentRect(70, 75, 0, 140);
    dialog->setDefaultButtonText();
    // The id and the campaign type are copied, so the confirm action holds neither this pop-up nor
    // its level and still names the right level if either changes before the ruler answers.
    const std::int64_t levelId = level->Id;
    const int campaignType = level->CampaignType();
    menus.PushConfirmDialog(
        Datas::getArString("ModalBuild.USureForResetPVEScore"), "",
        [levelId, campaignType] {
          // One menu is popped before the request is sent, without waiting for the realm; the
          // answer itself is not used.
          MenuMgr::Instance().PopMenu();
          LoomNet::ResetPVEScore(levelId, campaignType, [](const Hash&) {});
        },
        nullptr);
  }

  // The list gets its updates from here, as it does in the drop list's pop-up.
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
  Ref<Button> btnAttack, btnReset;
  Shared<PVELevel> level;
};

VG_DESCRIBE(PVELSInfo) {
  VG_FIELDS(mtitle, t_HS, l_t_curRecord, l_t_HRecord, l_troopSCur, l_troopSCurScore, l_troopSHi, l_troopDCur,
            l_troopDCurScore, l_troopDH, l_troopTCur, l_troopTCurScore, l_troopTH, enemiesCard, title_troopInfo,
            enemies, btnAttack, btnReset);
}

/// One line of the enemy's troops.
class PVEEnemyLine : public ListItem {
  VG_CLASS(PVEEnemyLine, ListItem)
  void SetRowData(const Value& data) override { title->txt = data.toString(); }
};

// The class declares no fields of its own, so the list is empty; the title it writes to comes from
// its base.
VG_DESCRIBE(PVEEnemyLine) {}

}  // namespace vellgard
