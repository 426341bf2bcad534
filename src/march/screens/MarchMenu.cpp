// The dialog in which the player chooses a march's kind, knight, troops and cargo, and sends it.
#include "Map/data/MapView.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/WarHallDataController.h"
#include "bosses/worldboss/WorldBossMarch.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "gear/GearManager.h"
#include "items/CastarScreens.h"
#include "knights/General.h"
#include "knights/GeneralIcon.h"
#include "march/March.h"
#include "march/MarchMenuUIData.h"
#include "march/screens/MarchConfirm.h"
#include "march/screens/MarchResourceItem2.h"
#include "pve/CampaignMarch.h"
#include "pve/PVELevel.h"
#include "pve/PVEManager.h"
#include "quests/LadderWar.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
class MarchMenu : public PopMenu, public IEventHandler {
  VG_CLASS(MarchMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override { list->Clear(); }
  void HandleItemAction(const std::string& action, const Value& param) override;
  /// Closes the dialog, wherever it stands, when it is a siege's join: the war asks it once the siege takes nobody.
  void CloseSiegeJoin();

 private:
  bool showsCargo() const { return data.kind().takesCargo && pageTab->selectedIndex() == 1; }
  void showKind();
  std::string levelLine() const;
  void showKnight();
  /// The note that the player has typed about the knight who leads.
  void ChangeNote(const std::string& typed);
  void showList();
  void showFigures();
  void selectAllOrNone();
  /// Asks first before an attack on another ruler.
  void confirm();
  void askBeforeAttack();
  /// Warns first when the march ends the city's protection.
  void leaveProtection();
  void send();
  void leave();
  static void tellAllianceOfAnswer(const std::string& answer);

  Ref<ToolBar> kindTab, pageTab, rallyTab;
  Ref<Label> distance, knightCard, knightName, knightLevel, knightGear, noTroops, troopCount, load, time;
  Ref<GeneralIcon> knightIcon;
  Ref<TextField> knightNote;
  Ref<Button> btnPrevious, btnNext, btnAll, btnMarch;
  Ref<ScrollList> list;

  MarchMenuUIData data;
  bool looking = false;  ///< at the target's tile, before it asks
  float levelWidth = 0;  ///< the level line's width beside the knight's note, as the template lays it out
};

VG_DESCRIBE(MarchMenu) {
  VG_FIELDS(kindTab, pageTab, rallyTab, distance, knightCard, knightName, knightLevel, knightGear, noTroops, troopCount,
            load, time);
  VG_FIELDS(knightIcon, knightNote, btnPrevious, btnNext, btnAll, btnMarch, list);
  VG_MESSAGES(CloseSiegeJoin);
}

void MarchMenu::CloseSiegeJoin() {
  if (data.type == Constant::MarchType::GUILD_JOIN_SIEGE) MenuMgr::Instance().CloseMenu(*this);
}

void MarchMenu::Init() {
  Super::Init();
  list->itemDelegate = this;
  list->Init();
  levelWidth = knightLevel->rect.width;
  kindTab->indexChangedFunc = guard([this](int index) {
    data.setType(data.types.at(index));
    showKind();
  });
  pageTab->indexChangedFunc = guard([this](int) { showList(); });
  rallyTab->indexChangedFunc = guard([this](int index) { data.rallyTimeChoice = static_cast<std::size_t>(index); });
  for (const auto& [button, step] : {std::pair(btnPrevious, -1), std::pair(btnNext, 1)}) {
    button->OnClick = guard([this, step = step] {
      data.stepKnight(step);
      showKnight();
      // Another knight leaves the troops another room.
      if (!showsCargo()) list->UpdateData();
      showFigures();
    });
  }
  knightNote->endInput = guard([this](const std::string& typed) { ChangeNote(typed); });
  btnAll->OnClick = guard([this] { selectAllOrNone(); });
  btnMarch->OnClick = guard([this] { confirm(); });
}

void MarchMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  data.InitWithData(param.as<Hash>());

  kindTab->toolbarStrings.clear();
  for (const int type : data.types) kindTab->toolbarStrings.push_back(March::getMarchTypeString(type));
  kindTab->SelectTab(std::max(0, Global::IndexOf(data.types, data.type)));
  kindTab->SetVisible(data.types.size() > 1);

  // The leader of a rally chooses how long it waits for his allies.
  rallyTab->toolbarStrings.clear();
  for (const int seconds : data.rallyTimes)
    rallyTab->toolbarStrings.push_back(Datas::getArString("WarHall.RallyTime", {seconds / 60}));
  rallyTab->SelectTab(0);
  rallyTab->SetVisible(data.type == Constant::MarchType::RALLYBOSS && data.rallyTimes.size() > 1 && !kindTab->visible);

  GameMain& game = GameMain::instance();
  const float tiles = glm::distance(game.getCurCityCoor(game.getCurCityId()), Vec2(data.x, data.y));
  distance->SetVisible(!kindTab->visible && !rallyTab->visible && !data.strikesAtOnce());
  distance->txt =
      data.levelId > 0 ? levelLine()
      : data.requestUser.empty()
          ? Datas::getArString("March.Distance", {Global::NumDecimal(tiles, 1),
                                                  engine::Markup::escape(game.getCityNameById(game.getCurCityId()))})
          : Datas::getArString("March.RequestedBy", {engine::Markup::escape(data.requestUser)});
  showKind();
}

void MarchMenu::Update() {
  Super::Update();
  list->Update();
}

void MarchMenu::HandleItemAction(const std::string& action, const Value& /*param*/) {
  if (action != MarchResourceItem2::kTroopChosen && action != MarchResourceItem2::kResourceChosen) return;
  data.shareOutRoom();
  list->UpdateData();
  showFigures();
}

/// The campaign level's name; an alliance boss, whose kind the title gives, goes by the boss's own name.
std::string MarchMenu::levelLine() const {
  const auto level = PVEManager::instance().getLevelbyId(data.levelId, data.campaignType);
  if (data.type == Constant::MarchType::ALLIANCEBOSS && level && !level->bossName.empty())
    return Datas::getArString(level->bossName);
  return PVEManager::instance().GetLevelName(data.levelId, data.campaignType);
}

void MarchMenu::showKind() {
  // A campaign level and a rung of the ladder have no place on the map.
  title->txt = data.type == Constant::MarchType::LADDERWAR ? Datas::getArString("Ladder.Name")
               : data.levelId > 0 || data.type == Constant::MarchType::WORLDBOSS
                   ? March::getMarchTypeString(data.type)
                   : Datas::getArString("March.Title", {March::getMarchTypeString(data.type), data.x, data.y});
  pageTab->SetVisible(data.kind().takesCargo);
  pageTab->SelectTab(0);
  showKnight();
  showList();
}

/// What the knight's arms add to the march; a knight in no gear says so.
static std::string gearText(const Shared<Knight>& knight) {
  const KnightStrength strength = GearManager::Instance().GetKnightStrength(knight);
  if (strength.armsWorn == 0) return Datas::getArString("March.KnightNoGear");
  return Datas::getArString("March.KnightGear", {Global::NumFormat(strength.attack), Global::NumFormat(strength.life),
                                                 Global::NumFormat(strength.troop)});
}

void MarchMenu::showKnight() {
  const bool isLed = data.kind().knight != MarchKind::Without;
  for (const auto& label : {knightCard, knightName, knightLevel}) label->SetVisible(isLed);
  knightIcon->SetVisible(isLed);
  const auto choices = data.knights.size() + (data.kind().knight == MarchKind::Optional ? 1 : 0);
  for (const auto& button : {btnPrevious, btnNext}) button->SetVisible(isLed && choices > 1);

  const GeneralInfoVO* knight = data.knight();
  knightNote->SetVisible(knight != nullptr);
  knightGear->SetVisible(knight != nullptr);
  if (knight) {
    knightIcon->InitKnightData(*knight);
    knightName->txt = knight->showName();
    knightLevel->rect.width = levelWidth;
    knightLevel->txt = Datas::getArString("March.KnightLevel", {knight->level});
    knightNote->SetTxt(knight->note);
    knightGear->txt = gearText(General::instance().gearOf(knight->knightId));
    return;
  }
  knightIcon->InitKnightData("", 0, 0, 0);
  knightName->txt = Datas::getArString("March.NoKnight");
  // Without a knight the level line says why in a sentence, and the note beside it is hidden: it takes the note's room.
  knightLevel->rect.width = knightNote->rect.xMax() - knightLevel->rect.x;
  knightLevel->txt = Datas::getArString(data.knights.empty() ? "March.NoKnightFree" : "March.NoKnightChosen");
}

void MarchMenu::ChangeNote(const std::string& typed) {
  const GeneralInfoVO* knight = data.knight();
  if (!knight) return;
  const std::string note(Text::trim(typed));
  if (note == knight->note) return knightNote->SetTxt(note);
  General::instance().editNote(knight->knightId, note, guard([this] {
                                 data.knights = General::instance().marchKnights();
                                 showKnight();
                               }));
}

void MarchMenu::showList() {
  showsCargo() ? list->SetData(data.resources) : list->SetData(data.troops);
  list->ResetPos();
  noTroops->SetVisible(!showsCargo() && data.troops.empty());
  showFigures();
}

void MarchMenu::showFigures() {
  const auto outOf = [](std::int64_t amount, std::int64_t most) {
    return Global::NumSimlify2(amount) + " / " + Global::NumSimlify2(most);
  };
  // The room in full, so that what a knight's gear adds to it shows.
  troopCount->txt = Global::NumSimlify2(data.troopCount()) + " / " + Global::NumSimlify2(data.troopMax);
  load->txt = data.kind().takesCargo ? outOf(data.cargoAmount(), data.load()) : Global::NumSimlify2(data.load());
  load->mystyle = themeStyle(data.cargoAmount() > data.load() ? "warningCenter" : "numberCenter");
  time->txt = data.troopCount() < 1  ? "–"
              : data.strikesAtOnce() ? Datas::getArString("March.AtOnce")
                                     : Global::timeFormatStr(data.seconds());
  btnAll->SetVisible(!showsCargo());
  btnAll->SetDisabled(data.troops.empty());
  btnAll->txt = Datas::getArString(data.troopCount() > 0 ? "March.SelectNone" : "March.SelectAll");
}

void MarchMenu::selectAllOrNone() {
  data.troopCount() > 0 ? data.selectNone() : data.selectAll();
  list->UpdateData();
  showFigures();
}

void MarchMenu::confirm() {
  if (looking) return;
  if (const std::string obstacle = data.obstacle(); !obstacle.empty())
    return ErrorMgr::instance().PushError("", Datas::getArString(obstacle));
  if (data.type != Constant::MarchType::ATTACK) return leaveProtection();
  if (!data.fromTile) return askBeforeAttack();
  // The tile may have changed hands since its pop-up opened, and the map does not refresh behind this dialog: the
  // question follows whoever holds the tile now. Without an answer nothing goes.
  looking = true;
  MapView::instance().lookAgainAt(data.x, data.y, data.rival, guard([this](const std::string& rival) {
                                    looking = false;
                                    data.rival = rival;
                                    askBeforeAttack();
                                  }),
                                  guard([this] { looking = false; }));
}

void MarchMenu::askBeforeAttack() {
  if (data.rival.empty()) return leaveProtection();
  MarchConfirm::ask({.type = data.type,
                     .target = data.rival,
                     .x = data.x,
                     .y = data.y,
                     .troops = data.troopCount(),
                     .seconds = data.seconds(),
                     .send = guard([this] { leaveProtection(); })});
}

void MarchMenu::leaveProtection() {
  const Hash protection = GameMain::getSeed().at("castar.protectTime");
  if (!data.showCastarProTime || protection.toLong() <= GameMain::unixtime()) return send();

  const std::string left = Global::timeFormatStr(protection.toLong() - GameMain::unixtime());
  const auto giveUp = [this, protection] {
    protection.setValue(0);
    send();
  };
  const Hash warning{
      {"type", CastarConfirmPopup::SHOWCASTARPROTIME}, {"timeStr", left}, {"callback", ClickAction(guard(giveUp))}};
  // Over this dialog alone: the question before an attack may still be closing, and a pop-up pushed over it would go
  // with it.
  MenuMgr::Instance().PushMenuOver(*this, "CastarConfirmPopup", warning, "trans_pop");
}

/// The member who called hears in the alliance chat that help is on its way, by whichever chat is on.
void MarchMenu::tellAllianceOfAnswer(const std::string& answer) {
  if (answer.empty() || GameMain::getSeed().at("player.title").toInt() < ChatClient::kLeastTitle) return;
  const std::string line =
      Text::length(answer) > ChatClient::kLongestLine ? Text::substring(answer, 0, ChatClient::kLongestLine) : answer;
  if (SocketConnect::isActive())
    SocketConnect::getInstance().sendChatWithAddition("alliance", line, std::string(ChatType::CHAT_ALCRQANSWER));
  else
    ChatData::getInstance().sendChatWithAddition("alliance", line, std::string(ChatType::CHAT_ALCRQANSWER));
}

/// The march is sent and the dialog is spent. A pop-up that came over it while the answer was out, a blessing or a new
/// level, stays in front; the dialog goes from under it.
void MarchMenu::leave() { MenuMgr::Instance().CloseMenu(*this); }

void MarchMenu::send() {
  if (data.type == Constant::MarchType::LADDERWAR) {
    const bool resting = GameMain::unixtime() < LadderWar::instance().NextAttackTime();
    return March::instance().executeLadderWarMarch(data.ladderWarForm(resting), guard([this] {
                                                     SoundMgr::instance().PlayEffect("start_march");
                                                     leave();
                                                   }));
  }
  if (data.type == Constant::MarchType::WORLDBOSS)
    return WorldBoss::WorldBossMarch::send(data.form(), guard([this] {
                                             SoundMgr::instance().PlayEffect("start_march");
                                             leave();
                                           }));
  if (CampaignMarch::isCampaign(data.type))
    return CampaignMarch::send(data.form(), data.levelId, data.campaignType, guard([this] {
                                 SoundMgr::instance().PlayEffect("start_march");
                                 leave();
                               }));
  March::instance().executeMarch(data.form(), guard([this] {
                                   SoundMgr::instance().PlayEffect("start_march");
                                   tellAllianceOfAnswer(data.requestAnswer());
                                   auto& hall = WarHallDataController::instance();
                                   if (data.warHallMyBossType == 1 || data.warHallMyBossType == 2)
                                     hall.SetWarHall_MyBossTypeState(data.warHallMyBossType);
                                   // Sent: the dialog goes, even from under a pop-up, and the hall tells of the join.
                                   if (data.warHallRallyHallJoinTeam == 1) hall.SetWarHall_RallyHallJoinTeam(1);
                                   leave();
                                 }),
                                 guard([this] {
                                   // Turned down: the dialog stays open, and the war hall hears of it.
                                   if (data.warHallRallyHallJoinTeam == 1)
                                     WarHallDataController::instance().SetWarHall_RallyHallJoinTeam(2);
                                 }));
}

}  // namespace vellgard
