/*
 * Fills and draws a leaderboard row that can hold a might, a glory or a ladder war record.
 * SetRowData finds out which type it was given, keeps it in record, sets the layout and then fills
 * in the values. A row may go from one kind to another, so each layout restores what a different
 * one has hidden or moved, starting from the positions saved in Init. The ladder layout adds the
 * attack and scout buttons, whose handlers read record again when pressed and do nothing if it
 * holds another kind.
 */
#include "quests/screens/MightBoardItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "app/UserDetailInfo.h"
#include "core/Global.h"
#include "engine/gui/Theme.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "pve/PVEManager.h"
#include "quests/LadderWar.h"
#include "quests/Leaderboard.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kShortenFromDigits = 12;

std::string text(const char* key) { return Datas::getArString(key); }

// Looked up by buff type less one, so the order matters: type 1 is the attack text and type 7 the
// troop limit.
constexpr const char* kBuffNames[] = {"Gear.EquipmentAttributeAttack",    "Gear.EquipmentAttributeLife",
                                      "Gear.EquipmentAttributeAtkdebuff", "Gear.EquipmentAttributeLifdebuff",
                                      "Gear.EquipmentAttributeLoad",      "Gear.EquipmentAttributeSpeed",
                                      "Gear.EquipmentAttributeTroopLimit"};

}  // namespace

VG_DESCRIBE(MightBoardItem) {
  VG_FIELDS(lblRank, lblName, lblAllianceName, lblMight, lblBuff, lblRaceIcon, lblServer, btnAttack, btnScout);
}

void MightBoardItem::Init() {
  Super::Init();
  fullWidth = btnDefault.rect.width;
  // In the ladder layout the row's own button ends 8 before the attack button: with that one at x
  // = 400, it is 392 wide.
  ladderTapWidth = btnAttack->rect.x - 8;
  // Copies of the original places. SetDisplayForLadderWar moves the labels, and without these the
  // other layouts could not put them back.
  boardRank = lblRank->rect;
  boardIcon = lblRaceIcon->rect;
  boardName = lblName->rect;
  boardAlliance = lblAllianceName->rect;
  btnAttack->txt = text("Common.Attack");
  btnScout->txt = text("Common.Scout");
  btnAttack->OnClick = guard([this] { Attack(); });
  btnScout->OnClick = guard([this] { Scout(); });
}

// An empty value, or a type outside 1 to 7, gives an empty text; this check also guards the array
// index.
std::string MightBoardItem::buffText(const std::string& value, int type) {
  if (value.empty() || type < 1 || type > static_cast<int>(std::size(kBuffNames))) return {};
  return "+" + withPercent(value) + " " + text(kBuffNames[type - 1]);
}

// Only ranks above the player's own, and no further than the interval, qualify. At rank 10 with an
// interval of 3 these are 7, 8 and 9; neither 6 nor 10 itself does. At rank 1 nobody is left to
// attack.
bool MightBoardItem::inAttackRange(int rank, int myRank, int attackInterval) {
  return myRank - attackInterval <= rank && rank < myRank;
}

// The layout has to come before the values, because the ladder fill hides buttons that its layout
// has just shown. Data of an unknown type leaves the old record and texts in place. The name's
// colour is set at every fill, since the player's own ladder row turns it red.
void MightBoardItem::SetRowData(const Value& data) {
  // A name opens that ruler's profile, so it wears the blue ink of a link, which reads on the row's paper card.
  lblName->SetTextColor(engine::Theme::color("blue"));
  if (const auto might = data.as<Shared<MightItem>>()) {
    record = data;
    SetDisplayForMight();
    SetRowDataForMightItem(*might);
  } else if (const auto glory = data.as<Shared<GloryVo>>()) {
    record = data;
    SetDisplayForGlory();
    SetRowDataForGlory(*glory);
  } else if (const auto ladder = data.as<Shared<LadderWarVO>>()) {
    record = data;
    SetDisplayForLadderWar();
    SetRowDataForLadderWar(*ladder);
  }
}

// Also the base of the glory layout. The width and the four places are put back because the ladder
// layout changes them.
void MightBoardItem::SetDisplayForMight() {
  for (const auto& part : {lblRank, lblRaceIcon, lblName, lblAllianceName, lblMight}) part->SetVisible(true);
  for (const auto& part : {lblBuff, lblServer}) part->SetVisible(false);
  btnAttack->SetVisible(false);
  btnScout->SetVisible(false);
  btnDefault.rect.width = fullWidth;
  lblRank->rect = boardRank;
  lblRaceIcon->rect = boardIcon;
  lblName->rect = boardName;
  lblAllianceName->rect = boardAlliance;
}

void MightBoardItem::SetDisplayForGlory() {
  SetDisplayForMight();
  lblBuff->SetVisible(true);
}

void MightBoardItem::SetDisplayForLadderWar() {
  for (const auto& part : {lblRank, lblRaceIcon, lblName, lblAllianceName, lblServer}) part->SetVisible(true);
  for (const auto& part : {lblMight, lblBuff}) part->SetVisible(false);
  btnAttack->SetVisible(true);
  btnScout->SetVisible(true);
  btnDefault.rect.width = ladderTapWidth;
  // The world and the two buttons take the right of the row, so the rank and the icon move closer together to give
  // the name the room of a ruler's name; the name stops short of the world.
  constexpr float kLadderRankWidth = 56, kGap = 6;
  // Worked through: a rank at x = 10 puts the icon at 10 + 56 + 2 = 68; an icon 40 wide puts the
  // name at 68 + 40 + 6 = 114; with the world at 300, the name gets 300 - 114 - 2 = 184. Heights
  // and vertical places stay those of the board.
  lblRank->rect = {boardRank.x, boardRank.y, kLadderRankWidth, boardRank.height};
  lblRaceIcon->rect = boardIcon;
  lblRaceIcon->rect.x = lblRank->rect.x + kLadderRankWidth + 2;
  const float nameX = lblRaceIcon->rect.x + lblRaceIcon->rect.width + kGap;
  const float nameWidth = lblServer->rect.x - nameX - 2;
  lblName->rect = {nameX, boardName.y, nameWidth, boardName.height};
  lblAllianceName->rect = {nameX, boardAlliance.y, nameWidth, boardAlliance.height};
}

void MightBoardItem::SetRowDataForMightItem(const MightItem& row) {
  lblRank->txt = std::to_string(row.Rank);
  // Rulers' names are escaped so that characters with a meaning in markup appear as written.
  lblName->txt = engine::Markup::escape(row.Name);
  lblAllianceName->txt = engine::Markup::escape(row.AllianceName);
  lblMight->txt = Global::NumFormatSimlifyNoPartition(row.Might, kShortenFromDigits);
  lblRaceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", row.Race);
  lblBuff->txt.clear();
  // The handler holds its own copies of the id, the name and the alliance, so it does not need the
  // record to outlive this call.
  btnDefault.OnClick =
      guard([this, id = row.UserId, name = row.Name, alliance = row.AllianceId] { onItemClick(id, name, alliance); });
}

void MightBoardItem::SetRowDataForGlory(const GloryVo& row) {
  btnDefault.OnClick = guard(
      [this, id = row.userId, name = row.userName, alliance = row.allianceId] { onItemClick(id, name, alliance); });
  // Rank 0 is shown as a blank, not as a number.
  lblRank->txt = row.rank == 0 ? std::string() : std::to_string(row.rank);
  lblName->txt = engine::Markup::escape(row.userName);
  lblAllianceName->txt = engine::Markup::escape(row.allianceName);
  lblMight->txt = Global::NumFormat(row.glory);
  lblRaceIcon->image = Picture::find("Atlas/Glory_Icons/" + row.badgeName);
  lblBuff->txt = buffText(row.gloryBuffValue, row.gloryBuffType);
}

void MightBoardItem::SetRowDataForLadderWar(const LadderWarVO& row) {
  lblRank->txt = std::to_string(row.rank);
  lblName->txt = engine::Markup::escape(row.userName);
  lblServer->txt = row.serverName;
  lblAllianceName->txt = engine::Markup::escape(row.allianceName);
  lblRaceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", row.raceId);
  lblBuff->txt.clear();
  // Unlike the other two kinds, this handler captures no values and reads record when the row is
  // tapped.
  btnDefault.OnClick = guard([this] { onLadderWarItemClick(); });
  // Both the ruler and the server must match; an equal user id on another server is not the
  // player's own row.
  const bool mine =
      row.userId == Datas::Instance().tvuid() && row.serverId == GameMain::getSeed().child("CurrentServerId").toInt();
  if (mine) {
    btnAttack->SetVisible(false);
    btnScout->SetVisible(false);
    lblName->SetTextColor(engine::Theme::color("red"));
    return;
  }
  const LadderWar& war = LadderWar::instance();
  // Update may have disabled both buttons for an earlier record, so each state is set afresh here.
  btnScout->SetDisabled(false);
  btnAttack->SetDisabled(!inAttackRange(row.rank, war.MyRank(), war.AttackInterval()));
}

void MightBoardItem::Update() {
  Super::Update();
  // Checked at every update because the event can reach its reward stage while the board is open.
  // Nothing here turns the buttons on again; only the next fill does.
  if (record.as<Shared<LadderWarVO>>() && LadderWar::instance().IsEventReward()) {
    btnAttack->SetDisabled(true);
    btnScout->SetDisabled(true);
  }
}

void MightBoardItem::onItemClick(int userId, const std::string& name, int allianceId) {
  auto user = makeShared<UserDetailInfo>();
  // Reset comes first so that it cannot undo the fields set after it.
  user->reset();
  user->userId = userId;
  user->userName = name;
  user->allianceId = allianceId;
  user->viewFrom = UserDetailInfo::ViewFromLeaderBoard;
  MenuMgr::Instance().PushMenu("PlayerProfile", Value(user), "trans_pop");
}

void MightBoardItem::onLadderWarItemClick() {
  if (const auto row = record.as<Shared<LadderWarVO>>())
    MenuMgr::Instance().PushMenu("LadderWarPlayerInfo", record, "trans_pop");
}

void MightBoardItem::Attack() {
  const auto row = record.as<Shared<LadderWarVO>>();
  if (!row) return;
  LadderWar& war = LadderWar::instance();
  // With the next attack due at 1000, a press at 999 opens the cool-down dialog and one at 1000
  // opens the march menu. Buying off the wait does not start the attack; the player presses the
  // button again.
  if (GameMain::unixtime() < war.NextAttackTime()) {
    // The cool-down dialog pushes itself, with its layout, price and gem check; it is not pushed again here.
    PVEManager::instance().openBuyLadderWarCoolDown([] { CostStarsilver(); });
    return;
  }
  war.OpenMarchMenuForLadderWar(*row);
}

// The time is tested again because the wait may run out while the dialog is open; then nothing is
// bought and the menu just closes. After a purchase request the menu closes at once, without
// waiting for the answer, which later brings the new attack time.
void MightBoardItem::CostStarsilver() {
  LadderWar& war = LadderWar::instance();
  if (GameMain::unixtime() < war.NextAttackTime()) {
    LoomNet::BuyLadderWarCoolingTime(
        [](const Hash& answer) {
          UpdateSeed::instance().update_seed_ajax(true);
          LadderWar::instance().setNextAttackTime(answer.child("attackCoolingTime").toLong());
        },
        {}, war.LadderWarEventId(), war.ResetAttackGems());
  }
  MenuMgr::Instance().PopMenu();
}

void MightBoardItem::Scout() {
  if (const auto row = record.as<Shared<LadderWarVO>>()) LadderWar::instance().OpenScoutMenuForLadderWar(*row);
}

void MightBoardItem::Draw() {
  const WidgetGroup group(*this);
  DrawDecor();
  // Visibility is tested here, part by part, which is how the choices of the display methods take
  // effect.
  for (const auto& button : {btnAttack, btnScout})
    if (button->visible) button->Draw();
  DrawDefaultBtn();
  for (const auto& label : {lblRank, lblName, lblServer, lblAllianceName, lblMight, lblRaceIcon, lblBuff})
    if (label->visible) label->Draw();
  line.Draw();
}

}  // namespace vellgard
