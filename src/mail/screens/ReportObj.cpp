/*
 * Shows one march or battle report as a scrolling page of sections. setData takes the header,
 * resets the state of the report before, reads the knights and asks for the body; successFunc
 * stores the body when it arrives. From then on Update calls render, which rebuilds the page
 * through initDisplayData: shared widgets are reset, a switch on the march type adds the sections,
 * and common steps set the picture and heights. An exception while building replaces the page with
 * one short notice until the next setData. The knights live in the shared GearReport instance, not
 * in this view.
 */
#include "mail/screens/ReportObj.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/runtime/Random.h"
#include "gear/GearSysController.h"
#include "items/ItemPic.h"
#include "mail/GearReport.h"
#include "mail/Message.h"
#include "mail/screens/ReportRows.h"
#include "mail/screens/ScoutReportObj.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(ReportObj) {
  VG_FIELDS(DetailFrame, scrollDisplay, componentHeader, componentScene, componentLoot, componentDetail, componentGlory,
            componentReport, componentDescript, componentSeprator, componentAlWarGain, componentWorldBoss,
            worldBossScoreBg, lbScoreTitle, lbScore, componentDragonBoss, componentMining, headerTitle, titleConquer,
            headerDate, headerNo, labelScoutName, titleLocationBtn);
  VG_FIELDS(titleLocationBtn1, labelPic, labelTitle, flag, lightBG, picFrame, picFrame2, lbDesBoss, cdTime, WoL,
            battleFunctionBtn, numGold, numFood, numWood, numStone, numSteel, numPearl, numAuralite, picGold, picFood);
  VG_FIELDS(picWood, picStone, picSteel, picPearl, picAuralite, bgLoot, dropItemPic, dropItemName, dropItemDes,
            dropItemBg, gloryTitle, gloryScore, gloryTimes, gloryBg, gloryIcon, reportAttacker, attackerRace,
            reportAttackerDes, reportWin, reprotAttackerFought);
  VG_FIELDS(reprotAttackerSurvive, reportDefender, defenderRace, reportDefenderDes, reprotDefenderFought,
            reprotDefenderSurvive, reportBG, reportBGLine, attackerLocationBtn, btmDetail, btnDetailArrow, des, desBack,
            seprator, allianceWarGain, allianceWarGainBg, labelDescription, picDivideLine2, castarInfo,
            labelScoutReport);
  VG_FIELDS(labelExplanaton, scoutUnit, scoutFrt, scoutView, scoutRes, scoutTec, scoutBuild, scoutLadderWarKnight,
            HPBar, KillBar, dragonScrollFrame, ReportTroopScrollItem);
  VG_FIELDS(miningScrollBG, miningScrollFrame, miningTitle, miningCountBg, miningCount, miningCountLost,
            miningCountLoot, miningScrollItem);
  VG_FIELDS(HP, dragonScore, dragonScoreTitle, lbNewScore, dragonTitle, dragonKillFrame, dragonKillTitle,
            rallyCountTitle, rallyRewardDes, dragonScrollItem);
}

void ReportObj::Init() {
  Super::Init();
  // Labels and buttons in these two lists may be missing from a layout, hence the null tests.
  for (const auto& label : {labelTitle,
                            labelPic,
                            labelDescription,
                            labelExplanaton,
                            labelScoutReport,
                            DetailFrame,
                            numGold,
                            numFood,
                            numWood,
                            numStone,
                            numSteel,
                            numPearl,
                            numAuralite,
                            picGold,
                            picFood,
                            picWood,
                            picStone,
                            picSteel,
                            picPearl,
                            picAuralite,
                            picDivideLine2,
                            bgLoot,
                            labelScoutName,
                            titleConquer,
                            reportWin,
                            picFrame,
                            picFrame2,
                            headerTitle,
                            headerDate,
                            headerNo,
                            reportAttacker,
                            reportDefender,
                            reportAttackerDes,
                            reportDefenderDes,
                            reprotAttackerFought,
                            reprotDefenderFought,
                            cdTime})
    if (label) label->Init();
  for (const auto& button :
       {btmDetail, btnDetailArrow, titleLocationBtn, titleLocationBtn1, attackerLocationBtn, battleFunctionBtn})
    if (button) button->Init();
  scrollDisplay->Init();
  dropItemPic->Init();
  // Remembers the arrow's image and the description's designed height. initDisplayData restores
  // the first on each render and uses the second as the least height the description may take.
  detailArrow = btnDetailArrow->image;
  descriptionHeight = labelDescription->rect.height;

  btmDetail->txt = T("Gear.BattleReportCheckGeneral");
  btmDetail->image = Picture::load("Atlas/report/dress_prompt");
  btmDetail->OnClick = guard([this] { handleGear(); });
  btnDetailArrow->OnClick = guard([this] { handleDetail(); });
  for (const auto& button : {titleLocationBtn, titleLocationBtn1, attackerLocationBtn})
    button->OnClick = guard([this](const Value& param) { locatePos(param); });
  battleFunctionBtn->OnClick = guard([this] { IsBattle(); });
  lightBG->txt.clear();
  if (HPBar) HPBar->Init(1000, 1000);
  if (KillBar) KillBar->Init(1000, 1000);

  seed = GameMain::getSeed();
  mysideWin = true;
  // Holds until the city state request made in setData is answered.
  cityStatus = 2;
  g_marchStatus = 0;
  pressBattleBtn = false;
}

void ReportObj::setData(const Hash& header) {
  g_header = header;
  g_marchType = header.child("marchtype").toInt();
  if (header.has("reportType")) g_marchStatus = header.child("reportType").toInt();
  // Until the new body arrives, g_isDraw keeps the scroll view from being drawn and the empty
  // g_data keeps Update from rendering, so the old body is not shown under the new header.
  g_isDraw = false;
  unreadable = false;
  g_data = Hash();
  seed = GameMain::getSeed();
  scrollDisplay->MoveToTop();
  // Drawn once for a report and not in render, which runs again on each Update and would keep
  // changing it.
  raidVariant = engine::random::range(1, 3);
  // Must run before canShowKnight is asked below, since that looks at the knights Parse has just
  // put into GearReport.
  Parse();

  const auto* gates = ServiceLocator::GetGearSysController();
  // The gear button needs the gear system and its reports open and a valid knight on both sides.
  // The report section is 30 units taller when the button is there, 180 against 150.
  gearVisible = gates && gates->IsOpenGearSys() && gates->IsOpenReport() && canShowKnight();
  btmDetail->SetVisible(gearVisible);
  componentReport->rect.height = gearVisible ? 180 : 150;

  // A fresh countdown drops the times of the report before. It is filled from the seed and the
  // header alone, so it can run before the body arrives.
  countDown = CountDown();
  Message::getInstance().viewMarchReport(header.child("rid").toInt(), header.child("side").toInt(),
                                         guard([this](const Hash& body) { successFunc(body); }));
  countDown.GetBattleTime(seed);
  countDown.GetReportUnixTime(header);
  // Set before the request below, whose callback captures it to know which report was asked about.
  reportID = header.child("rid").toInt();

  // An answer counts only if its report is still the one shown: if report 12 is opened and then
  // 15, the late answer for 12 finds reportID at 15 and is dropped.
  LoomNet::reqrCityState(reportID, guard([this, report = reportID](const Hash& answer) {
                           if (report == reportID && answer.child("ok").toBool())
                             cityStatus = answer.child("state").toInt();
                         }));
  pressBattleBtn = false;
}

void ReportObj::successFunc(const Hash& body) {
  // A missing body becomes an empty Hash, so the page can still be built from what the header
  // tells.
  g_data = body ? body : Hash::make();
  // Set before rendering, so that the notice of an unreadable report is drawn as well.
  g_isDraw = true;
  render();
}

void ReportObj::render() {
  // After a failure nothing more is tried for this report. Without this test each Update would
  // fail on the same body again and send the server another error.
  if (unreadable) return;
  try {
    initDisplayData();
  } catch (const std::exception& failure) {
    showUnreadable(failure);
  }
}

// Takes the place of a page whose building broke off partway. The sections added before the
// exception are thrown out, and the notice is the only one left. It lays the view out itself
// because initDisplayData never reached its own layout step.
void ReportObj::showUnreadable(const std::exception& failure) {
  unreadable = true;
  LoomNet::reportErrorToServer("ReportObj", {}, "Client Exception", std::string("a report body: ") + failure.what(),
                               false);
  scrollDisplay->clearUIObject(true);
  componentReport->clearUIObject();
  DetailFrame->SetVisible(false);
  des->txt = T("ModalMessagesViewReports.Unreadable");
  add(componentDescript);
  scrollDisplay->AutoLayout();
}

// Side is 0 or 1 and the enemy is the other one: side 0 reads the enemy from 1, side 1 reads him
// from 0. A failure here costs only the knights; the rest of the report is still requested and
// shown.
void ReportObj::Parse() {
  if (!g_header.has("boxContent") || !g_header.has("side")) return;
  const Hash body = g_header.child("boxContent");
  GearReport& report = GearReport::Instance();
  try {
    const int side = g_header.child("side").toInt();
    report.ParseSelf(body, side);
    report.ParseEnemy(body, 1 - side);
  } catch (const std::exception& failure) {
    // Knights that cannot be read are nobody's, rather than those of the report read before.
    report.Forget();
    LoomNet::reportErrorToServer("ReportObj", {}, "Client Exception",
                                 std::string("a report's knights: ") + failure.what(), false);
  }
}

// The null tests come first because the id tests dereference both knights. One valid side is not
// enough, as the gear menu is opened for the two together.
bool ReportObj::canShowKnight() const {
  const auto& report = GearReport::Instance();
  return report.Self() && report.Enemy() && report.Self()->IsIDValid() && report.Enemy()->IsIDValid();
}

void ReportObj::setObjColor(float r, float g, float b, float a) {
  const Color color{r, g, b, a};
  for (const auto& label : {labelTitle, labelDescription, labelExplanaton, labelScoutReport, headerTitle, headerDate,
                            headerNo, reportAttacker, reportDefender, reportAttackerDes, reportDefenderDes,
                            reprotAttackerFought, reprotDefenderFought})
    label->SetTextColor(color);
  // The survivors end the line that the fought figure starts ("Fought: 500 / 480"): one line, in one colour.
  for (const auto& label : {reprotAttackerSurvive, reprotDefenderSurvive}) label->SetTextColor(color);
  for (const auto& section : {scoutUnit, scoutFrt, scoutView, scoutRes, scoutTec, scoutBuild})
    section->setColor(r, g, b, a);
}

void ReportObj::Clear() {
  WoL->Clear();
  componentMining->clearUIObject();
}

// The countdown runs as soon as there is a header, the page only once there is a body. As the
// whole page is rebuilt each time, anything called from initDisplayData must bear being repeated
// without piling up rows or text.
void ReportObj::Update() {
  scrollDisplay->Update();
  if (!g_header) return;
  countDown.Update();
  if (g_data) render();
}

void ReportObj::Draw() {
  const WidgetGroup group(*this);
  // The detail frame has its own flag and does not wait for the body; the scroll view needs both
  // g_isDraw and the view's visible flag.
  if (DetailFrame->visible) DetailFrame->Draw();
  if (g_isDraw && visible) scrollDisplay->Draw();
}

// Sections stand on the page in the order they are added, so the order of calls in initDisplayData
// and its branches is the page's layout. Showing the entry here undoes a hiding from an earlier
// render.
void ReportObj::add(const Ref<UIObject>& entry) {
  entry->SetVisible(true);
  scrollDisplay->addUIObject(entry);
}

// Works in three steps: put the shared widgets back to a common state, let the branch for the
// march type choose sections, title and picture, then apply what depends on those choices. One set
// of widgets serves all the kinds, so whatever a branch changes has to be reset in the first step.
void ReportObj::initDisplayData() {
  texturePath.clear();
  scrollDisplay->clearUIObject(true);
  scrollDisplay->scrollAble = true;
  add(componentHeader);
  add(componentScene);

  const int type = g_marchType;
  // These four types get a lower arrow button and report background, 98 and 70 units against 150
  // and 120.4. Only 20 and 21 get describeDragon as well.
  const bool boss = type == 20 || type == 21 || type == 23 || type == 24;
  btnDetailArrow->rect.height = boss ? 98 : 150;
  btnDetailArrow->image = detailArrow;
  reportBG->rect.height = boss ? 70 : 120.4f;
  if (type == 20 || type == 21)
    describeDragon();
  else
    for (const auto& widget : {lbDesBoss, picFrame2}) widget->SetVisible(false);
  // Turned on before the switch, so that a branch can hide what its kind lacks and the next report
  // has it back.
  for (const auto& widget : {reportAttacker, reportAttackerDes, reprotAttackerFought, reprotAttackerSurvive,
                             reprotDefenderFought, reprotDefenderSurvive, reportDefenderDes, defenderRace, attackerRace,
                             reportBGLine, reportBG, dragonScrollFrame})
    if (widget) widget->SetVisible(true);
  attackerLocationBtn->SetVisible(true);
  DetailFrame->SetVisible(false);
  // Emptied on each render; otherwise the battle rows would be added again on top of the last
  // ones.
  componentReport->clearUIObject();
  // Only a battle with defenders names them; a boss's report keeps no heading of the report read before it.
  reportDefender->txt.clear();

  switch (type) {
    case 1:
      transportReport();
      texturePath = "transport_scene";
      setLootData(1);
      add(componentLoot);
      if (turnedBack()) {
        des->txt = T("ModalMessagesViewReports.TileStatusChanged_TransportCanceled");
        add(componentSeprator);
        add(componentDescript);
      }
      // Goods that turned back were not delivered: the status says what befell them, and no banner says otherwise.
      labelTitle->txt = turnedBack() ? std::string() : Text::upper(g_transportTitle);
      break;
    case 3:
      // The divider is left out for scouts that turned back.
      if (!turnedBack()) add(picDivideLine2);
      scoutReport();
      labelTitle->txt = Text::upper(g_scoutHeader);
      texturePath = g_scoutScene;
      // The caption's closing line break would leave its one line no room but at a smaller size.
      labelScoutReport->txt = std::string(Text::trim(g_scoutReportTitle));
      labelDescription->txt = g_scoutReport;
      break;
    case 4:
    case 13:
    case 14:
      // The same three types cover mining and fighting; the presence of minerals in the body
      // decides which report is built.
      if (g_data.has("minerals"))
        mineReport();
      else
        attackBranch();
      break;
    case 2:
      // Allies' troops that came to stand in a city: where they went, and who came. Troops that found the place
      // changed, or its ruler no ally any more, came home: the status says so, and no banner says they arrived.
      renderReportTitle(
          T(turnedBack() ? "ModalMessagesViewReports.ReturnFrom" : "ModalMessagesViewReports.ReinforceAt"));
      texturePath = "transport_scene";
      if (turnedBack()) {
        add(componentSeprator);
        // Adds the explanation itself when the status has one. The divider is added here because
        // statusText adds it for scouts only.
        statusText(g_marchStatus, false);
      }
      // Troops are listed only if the body carries them; scoutUnit is filled before it is added.
      if (g_data.has("unts")) {
        scoutUnit->setData(g_data);
        add(scoutUnit);
      }
      labelTitle->txt = turnedBack() ? std::string() : Text::upper(T("ModalMessagesViewReports.ReinforceArrived"));
      break;
    case 5:
      reassignReport();
      texturePath = "transport_scene";
      setLootData(1);
      add(componentLoot);
      initGloryValue();
      // Troops that found their city changed came back, as goods sent there do.
      if (turnedBack()) {
        des->txt = T("ModalMessagesViewReports.TileStatusChanged_ReassignCanceled");
        add(componentSeprator);
        add(componentDescript);
      }
      if (g_data.has("unts")) {
        scoutUnit->setData(g_data);
        add(scoutUnit);
      }
      labelTitle->txt = turnedBack() ? std::string() : Text::upper(g_transportTitle);
      break;
    case 8:
      raidBranch();
      break;
    case 10:
    case 11:
    case 17:
    case 22:
      initPveCampaignData();
      break;
    case 16:
      initWorldBossData();
      break;
    case 18:
      // Comes first in this case, so that the battle's result is worked out before the scene and
      // the ladder figures are set.
      attackReport();
      // The picture follows whichever side the reader fought on.
      battleScene(false);
      initLadderWarData();
      break;
    case 19:
      // Each section of a rung's scout brings its own divider, with no caption between it and the scene.
      scoutLadderWarReport();
      break;
    case 20:
    case 21:
      initDragonBossData();
      break;
    case 23:
      initPersonalBossData();
      break;
    case 24:
      initRallyBossData();
      break;
    default:
      break;  // Kinds with no report of their own keep what the view showed last.
  }

  labelPic->useTile = true;
  // The branches only name the picture; it is put on the label here, once, after the switch has
  // settled it.
  labelPic->SetTileName(texturePath);
  battleFunctionBtn->SetVisible(false);
  cdTime->SetVisible(false);
  // Needs the final mysideWin, which the attack and raid branches set, so it cannot move above the
  // switch.
  renderScene(mysideWin);
  // Cream letters suit the banner; without it the result stands on the paper and is written in ink.
  resultLook.reset(*labelTitle);
  if (!picFrame->isVisible()) labelTitle->mystyle = themeStyle("reportResultInk");
  // With no result under the picture, and no banner, the scene ends with its picture.
  sceneLook.reset(*componentScene);
  if (labelTitle->txt.empty() && !picFrame->isVisible())
    componentScene->rect.height = labelPic->rect.y + labelPic->rect.height + 6;
  // A battle with no outcome to tell leaves no blank line above its divider; a long one, or a scout's hint in French,
  // takes the lines it needs.
  if (labelDescription->txt.empty()) labelDescription->SetVisible(false);
  // Takes the larger of the designed height and the height the text needs: with a design of 60, a
  // text needing 95 gets 95 and a text needing 20 stays at 60.
  labelDescription->rect.height = std::max(descriptionHeight, labelDescription->GetTxtHeight());
  // Comes last because the heights set above decide where the sections below them start.
  scrollDisplay->AutoLayout();
}

// Prepares the texts only. The title is put on the banner by initDisplayData, which leaves it
// blank if the goods turned back.
void ReportObj::transportReport() {
  g_transportTitle = T("ModalMessagesViewReports.TransportSuccessfull");
  g_transportHeader = T("ModalMessagesViewReports.TransportTo");
  renderReportTitle(g_transportHeader);
  g_transportScene = "transport_scene";
}

void ReportObj::reassignReport() {
  g_transportTitle = T("ModalMessagesViewReports.ReassignSuccessfull");
  // Troops that turned back tell where they came back from, as an army that turned back does.
  g_transportHeader = T(turnedBack() ? "ModalMessagesViewReports.ReturnFrom" : "ModalMessagesViewReports.ReassignFrom");
  renderTitleForReassign(g_transportHeader);
  g_transportScene = "transport_scene";
}

// Builds the report of an attack. The call to attackReport has to be first, as the scene, result
// and description read below are its work.
void ReportObj::attackBranch() {
  attackReport();
  // The header keeps the race under the reader's side: side 1 reads "s1Race".
  const std::string race = g_header.child("s" + g_header.child("side").toText() + "Race").toText();
  const std::string fx = std::to_string(GetAttackFX_ID());
  const bool won = Text::contains(g_attackScene, "win") || Text::contains(g_attackScene, "victory");
  // An army that turned back is shown with the winning picture, as it was not beaten.
  mysideWin = won || turnedBack();
  // The name joins outcome, race and effect: a win with race 2 and effect 3 gives ATTACK_WIN
  // followed by "_2_3".
  texturePath = std::string(mysideWin ? ATTACK_WIN : ATTACK_DEFEAT) + "_" + race + "_" + fx;
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
  if (turnedBack()) {
    add(componentSeprator);
  } else {
    setLootData(4);
    // In an alliance war the loot section is left out, and the war's own gain section follows the
    // battle rows further down.
    if (!g_data.has("awar")) add(componentLoot);
    initGloryValue();
    if (isDropItem()) add(componentDetail);
  }
  addBattleRows();
  statusText(g_marchStatus, false);
  if (g_data.has("awar")) {
    allianceWarReport();
    add(componentAlWarGain);
  }
  if (seed && seed.at("castar.castarSwitch").toBool()) initCastarValue();
}

// Differs from attackBranch in that only the scene's name decides the winner, the picture's name
// ends with the race and has no effect number, and the loot section is always added.
void ReportObj::raidBranch() {
  attackReport();
  const std::string race = g_header.child("s" + g_header.child("side").toText() + "Race").toText();
  mysideWin = Text::contains(g_attackScene, "win") || Text::contains(g_attackScene, "victory");
  texturePath = std::string(mysideWin ? ATTACK_WIN : ATTACK_DEFEAT) + "_" + race;
  setLootData(8);
  add(componentLoot);
  initGloryValue();
  if (isDropItem()) add(componentDetail);
  addBattleRows();
  labelTitle->txt = Text::upper(g_attackResult);
  labelDescription->txt = g_attackDescription;
}

// Turns a status into a paragraph, or adds nothing if the status has no text. A changed tile is
// tested first but not for scouts, whose status goes on to the mine and march error tests. Those
// two put the number into the key: a march error 7 would read the text ending in "Error_7". The
// target's coordinates fill the text's placeholders.
void ReportObj::statusText(int state, bool scout) {
  std::string key;
  namespace State = Constant::ReportState;
  if (State::tileChanged(state) && !scout)
    key = "ModalMessagesViewReports.TileStatusChanged_ArmyReturned";
  else if (State::mineChanged(state))
    key = "ModalMessagesViewReports.MineStatusChanged_" + std::to_string(state);
  else if (State::marchError(state))
    key = "ModalMessagesViewReports.Error_" + std::to_string(state);
  if (key.empty()) return;
  des->txt = Global::Format(T(key), {g_header.child("xcoord").toText(), g_header.child("ycoord").toText()});
  if (scout) add(componentSeprator);
  add(componentDescript);
}

// The body's own effect wins if it is not 0; next comes the one of the reader's knight, and with
// no knight the answer is 0.
int ReportObj::GetAttackFX_ID() const {
  if (const int fx = g_data.child("FXId").toInt(); fx != 0) return fx;
  if (const auto& self = GearReport::Instance().Self()) return self->GetAttackFX_ID();
  return 0;
}

void ReportObj::handleGear() {
  const auto& report = GearReport::Instance();
  // Asked again at the tap, although the button was shown on the same condition, because
  // GearReport is shared and may have changed since setData.
  if (!canShowKnight() || !report.Self() || !report.Enemy()) return;
  MenuMgr::Instance().PushMenu("GearReportPopMenu", Hash{{"data", g_data}, {"header", g_header}});
}

void ReportObj::handleDetail() {
  MenuMgr::Instance().PushMenu("SubEmailDetail", Hash{{"data", g_data}, {"header", g_header}}, "trans_pop");
}

// Does nothing when the button carries no position. The coordinates are held in a local Hash, so
// nothing of this view is needed after PopMenu and before the map moves.
void ReportObj::locatePos(const Value& param) {
  const Hash where = Hash::fromValue(param);
  if (!where) return;
  MenuMgr::Instance().PopMenu();
  GameMain::instance().gotoMap(where.child("x").toInt(), where.child("y").toInt());
}

}  // namespace vellgard
