/*
 * Keeps one boss row in step with its data and the clock, and draws it in one of three looks:
 * alive, gone or being fought. SetRowData reads the row and settles bossStatus, which the buttons,
 * colours and drawing follow. Update then counts the time down, turns an expired boss into an
 * escaped one and steps the fight animation. Selecting and clearing are told to the campaign menu
 * by message, while opening builds a level from the row for the march dialog.
 */
#include "pve/AllianceBossItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "pve/AllianceBossGDS.h"
#include "pve/PVELevel.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kGoneShift = 30;
// One animation step changes the overlay's alpha by 3 / 12 = 0.25, so it fades out in four steps
// and back in four, about two thirds of a second for the round.
constexpr float kFrameSeconds = 1.0f / 12, kAlphaPerSecond = 3;

void shiftTo(const Ref<Label>& widget, float x) {
  if (widget) widget->rect.x = x;
}

}  // namespace

VG_DESCRIBE(AllianceBossItem) {
  VG_FIELDS(lblBoss, lblLevelMask, lblLevel, lblBack, bossName, lblTimeTitle, lblTime, lblTimeBack, lblFinderTitle,
            lblFinderName, KillerTitle, KillerName, attackerTitle, attackerNum, bossInfoBack, attackAnim, attackTitle,
            itemMask, lblStatusMask, toggleBoss, btnBoss, btnInfo, attackLabel, attackTitleBack, attackBack, attackMask,
            attackBossMask, attackBossShadow, line);
}

void AllianceBossItem::Init() {
  Super::Init();
  if (!built()) return;
  btnBoss->OnClick = guard([this] { OpenBoss(); });
  btnInfo->OnClick = guard([this] { OpenBoss(); });
  btnSelect->OnClick = guard([this] { SelectBoss(); });
  lblFinderTitle->txt = Datas::getArString("Allianceboss.finder");
  KillerTitle->txt = Datas::getArString("Allianceboss.killer");
  attackerTitle->txt = Datas::getArString("Allianceboss.attacker");
  attackTitle->txt = Datas::getArString("Allianceboss.Fight");
  // showGone blanks the image of lblTime, so the template's icon is kept here for SetRowData to
  // put back.
  timeIcon = lblTime->image;
  if (btnSelect) btnSelect->mystyle.active.background = Picture::load("Textures/UI/background/square_black2");
  if (line) line->image = Picture::load("Textures/UI/decoration/alliance_line");
  if (itemMask) itemMask->image = Picture::load("Textures/UI/PVE/alliancebossMask");
  bShowMsk = false;
  bossStatus = STATUS_ALIVE;
  swordTexs.clear();
  curFrameIndex = 1;
  curAlpha = 1;
  time = 0;
  bAddAlpha = false;
}

void AllianceBossItem::SetRowData(const Value& data) {
  m_data = data.as<Hash>();
  if (!m_data || !built()) return;
  if (m_data.has("type")) campaignType = m_data.child("type").toInt();
  bShowMsk = m_data.child("selected").toInt() == 1;
  InitAnim();
  bossTrueID = m_data.child("id").toInt();
  bossID = m_data.child("boss_type").toInt();
  mapID = m_data.child("mapId").toInt();
  bossInfo = AllianceBossGDS::GetBossByID(bossID);
  bossName->txt = Datas::getArString(m_data.child("name").toText());
  if (attackLabel) attackLabel->txt = bossName->txt;
  lblLevel->txt = m_data.child("level").toText();
  lblFinderName->txt = engine::Markup::escape(m_data.child("finder").toText());
  KillerName->txt = engine::Markup::escape(m_data.child("killer").toText());
  attackerNum->txt = m_data.child("atk_cnt").toText();
  aliveTime = m_data.child("alive_time").toLong();
  bossStatus = m_data.child("status").toInt();
  lblTimeTitle->SetVisible(false);
  lblStatusMask->SetVisible(false);
  lblTime->image = timeIcon;
  // Status 1 with an alive_time of 90 shows the countdown. Status 1 or 3 with no time left falls
  // to the last branch and counts as escaped, while status 0 counts as felled whatever time it
  // carries.
  if (bossStatus == STATUS_ALIVE && aliveTime > 0) {
    lblTime->txt = Global::timeFormatStr(aliveTime);
  } else if (bossStatus == STATUS_DEAD) {
    showGone("Allianceboss.defeat", "died");
  } else if (bossStatus != STATUS_FLEE && aliveTime > 0) {
    // a boss being fought keeps what it shows
  } else {
    showGone("Allianceboss.escape", "flee");
  }
  // Has to follow the branches above, because showGone may have changed the status that the
  // buttons and positions depend on.
  showButtons();
  lblBoss->SetVisible(bossInfo.has_value());
  colorItemImage = bossInfo ? Picture::find("Textures/UI/decoration/" + bossInfo->headIcon) : Picture();
  lblBoss->image = colorItemImage;
  if (attackBossMask) attackBossMask->image = colorItemImage;
  if (attackBack)
    attackBack->image =
        Picture::load("Textures/UI/decoration/attackback_" + std::to_string(Datas::Instance().getRaceId()));
  // aliveTime is the time left as of bossTime, so the two belong together: 100 read at 1000 leaves
  // 100 + 1000 - 1030 = 70 at 1030.
  bossTime = GameMain::unixtime();
}

// A felled boss stays STATUS_DEAD; any other status becomes STATUS_FLEE, which also stops Update
// from counting down. The mark names two pictures: "died" stands for died and died_mask.
void AllianceBossItem::showGone(const char* text, const char* mark) {
  if (bossStatus != STATUS_DEAD) bossStatus = STATUS_FLEE;
  lblTime->txt = Datas::getArString(text);
  // The hourglass counts the time left; a boss that is gone has none, and its mark stands beside the word.
  lblTime->image = Picture();
  lblTimeTitle->image = Picture::find(std::string("Textures/UI/decoration/") + mark);
  lblStatusMask->image = Picture::find(std::string("Textures/UI/decoration/") + mark + "_mask");
  lblTimeTitle->SetVisible(true);
  lblStatusMask->SetVisible(true);
}

// Runs on each Update as well as on new data, since SetBossAttack and an expiring boss change the
// status without adjusting the buttons.
void AllianceBossItem::showButtons() {
  const bool alive = !gone();
  btnBoss->SetDisabled(!alive);
  btnInfo->SetDisabled(!alive);
  btnSelect->SetDisabled(!alive);
  btnInfo->SetVisible(alive);
  ChangePos(alive);
}

// Positions come from fixed bases and not from the current ones, so repeated calls do not add up:
// the portrait stands at 55 for a boss still there and at 55 - 30 = 25 for a gone one.
void AllianceBossItem::ChangePos(bool alive) {
  const float shift = alive ? 0 : kGoneShift;
  shiftTo(lblBoss, 55 - shift);
  // The mark of a boss that is gone lies over its portrait, wherever that stands.
  shiftTo(lblStatusMask, 55 - shift);
  btnBoss->rect.x = 58 - shift;
  // The level is written across its whole badge, which keeps clear of the info button beside it.
  shiftTo(lblLevelMask, 128 - shift);
  shiftTo(lblLevel, 128 - shift);
  shiftTo(lblBack, 120 - shift);
  shiftTo(bossName, 215 - shift);
  shiftTo(lblFinderTitle, 205 - shift);
  shiftTo(KillerTitle, 205 - shift);
  shiftTo(lblFinderName, 340 - shift);
  shiftTo(KillerName, 340 - shift);
  shiftTo(attackerTitle, 492 - shift);
  shiftTo(attackerNum, 492 - shift);
  shiftTo(bossInfoBack, 200 - shift);
  btnInfo->rect.x = alive ? 172 : 140;
  toggleBoss->SetVisible(alive);
}

void AllianceBossItem::InitAnim() {
  for (int frame = 1; frame <= 8; ++frame) swordTexs.push_back("Textures/UI/PVE/fight_" + std::to_string(frame));
}

// One call moves at most one step. Adding kFrameSeconds to the negative rest of time, instead of
// resetting it, carries the overshoot over, so the pace holds when updates do not fall on a
// twelfth of a second.
void AllianceBossItem::playAnimation() {
  time -= static_cast<float>(engine::clock::deltaTime());
  if (time >= 0) return;
  if (++curFrameIndex >= static_cast<int>(swordTexs.size())) curFrameIndex = 1;
  curAlpha += (bAddAlpha ? 1 : -1) * kAlphaPerSecond * kFrameSeconds;
  if (curAlpha <= 0) curAlpha = 0, bAddAlpha = true;
  if (curAlpha >= 1) curAlpha = 1, bAddAlpha = false;
  time += kFrameSeconds;
  if (curFrameIndex < 0 || curFrameIndex > static_cast<int>(swordTexs.size())) curFrameIndex = 0;
  if (!swordTexs.empty() && curFrameIndex > 0) attackAnim->image = Picture::find(swordTexs[curFrameIndex - 1]);
}

void AllianceBossItem::FollowClock() {
  // A boss that flees meanwhile is told so once the campaign is in front again.
  if (!built() || bossStatus != STATUS_ALIVE || aliveTime < 1) return;
  if (const std::int64_t left = aliveTime + bossTime - GameMain::unixtime(); left > 0)
    lblTime->txt = Global::timeFormatStr(left);
}

void AllianceBossItem::Update() {
  Super::Update();
  if (!built()) return;
  if (m_data) bShowMsk = m_data.child("selected").toInt() == 1;
  if (bossStatus == STATUS_FIGHTING) playAnimation();
  if (bossStatus == STATUS_ALIVE && aliveTime > 0) {
    const std::int64_t now = GameMain::unixtime();
    const std::int64_t left = aliveTime + bossTime - now;
    // While time is left, aliveTime and bossTime move together: 100 at 1000 becomes 70 at 1030,
    // and their sum, the moment of escape, stays 1100. Moving aliveTime alone would subtract the
    // elapsed time again on the next Update.
    aliveTime = left;
    if (left <= 0) {
      showGone("Allianceboss.escape", "flee");
      if (bShowMsk) ClearSelect(bossTrueID);
    } else {
      lblTime->txt = Global::timeFormatStr(left);
      bossTime = now;
    }
  }
  showButtons();
}

// None of these texts is drawn while the boss is being fought, so that case leaves early.
void AllianceBossItem::colourTexts() {
  if (bossStatus == STATUS_FIGHTING) return;
  const bool alive = bossStatus == STATUS_ALIVE;
  lblTime->SetTextColor(bossStatus == STATUS_DEAD ? rgb(138, 53, 42) : alive ? rgb(136, 26, 2) : rgb(83, 80, 66));
  bossName->SetTextColor(alive ? _fontColor_Normal : _fontColor_Gray);
  for (const auto& title : {lblFinderTitle, attackerTitle, KillerTitle}) title->SetTextColor(_fontColor_Orange);
  for (const auto& value : {lblFinderName, attackerNum, KillerName}) value->SetTextColor(_fontColor_Normal);
}

void AllianceBossItem::drawFight() {
  for (const auto& widget :
       {attackBack, attackMask, attackBossShadow, attackTitleBack, attackTitle, attackLabel, attackAnim})
    if (widget) widget->Draw();
}

void AllianceBossItem::drawPortrait() {
  if (bossStatus == STATUS_FIGHTING) {
    lblBoss->Draw();
    if (attackBossMask) {
      // ChangePos moves the portrait, so the overlay takes its rectangle before each draw to stay
      // exactly on top.
      attackBossMask->rect = lblBoss->rect;
      attackBossMask->Col = matColor3.withAlpha(curAlpha);
      attackBossMask->Draw();
    }
    lblLevelMask->Draw();
  } else if (gone()) {
    lblBoss->DrawTex(lblBoss->rect, colorItemImage, mat, grayColor);
    lblLevelMask->Mat = mat;
    lblLevelMask->Col = grayColor;
    lblLevelMask->Draw();
  } else {
    // The level badge keeps the grey effect and tint it got for a gone boss, so both are undone
    // here in case the row object now shows a living one.
    lblLevelMask->Mat.reset();
    lblLevelMask->Col = Color::white();
    lblBoss->Draw();
    lblLevelMask->Draw();
  }
}

// Widgets drawn later cover earlier ones: the fight backdrop and the selection mask go beneath the
// portrait and level, and the check mark goes above them.
void AllianceBossItem::Draw() {
  if (!built()) return Super::Draw();
  const WidgetGroup group(*this);
  const bool fighting = bossStatus == STATUS_FIGHTING;
  toggleBoss->image = Picture::find(bShowMsk ? "check_on" : "check_off");
  colourTexts();
  if (fighting) drawFight();
  if (bShowMsk && !fighting) itemMask->Draw();
  if (!fighting) {
    lblBack->Col = gone() ? matColor : Color::white();
    lblBack->Draw();
  }
  drawPortrait();
  lblLevel->Draw();
  if (!fighting) {
    bossName->Draw();
    if (bossStatus == STATUS_ALIVE) btnInfo->Draw();
    bossInfoBack->Col = gone() ? matColor2 : Color::white();
    bossInfoBack->Draw();
    for (const auto& widget : {lblFinderTitle, lblFinderName, KillerTitle, KillerName, attackerTitle, attackerNum})
      widget->Draw();
    if (gone()) drawAll(lblStatusMask, lblTimeTitle);
    drawAll(lblTimeBack, lblTime);
  }
  btnBoss->Draw();
  btnSelect->Draw();
  toggleBoss->Draw();
  if (line) line->Draw();
}

void AllianceBossItem::ClearSelect(int /*bossTrueId*/) {
  bShowMsk = false;
  // Update copies bShowMsk from the row's selected field on every call, so the mark would return
  // at once if the field were not cleared too.
  if (m_data) m_data.set("selected", 0);
  if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu")) menu->SendMenuMessage("RefreshBoss", false);
}

void AllianceBossItem::SelectBoss() {
  // A click on a boss already selected neither deselects it nor sends the message again.
  if (bShowMsk) return;
  bShowMsk = true;
  if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu"))
    menu->SendMenuMessage("SelectBoss", Hash{{"bossId", bossTrueID}, {"campaignType", campaignType}});
}

Shared<PVELevel> AllianceBossItem::LevelOf(const Hash& entry, int type) {
  const int bossType = entry.child("boss_type").toInt();
  const Hash row = AllianceBossGDS::instance().getBossByID(bossType);
  if (!row) return nullptr;
  const int mapId = entry.child("mapId").toInt();
  // The thousands of the map id give the chapter: map 12003 is looked up in chapter 12003 / 1000 =
  // 12.
  const auto chapter = PVEManager::instance().GetPveChapter(mapId / 1000, type);
  const auto map = chapter ? chapter->getMapbyId(mapId) : nullptr;
  if (!map) return nullptr;
  // The node joins what the entry says of this boss, such as its level, time and health, with the
  // position of the map and the table row of its kind.
  const Hash node = PVEManager::CreateAllianceBossDataForPVELevel(
      PVEManager::AllianceBossLevelOf(mapId), mapId, bossType, entry.child("level").toInt(),
      entry.child("alive_time").toLong(), entry.child("hp").toLong(), map->abx, map->aby, entry.child("round").toInt(),
      type, row);
  auto level = makeShared<PVELevel>(node);
  level->curMapID = mapId;
  return level;
}

void AllianceBossItem::OpenBoss() {
  if (!bossInfo || !m_data) return;
  if (const auto level = LevelOf(m_data, m_data.child("type").toInt()))
    MenuMgr::Instance().PushMenu("PVEMarchMenu", Value(level), "trans_pop");
}

}  // namespace vellgard
