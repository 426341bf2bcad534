// What a campaign battle brought: the report of the level, and before it, when the map's best rose, the record.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "items/ItemPic.h"
#include "knights/General.h"
#include "pve/CampaignResult.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEScore.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

/// Between a prize's name and the next prize's picture.
constexpr float kPrizeNameGap = 4;
/// What the glory card and its gap take: the rewards and the button stand that much lower, in a taller pop-up.
constexpr float kGloryRoom = 106;

}  // namespace

// The battle report pop-up. OnPush() takes the fought level and fill() rewrites the widgets from
// it on each push, so each branch there must set or hide what an earlier battle may have left.
// Closing clears the score digits and asks the map menu, if there is one, to refresh itself.
class PVEMarchReport : public PopMenu {
  VG_CLASS(PVEMarchReport, PopMenu)

  void Init() override {
    Super::Init();
    OkBtn->OnClick = guard([] { MenuMgr::Instance().PopMenu(); });
    constexpr float kSmallStep = 21, kSmallDigit = 26;
    // The step and digit size go in before Init(), which lays out the digit labels by them.
    HighScore->InitOffset(kSmallStep, kSmallDigit, PVEScore::imageNumSmall);
    HighScore->Init(PVEScore::imageNumSmall);
    constexpr float kRaySpeed = 32;
    lightBGtoRight->InitSpeed(kRaySpeed, 1);
    lightBGtoLeft->InitSpeed(kRaySpeed, -1);
    // Without the flag in the seed, gloryFlag keeps its false, and the card stays hidden and takes
    // no room.
    if (const Hash flag = GameMain::getSeed().child("gloryFlag")) gloryFlag = flag.toBool();
    gloryName->txt = Datas::getArString("Glory.TabTitle");
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    level = param.as<Shared<PVELevel>>();
    // With no level nothing is filled, and the widgets keep what they held before.
    if (!level) return;
    fill();
  }

  void Update() override {
    Super::Update();
    HighScore->Update();
    lightBGtoRight->Update();
    lightBGtoLeft->Update();
  }

  void OnPopOver() override {
    Super::OnPopOver();
    HighScore->Clear();
    if (const auto map = MenuMgr::Instance().getMenu("PVEMapMenu")) map->SendMenuMessage("refreshPVEMapViewLater");
  }

 private:
  /// The glory card shows when the world runs glory, and makes room for itself above the rewards.
  void layOutGlory() {
    for (const Ref<Label>& part : {glory_con, gloryIcon, gloryName, gloryValue, gloryTimesTips})
      part->SetVisible(gloryFlag);
    // Only the difference from what was already applied is moved, so filling again does not push
    // the widgets further down. With glory on, the first fill gives 106 - 0 = 106 and the next 106
    // - 106 = 0, which ends here.
    const float shift = (gloryFlag ? kGloryRoom : 0) - gloryShift;
    if (shift == 0) return;
    gloryShift += shift;
    // Whatever stands below the glory card must be in this list, or it stays in place while its
    // neighbours move. The prizes are lists of their own and are added after it.
    std::vector<UIObject*> below{ChanceReward_con.get(),  experience.get(),   CR_title.get(),         CR_Icon.get(),
                                 CR_Icon_describle.get(), CR_describle.get(), PeriodReward_con.get(), keyIcon.get(),
                                 keyDesc.get(),           OkBtn.get()};
    for (const auto& prize : periodPrizes) below.push_back(prize.get());
    for (const auto& name : periodPrizeNames) below.push_back(name.get());
    for (UIObject* widget : below) widget->rect.y += shift;
    resize(0, rect.height + shift);
  }

  void fill() {
    layOutGlory();
    if (gloryFlag) {
      const std::string base = Global::NumFormat(std::atoll(level->glory.c_str()));
      // The bonus is compared as text: exactly "0" shows the base glory alone, anything else adds
      // the green part behind it.
      gloryValue->txt = level->extraGlory == "0"
                            ? base
                            : base + "<color=#038900>+" + Global::NumFormat(std::atoll(level->extraGlory.c_str())) +
                                  Datas::getArString("Glory.BuffEffect") + "</color>";
      // With a limit of 10 and 7 battles counted, 3 are left and go into the phrase. At 10 or more
      // counted, left is 0 or less and the other text stands instead.
      const int left = level->gloryLimit - level->gloryTimes;
      gloryTimesTips->txt = left < 1 ? Datas::getArString("Glory.BattleLMT4") : countPhrase("Glory.BattleLMT3", left);
    }
    const bool won = level->winABattle;
    const bool boss = level->isBoss();
    // The key's text shows for a boss whether or not a key came, while its icon needs both. A
    // time-period chapter hides the two again further down, so this must run before that branch.
    keyDesc->SetVisible(boss);
    keyDesc->txt = Datas::getArString(level->gotKeyCount != 0 ? "Pve.YouGotAKey" : "Pve.NoKey2");
    keyIcon->SetVisible(boss && level->gotKeyCount != 0);
    // No critical detail hides the icon altogether; a detail without a critical hit shows it grey.
    attackerCrit->SetVisible(!level->CriteInfoDetail.empty());
    attackerCrit->image =
        Picture::find(CampaignResult::wasCritical(level->CriteInfoDetail) ? "Textures/UI/icon/Crit_icon"
                                                                          : "Textures/UI/icon/crit_grey");
    daturaSkillIcon->SetVisible(level->CurKnightID != 0 && level->DaturaSkillInfoDetail == 1 &&
                                CampaignResult::hasSpecialSkill(General::instance().getKnightName(level->CurKnightID)));
    daturaSkillIcon->image = Picture::find("Textures/UI/icon/Datura_Flower_icon");
    SoundMgr::instance().PlayEffect(won ? "Purchase5" : "rare_drop");
    ImageTitle->txt = Datas::getArString(won ? "Pve.YouWin" : "Pve.YouLose");
    flagIcon->image = Picture::find(won ? "pve_victory" : "pve_failure");
    for (const Ref<RotateUI>& rays : {lightBGtoRight, lightBGtoLeft}) {
      rays->SetVisible(won);
      rays->Begin();
    }
    constexpr float kScoreCentre = 292, kHalfDigit = 10.5f;
    // A lost battle counts as 0, and a negative score is raised to 0 before the cast to unsigned,
    // which would turn it into a huge number.
    const std::int64_t shown = won ? std::max<std::int64_t>(0, level->ScoreDetail.st) : 0;
    HighScore->setValue(static_cast<std::uint64_t>(shown));
    // Half a digit step (21 / 2 = 10.5) is taken off the centre for each digit: 1234 has four, so
    // x = 292 - 42 = 250. It comes after setValue(), which may set rect.x itself when the score is
    // force-centred.
    HighScore->rect.x = kScoreCentre - kHalfDigit * float(std::to_string(shown).size());
    scoreDesc->txt = Datas::getArString(won ? "Pve.PveScore" : "Pve.NoScore");
    for (std::size_t index = 0; index < resources.size(); ++index)
      resources[index]->txt = won ? Global::NumSimlify(level->Res.at(index)) : "0";
    experience->txt = Datas::getArString("Pve.KnightXp", {Global::NumFormat(level->resultXp)});
    CR_title->txt = Datas::getArString("Pve.BattleReportRewards");
    const auto chapter = PVEManager::instance().getChapterByLevelId(level->Id, level->campaignType);
    // A level whose chapter is not found is treated as an ordinary one, with a single drop.
    const bool period = chapter && chapter->isPeriodPVE;
    experience->SetVisible(period);
    PeriodReward_con->SetVisible(period);
    CR_Icon->SetVisible(!period);
    CR_Icon_describle->SetVisible(!period);
    CR_describle->SetVisible(!period);
    for (std::size_t side = 0; side < periodPrizes.size(); ++side) {
      // Id 0 means no prize. A lost battle or an ordinary chapter gives 0 on both sides, which
      // hides the pictures and names of an earlier report.
      const int prize = won && period ? level->PrizeResultIdArray[side] : 0;
      periodPrizes[side]->SetVisible(prize != 0);
      periodPrizeNames[side]->SetVisible(prize != 0);
      if (prize == 0) continue;
      periodPrizes[side]->SetId(prize);
      periodPrizeNames[side]->txt =
          Datas::getItemName(prize) + " x" + std::to_string(level->PrizeResultCountArray[side]);
    }
    // A single prize's name takes the room of the second one rather than breaking over two lines.
    if (periodPrizeNames.size() == 2 && periodPrizes.size() == 2) {
      Label& first = *periodPrizeNames[0];
      // This reads the visibility that the loop above has just set. With the first name at x 100
      // and a visible second prize at 220, the width is 220 - 100 - 4 = 116; otherwise the name
      // runs to the right edge of the title.
      const float end = periodPrizes[1]->visible ? periodPrizes[1]->rect.x : CR_title->rect.x + CR_title->rect.width;
      first.rect.width = end - first.rect.x - kPrizeNameGap;
    }
    // The time-period report ends in this branch: its prizes are set, the single drop's widgets
    // are hidden above, and the code below would show them again.
    if (period) {
      keyDesc->SetVisible(false);
      keyIcon->SetVisible(false);
      PeriodReward_con->txt = level->PrizeResultIdArray[0] == 0 ? Datas::getArString("Pve.NoItemFound") : "";
      return;
    }
    const int item = won ? level->PrizeResultIdArray[0] : 0;
    const int count = level->PrizeResultCountArray[0];
    // This narrows the visibility given above: in an ordinary chapter the picture and name show
    // only with a drop, while CR_describle stays and says that nothing was found.
    CR_Icon->SetVisible(item != 0);
    CR_Icon_describle->SetVisible(item != 0);
    if (item != 0) {
      CR_Icon->SetId(item);
      CR_Icon_describle->txt = Datas::getItemName(item) + " " + timesCount("x {}", count);
      CR_describle->txt = Datas::getItemDesc(item);
    } else {
      CR_describle->txt = Datas::getArString("Pve.NoItemFound");
    }
  }

  Ref<PVEScore> HighScore;
  Ref<RotateUI> lightBGtoRight, lightBGtoLeft;
  Ref<Label> flagIcon, ImageTitle, scoreDesc, keyIcon, keyDesc, experience, CR_title, CR_Icon_describle, CR_describle,
      attackerCrit, daturaSkillIcon, gloryName, gloryValue, gloryTimesTips, glory_con, gloryIcon, ChanceReward_con;
  // Matched by position with the level's Res, so the order of these labels decides which amount
  // each one shows.
  std::vector<Ref<Label>> resources;
  Ref<ItemPic> CR_Icon;
  /// The time-period chapter's prizes, left and right, in place of the drop.
  Ref<Label> PeriodReward_con;
  std::vector<Ref<ItemPic>> periodPrizes;
  std::vector<Ref<Label>> periodPrizeNames;
  Ref<Button> OkBtn;
  Shared<PVELevel> level;
  // Read from the seed in Init() only; fill() relies on it without asking again.
  bool gloryFlag = false;
  /// How far the glory card has moved what lies below it.
  float gloryShift = 0;
};

VG_DESCRIBE(PVEMarchReport) {
  VG_FIELDS(lightBGtoRight, lightBGtoLeft, flagIcon, ImageTitle, scoreDesc, HighScore, keyIcon, keyDesc, experience,
            CR_title, CR_Icon_describle, CR_describle, attackerCrit, daturaSkillIcon, gloryName, gloryValue,
            gloryTimesTips, glory_con, gloryIcon, ChanceReward_con, resources, CR_Icon, PeriodReward_con, periodPrizes,
            periodPrizeNames, OkBtn);
}

/// One level's score on the record pop-up, rolling from the old to the new.
class PVELevelScoreItem : public ListItem {
  VG_CLASS(PVELevelScoreItem, ListItem)

  void SetRowData(const Value& data) override {
    // Kept in a member because the delayed call below reads the scores after this method has
    // returned.
    row = data.as<levelScore>();
    // Epic levels take their name from the phrases, so id 12 looks up "pve_title.l_12", and id 0
    // leaves the name empty.
    l_levelName->txt = row.CampaignType == CampaignType::Epic
                           ? (row.lId != 0 ? Datas::getArString("pve_title.l_" + std::to_string(row.lId)) : "")
                           : PVEManager::instance().GetLevelName(row.lId, row.CampaignType);
    // Text mode makes no digit labels, so here Init() may come before the sizes are given.
    Score->Init(PVEScore::txtNum);
    constexpr float kTextStep = 50, kTextDigit = 36;
    Score->InitOffset(kTextStep, kTextDigit, PVEScore::txtNum);
    // The old score must stand first: setScore() works out its step from the value shown at that
    // moment.
    Score->setValue(row.lScore);
    constexpr double kRollAfter = 0.5;
    callAfter("addScore", kRollAfter, [this] {
      // The larger score is the target, so the number never rolls down. With 500 before and 300
      // now it stays at 500.
      Score->setScore(static_cast<std::uint64_t>(std::max<std::int64_t>(row.newScore, row.lScore)));
      Score->Begin();
    });
    Hilight = row.highlight;
    lightBg->SetVisible(Hilight);
    l_levelName->mystyle = themeStyle(Hilight ? "subheading" : "body");
    btLine->SetVisible(row.showLine);
    lightAlpha = kGlowLow;
  }

  void Update() override { Score->Update(); }

  /// The glow behind the level just played breathes between 0.2 and 0.6 every four thirds of a second.
  void Draw() override {
    if (!visible) return;
    // The glow advances only when painting, so other passes through Draw() do not speed it up.
    if (Hilight && IsPaint()) {
      constexpr float kGlowSpeed = 0.6f, kGlowHigh = 1.4f, kGlowRestart = 0.2f;
      lightAlpha += kGlowSpeed * static_cast<float>(engine::clock::deltaTime());
      // Rising and falling halves meet at 0.6 when lightAlpha is 1. Both 0.8 and 1.2 give 0.4.
      float glow = lightAlpha > 1 ? 1.6f - lightAlpha : lightAlpha - 0.4f;
      if (lightAlpha >= kGlowHigh) {
        lightAlpha = kGlowLow;
        // A long frame can overshoot the top: at 1.7 the formula would give -0.1, so the glow is
        // set to its low value outright.
        glow = kGlowRestart;
      }
      lightBg->alpha = glow;
      lightBg->alphaEnable = true;
    }
    Super::Draw();
  }

 private:
  static constexpr float kGlowLow = 0.6f;
  Ref<Label> l_levelName, btLine, lightBg;
  Ref<PVEScore> Score;
  levelScore row;
  bool Hilight = false;
  float lightAlpha = kGlowLow;
};

VG_DESCRIBE(PVELevelScoreItem) { VG_FIELDS(l_levelName, Score, btLine, lightBg); }

// The record pop-up, shown ahead of the report. It counts the map's score up from the old best to
// the new and lists the levels' scores; closing it opens the report of the highlighted level.
class PVENewRecord : public PopMenu {
  VG_CLASS(PVENewRecord, PopMenu)

  void Init() override {
    Super::Init();
    defaultBtn->OnClick = guard([] { MenuMgr::Instance().PopMenu(); });
    detailList->Init();
    constexpr float kBigStep = 23, kBigDigit = 34, kBigHeight = 52;
    // Sizes first, as the digit labels are built from them in Init().
    Score->InitBigNumber(kBigStep, kBigDigit, kBigHeight, PVEScore::imageNumBig);
    Score->Init(PVEScore::imageNumBig);
    constexpr float kRaySpeed = 32, kShineSpeed = 60;
    recordRaysRight->InitSpeed(kRaySpeed, 1);
    recordRaysLeft->InitSpeed(kRaySpeed, -1);
    shineRight->InitSpeed(kShineSpeed, 1);
    shineLeft->InitSpeed(kShineSpeed, -1);
    hasData = false;
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    const Hash node = Hash::fromValue(param);
    if (!node) return;
    SoundMgr::instance().PlayEffect("quest_complete");
    mode = node.child("mode").toInt();
    if (!node.child("info").value().isNull()) {
      score = node.child("info").value().as<MapScore>();
      hasData = true;
    }
    // Without "info" there is nothing to show, and hasData stays false, so closing opens no report
    // either.
    if (!hasData) return;
    // Mode 1 is the map's first clearing; other modes announce a new high score.
    mtitle->txt = Datas::getArString(mode == 1 ? "Pve.MapClear" : "Pve.NewRecord");
    title2Detail->txt = Datas::getArString("Pve.LevelScores");
    congratuLabel->txt = Datas::getArString(mode == 1 ? "Pve.MapClearedFirstTime" : "Pve.NewMapHighScore");
    Score->setValue(score.lMapScore);
    shineRightAlpha = kPulseLow;
    for (const Ref<RotateUI>& light : {recordRaysRight, recordRaysLeft, shineRight, shineLeft}) light->Begin();
    detailList->SetData(score.lScores);
    detailList->ResetPos();
    constexpr double kCountAfter = 2;
    // The old score stands for two seconds before the count starts. OnPopOver() cancels this call
    // by its name.
    callAfter("countUp", kCountAfter, [this] {
      Score->setScore(std::max(score.newMapScore, score.lMapScore));
      Score->Begin();
    });
  }

  void Update() override {
    Super::Update();
    detailList->Update();
    Score->Update();
    for (const Ref<RotateUI>& light : {recordRaysRight, recordRaysLeft, shineRight, shineLeft}) light->Update();
    // The rays pulse from 0.6 to 1 and back every four thirds of a second.
    constexpr float kPulseSpeed = 0.6f, kPulseHigh = 1.4f;
    shineRightAlpha += kPulseSpeed * static_cast<float>(engine::clock::deltaTime());
    // Restarting at 1.4 makes no jump, since 2 - 1.4 is the low value 0.6 again. In between, 1.2
    // gives 0.8.
    if (shineRightAlpha >= kPulseHigh) shineRightAlpha = kPulseLow;
    const float rays = shineRightAlpha > 1 ? 2 - shineRightAlpha : shineRightAlpha;
    recordRaysRight->alpha = recordRaysLeft->alpha = rays;
  }

  void OnPopOver() override {
    Super::OnPopOver();
    // The count is cancelled before the digits are cleared, so that it cannot start on a closed
    // pop-up.
    cancelCall("countUp");
    Score->Clear();
    detailList->ClearData();
    if (!hasData) return;
    // Reset before the report opens, so one push leads to at most one report.
    hasData = false;
    // The first highlighted row is the one reported; with none, the pop-up just closes.
    const auto it = std::ranges::find(score.lScores, true, &levelScore::highlight);
    if (it != score.lScores.end()) MapScore::OpenReport(it->lId, it->CampaignType);
  }

  static constexpr float kPulseLow = 0.6f;
  Ref<Label> trophy, mtitle, title2Detail, congratuLabel;
  Ref<RotateUI> recordRaysRight, recordRaysLeft, shineRight, shineLeft;
  float shineRightAlpha = kPulseLow;
  Ref<PVEScore> Score;
  Ref<ScrollList> detailList;
  Ref<Button> defaultBtn;
  MapScore score;
  int mode = 0;
  bool hasData = false;
};

VG_DESCRIBE(PVENewRecord) {
  VG_FIELDS(recordRaysRight, recordRaysLeft, trophy, shineRight, shineLeft, mtitle, title2Detail, congratuLabel, Score,
            detailList, defaultBtn);
}

}  // namespace vellgard
