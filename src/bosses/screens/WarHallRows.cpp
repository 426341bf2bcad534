/*
 * Fills the war hall's rows and its purchase offer from data records, and keeps the rows' timers
 * running. A SetData method stores a copy of its record, writes labels, sprites and buttons, then
 * starts a countdown for each time that is still above zero. FollowClock drives those countdowns,
 * which rewrite their labels and, at zero, call the function that the row's owner set. The owner
 * must set bossType on a challenge row before giving it data, since the shared fill step reads it.
 */
#include "bosses/screens/WarHallRows.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "items/MyItems.h"

namespace vellgard {
namespace {

constexpr char kPersonalAtlas[] = "atlas_PersonalBoss", kRallyAtlas[] = "atlas_RallyBoss";
constexpr char kPersonalHead[] = "personalBoss_Head", kRallyHead[] = "rallyBoss_Head";
constexpr char kJoinSprite[] = "button_user info_normal";
// Unscoped, so the values compare directly with the record's rallyStatus.
enum RallyStatus { NoRally = 0, Gathering = 1, Marching = 2 };

std::string T(std::string_view key) { return Datas::getArString(key); }

std::string timeText(std::int64_t seconds) { return Global::timeFormatShortStr(seconds, true); }

// Casts before dividing, so 30 of 120 gives 0.25 and not an integer 0. A part of 150 of 120 is
// clamped to 1, and a whole of 0 gives an empty bar instead of a division by zero.
float fraction(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0.f;
}

void show(const Ref<engine::PaneLabel>& label, bool shown) {
  if (label) label->node().setActive(shown);
}
void show(const Ref<engine::PaneButton>& button, bool shown) {
  if (button) button->node().setActive(shown);
}

// Text that doesn't start with a number, or a number too large for int, gives 0 instead of an
// exception. Trailing characters are ignored: "12ab" gives 12.
int parsedId(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

VG_DESCRIBE(CountdownRow) {}
VG_DESCRIBE(SummonBossItemCallJS) {}
VG_DESCRIBE(SummonBossItemJ) {}
VG_DESCRIBE(SummonBossItem) {
  VG_FIELDS(spBossPortrait, spProp, lbBossName, lbLimitDesc, lbUsePropsNumber, btnHelp, btnSummon,
            summonBossItemCallJS);
}
VG_DESCRIBE(RallyBossItem) { VG_FIELDS(spBossPortrait, lbBossName, lbLimitDesc, lbUsePropsNumber, btnHelp, btnSummon); }
VG_DESCRIBE(MyBossItem) {
  VG_FIELDS(spBossPortrait, lbBossLevel, lbBossPosition, lbBossName, lbBossCountdown, lbDesc1, lbDesc2, lbBar,
            btnBossPosition, btnHelp, btnAttack, btnManage, btnRally, slider);
}
VG_DESCRIBE(RallyHallItem) {
  VG_FIELDS(spBossPortrait, lbBossLevel, lbBossPosition, lbTeamName, lbBossCountdown, lbBar, lbBtnJoin, slider, btnJoin,
            btnManage, MaskBtnJoin);
}
VG_DESCRIBE(BuyAndUseWindow) { VG_FIELDS(lbBuyAndUse, lbRemainTime, spItem, btnOk); }

std::string bossPositionText(int x, int y) { return fmt::format("X{},Y{}", x, y); }

// Works on a copy, so the record keeps its stored form: "Boss^Name" is looked up as "Boss.Name".
std::string bossNameOf(const std::string& storedKey) {
  std::string key = storedKey;
  std::ranges::replace(key, '^', '.');
  return T(key);
}

void setSpriteIfPresent(engine::PaneImage& sprite, const std::string& atlas, TextureType texture,
                        const std::string& name) {
  auto& icons = IconSpriteManager::Instance();
  // The test goes by atlas name but the change goes by texture type, so callers must pass two that
  // belong together.
  if (icons.IsAtlasExist(atlas, name)) icons.SetIconSprite(sprite, texture, name);
}

// Countdowns.

void CountdownRow::startCountdown(std::int64_t& counter, std::function<void(std::int64_t)> show,
                                  std::function<void()> atZero, const std::function<void()>* callback) {
  // The counter's address is the key. Two counters of one row therefore run side by side, while a
  // second start on the same counter reuses its entry. The counter must stay at that address,
  // which is why callers pass fields of the row.
  countdowns[&counter].start(counter,
                             [show = std::move(show), atZero = std::move(atZero), callback](std::int64_t left) {
                               // True keeps the countdown going; false, after the calls at zero,
                               // ends it.
                               if (left > 0) {
                                 show(left);
                                 return true;
                               }
                               if (atZero) atZero();
                               // The pointer leads to the row's own function field, read only now,
                               // so a callback set or replaced after the countdown began is the
                               // one that runs. An unset one is skipped.
                               if (callback && *callback) (*callback)();
                               return false;
                             });
}

void CountdownRow::FollowClock() {
  // The callback at zero may refresh the list, which may start a countdown on a row: each is followed once.
  std::vector<ClockCountdown*> running;
  // Collecting pointers first also keeps this loop clear of map changes made by a callback. They
  // survive insertions, because std::map doesn't move its elements.
  for (auto& [counter, countdown] : countdowns)
    if (countdown.running()) running.push_back(&countdown);
  for (ClockCountdown* countdown : running) countdown->follow();
}

// The challenge list.

std::int64_t SummonBossItemJ::GetCountForItem(int itemId) { return MyItems::instance().countForItem(itemId); }

void SummonBossItem::PersonalBoss_SetData(const PersonalBossVO::ChallengeList_PersonalBossItemData& data) {
  pData = data;
  fill(data);
}

// Passes the rally record to the same fill as the personal one, so it has to remain convertible to
// the personal record type.
void SummonBossItem::RallyBoss_SetData(const RallyBossVO::ChallengeList_RallyBossItemData& data) {
  rData = data;
  fill(data);
}

void SummonBossItem::fill(const PersonalBossVO::ChallengeList_PersonalBossItemData& data) {
  // The kind comes from bossType, not from which SetData method was called.
  const bool rally = bossType == BossType::rally;
  const std::string atlas = rally ? kRallyAtlas : kPersonalAtlas;
  const TextureType texture = rally ? TextureType::RALLY_BOSS : TextureType::PERSONAL_BOSS;
  rank = currentLevel = data.maxLevel;
  // Despite its name, bossId holds the summon item's id, the same text that completes the sprite
  // name below: "81001" gives "prop_i81001".
  bossId = data.itemId;
  if (spBossPortrait) setSpriteIfPresent(*spBossPortrait, atlas, texture, rally ? kRallyHead : kPersonalHead);
  bossName = bossNameOf(data.boss_name);
  if (lbBossName) lbBossName->text = bossName;
  if (spProp) setSpriteIfPresent(*spProp, atlas, texture, "prop_i" + data.itemId);
  if (lbLimitDesc) lbLimitDesc->text = captioned("WarHall.BossLv_Txet1", std::to_string(data.maxLevel));
  // Without a counting component the row shows none owned; an id that can't be parsed is looked up
  // as 0.
  const std::int64_t owned = summonBossItemCallJS ? summonBossItemCallJS->GetCountForItem(parsedId(data.itemId)) : 0;
  if (lbUsePropsNumber) lbUsePropsNumber->text = Global::NumFormat(owned) + "/1";
}

// My bosses.

void MyBossItem::fillCommon(const std::string& portrait, TextureType texture, int level, int x, int y,
                            const Shared<BossConfigRow>& config, int life, int full) {
  // Any texture type other than RALLY_BOSS falls to the personal atlas.
  const std::string atlas = texture == TextureType::RALLY_BOSS ? kRallyAtlas : kPersonalAtlas;
  if (spBossPortrait) setSpriteIfPresent(*spBossPortrait, atlas, texture, portrait);
  if (lbBossLevel) lbBossLevel->text = std::to_string(level);
  boss_LX = x;
  boss_LY = y;
  if (lbBossPosition) lbBossPosition->text = bossPositionText(x, y);
  // Without a table row for this boss, the label keeps the name it already had.
  if (config && lbBossName) lbBossName->text = bossNameOf(config->Boss_Name);
  if (lbBar)
    lbBar->text =
        Datas::getArString("WarHall.RallyBoss_Hp", {afterColon(Global::NumFormat(life)), Global::NumFormat(full)});
  if (slider) slider->setValue(fraction(life, full));
}

void MyBossItem::startLifetime(const std::function<void()>* callback) {
  // A boss whose time is already up gets a blank label, and no countdown or callback is started
  // for it.
  if (countdownNum < 1) {
    if (lbBossCountdown) lbBossCountdown->text.clear();
    return;
  }
  startCountdown(
      countdownNum, [this](std::int64_t left) { lbBossCountdown->text = timeText(left); }, {}, callback);
}

void MyBossItem::Personal_SetData(const PersonalBossVO::MyBoss_PersonalBossItemData& data) {
  mpData = data;
  personalBossConfigGDS = PersonalBossConfigGDS::Instance().GetPersonalBossConfigGDSByPbId(data.pbId);
  fillCommon(kPersonalHead, TextureType::PERSONAL_BOSS, data.bossLevel, data.boss_LX, data.boss_LY,
             personalBossConfigGDS, data.bossExp, data.bossTotalExp);
  // Must be set before startLifetime, which reads it to decide whether to count.
  countdownNum = data.countdown;
  // The rally lines and buttons belong to the other mode, so they are hidden here.
  show(lbDesc1, false);
  show(lbDesc2, false);
  show(btnManage, false);
  show(btnRally, false);
  startLifetime(&MyBossPersonalCallback);
}

void MyBossItem::RallyBoss_SetData(const RallyBossVO::MyBoss_RallyBossItemData& data) {
  mrData = data;
  rallyBossId = data.id;
  rallyBossConfigGDS = RallyBossConfigGDS::Instance().GetRallyBossConfigGDSByRbId(data.rbId);
  fillCommon(kRallyHead, TextureType::RALLY_BOSS, data.bossLevel, data.boss_LX, data.boss_LY, rallyBossConfigGDS,
             data.bossExp, data.bossTotalExp);
  countdownNum = data.expirationCountdown;
  const bool gathering = data.rallyStatus == Gathering, marching = data.rallyStatus == Marching;
  // No rally shows just the rally button of these four, gathering shows both lines and the manage
  // button, and marching shows both lines with neither button. An unknown status leaves all four
  // as they were.
  if (data.rallyStatus == NoRally || gathering || marching) {
    show(lbDesc1, gathering || marching);
    show(lbDesc2, gathering || marching);
    show(btnManage, gathering);
    show(btnRally, data.rallyStatus == NoRally);
  }
  if (gathering || marching) {
    // Gathering and marching have separate counters, and so separate entries among the row's
    // countdowns.
    std::int64_t& counter = gathering ? rally_countdownNum : march_countdownNum;
    counter = gathering ? data.rallyCountdown : data.marchCountdown;
    if (counter < 1) {
      lbDesc1->text.clear();
    } else {
      const char* key = gathering ? "WarHall.Team_Text2" : "WarHall.RallyBoss_Text3";
      // At zero the line is hidden first, then the rally callback runs, so a refresh made by that
      // callback has the last word on the label.
      startCountdown(
          counter,
          [this, key, gathering](std::int64_t left) {
            lbDesc1->text = Datas::getArString(key, {gathering ? afterColon(timeText(left)) : timeText(left)});
          },
          [this] { show(lbDesc1, false); }, &MyBossRallyCallback);
    }
    lbDesc2->text = Datas::getArString("WarHall.RallyBoss_Text2", {data.teamNum, data.teamMaxNum});
  }
  show(btnAttack, false);
  // The lifetime runs alongside the rally countdown, and both end in the same callback.
  startLifetime(&MyBossRallyCallback);
}

// The rally hall.

void RallyHallItem::SetData(const RallyBossVO::RallyHall_ListItemData& data) {
  // The copy is needed beyond this call: the slider's countdown reads rallyTime from it each time,
  // when the parameter may be gone.
  rData = data;
  rallyBossId = data.bossId;
  XCoord = data.XCoord;
  YCoord = data.YCoord;
  // Restores the picture that a row which can't be joined clears further down, so a refilled row
  // starts from the normal look.
  if (btnJoin) btnJoin->style.normal.background = engine::Picture::load(kJoinSprite);
  if (spBossPortrait) setSpriteIfPresent(*spBossPortrait, kRallyAtlas, TextureType::RALLY_BOSS, kRallyHead);
  if (lbBossLevel) lbBossLevel->text = std::to_string(data.bossLevel);
  boss_LX = data.boss_LX;
  boss_LY = data.boss_LY;
  if (lbBossPosition) lbBossPosition->text = bossPositionText(boss_LX, boss_LY);
  // Escaped so that markup characters in a player's name show as text and don't restyle the label.
  if (lbTeamName) lbTeamName->text = Datas::getArString("WarHall.Team_Title", {engine::Markup::escape(data.userName)});

  boss_countdownNum = data.expirationCountdown;
  if (boss_countdownNum < 1)
    lbBossCountdown->text.clear();
  else
    startCountdown(
        boss_countdownNum, [this](std::int64_t left) { lbBossCountdown->text = timeText(left); }, {},
        &Boss_CountdownCallback);

  team_rallyTime = data.rallyTime;
  team_countdownNum = data.rallyCountdown;
  // With no gathering time left, the text is blank and the bar empty. Otherwise the bar drains:
  // 150 seconds left of 300 puts it at 0.5.
  if (team_countdownNum < 1) {
    lbBar->text.clear();
    slider->setValue(0);
  } else {
    startCountdown(
        team_countdownNum,
        [this](std::int64_t left) {
          lbBar->text = Datas::getArString("WarHall.Team_Text2", {afterColon(timeText(left))});
          slider->setValue(fraction(left, rData.rallyTime));
        },
        {}, &Boss_CountdownCallback);
  }

  // A player who hasn't joined sees Join at 4 of 5 members and CannotJoin at 5 of 5. A joined
  // value other than 0 or 1 keeps the previous state, which is CannotJoin on a new row.
  if (data.joined == 0)
    itemState = data.teamNum == data.teamMaxNum ? RallyHallItemState::CannotJoin : RallyHallItemState::Join;
  else if (data.joined == 1)
    itemState = RallyHallItemState::Joined;
  const bool joinable = itemState == RallyHallItemState::Join;
  // The mask covers both Joined and CannotJoin; only the caption tells them apart, as CannotJoin
  // shares its text with Join.
  if (MaskBtnJoin) MaskBtnJoin->setActive(!joinable);
  if (!joinable && btnJoin) btnJoin->style.normal.background = {};
  if (lbBtnJoin)
    lbBtnJoin->text = T(itemState == RallyHallItemState::Joined ? "WarHall.button_Text9" : "WarHall.button_Text8");
}

// The offer to buy and use.

void BuyAndUseWindow::OpenBuyAndUseWindow(int itemId, int remainBuyNumber, const std::string& bossName) {
  bossId = itemId;
  if (lbBuyAndUse) lbBuyAndUse->text = Datas::getArString("WarHall.BuyUse_Txet1", {bossName});
  // The tags around the number are separate arguments, so the phrase must place three values in
  // this order.
  if (lbRemainTime)
    lbRemainTime->text = Datas::getArString("WarHall.BuyUse_Txet2", {"[00FF00]", remainBuyNumber, "[-]"});
  // The id range picks atlas and texture: 81101 is a rally item and gets the sprite "i81101". An
  // id outside both ranges, such as 81003, leaves the sprite unchanged.
  const bool personal = itemId >= 81000 && itemId <= 81002, rally = itemId >= 81100 && itemId <= 81102;
  if (spItem && (personal || rally))
    setSpriteIfPresent(*spItem, personal ? kPersonalAtlas : kRallyAtlas,
                       personal ? TextureType::PERSONAL_BOSS : TextureType::RALLY_BOSS, fmt::format("i{}", itemId));
}

}  // namespace vellgard
