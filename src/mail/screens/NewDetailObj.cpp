/*
 * Turns a battle report, given as a header node and a data node, into a scrolling column of titles
 * and troop rows. setData stores both nodes, empties the column and resets the row counters, then
 * hands over to renderDetail, or to RallyBossRenderDetail when the marchtype is 24. Both take
 * their rows from unitRow, which reads the fight figures and raises a counter that belongs to the
 * caller. The column is laid out once its last piece has been added, so a new piece has to go in
 * before that call. An alliance boss that still stands can also bring a button that asks the
 * alliance for help through the chat.
 */
#include "mail/screens/NewDetailObj.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"
#include "knights/General.h"
#include "mail/screens/ReportRows.h"
#include "pve/PVEManager.h"
#include "troops/Walls.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

// Drops each letter r from the key and reads the rest as a number, so "r3" gives 3; a key without
// a readable number gives 0.
int raceOfKey(const std::string& key) {
  std::string digits;
  std::ranges::copy_if(key, std::back_inserter(digits), [](char c) { return c != 'r'; });
  return int(Text::parseInteger(digits).value_or(0));
}

}  // namespace

VG_DESCRIBE(NewDetailObj) {
  VG_FIELDS(labelAttackerHeader, labelAttackerTitle, labelDefenderHeader, labelDefenderTitle, attackerUnderLine,
            defenderUnderLine, attackerCrit, defenderCrit, quillanSkillIcon, allianceWarAttackerSummary,
            allianceWarDefenderSummary, scrollView, btnHelp, componentAtkHeader, componentDefHeader);
  VG_FIELDS(componentAttacker, componentDefender, clone_troopDetail, clone_troopAttackerHeader);
}

// Widgets missing from the template are passed over here, but setData uses them without a test, so
// they must be in place before it runs.
void NewDetailObj::Init() {
  Super::Init();
  for (const auto& label : {labelAttackerHeader, labelAttackerTitle, labelDefenderHeader, labelDefenderTitle})
    if (label) label->Init();
  if (scrollView) scrollView->Init();
  if (btnHelp) {
    btnHelp->Init();
    btnHelp->txt = T("Common.InviteAlliance");
    btnHelp->changeToBlue();
    btnHelp->SetDisabled(false);
    btnHelp->OnClick = guard([this] { ReqAllianceHelp(); });
  }
}

// False as well when the header is empty or carries no marchtype.
bool NewDetailObj::CheckIsWorldBoss() const {
  return g_header && g_header.has("marchtype") && g_header.child("marchtype").toInt() == 16;
}

// An empty param leaves both nodes empty. The list and the counters are cleared before the kind of
// report is chosen, because both ways of rendering add to the same scrollView and number their
// rows with attackerCount.
void NewDetailObj::setData(const Hash& param) {
  g_header = param ? param.child("header") : Hash();
  g_data = param ? param.child("data") : Hash();
  if (g_header && g_header.has("reportType")) g_marchStatus = g_header.child("reportType").toInt();
  scrollView->clearUIObject();
  scrollView->MoveToTop();
  attackerCount = defenderCount = 0;
  battleFlag = false;
  // A rally boss report has a header for each team instead of the one attackers' header, so that
  // one is hidden here and shown again for other reports.
  if (g_header.child("marchtype").toInt() == 24) {
    componentAtkHeader->SetVisible(false);
    return RallyBossRenderDetail();
  }
  componentAtkHeader->SetVisible(true);
  renderDetail();
  // Has to follow renderDetail, which writes its own text into the same label.
  if (CheckIsWorldBoss()) labelDefenderTitle->txt = T("WorldBoss.BattleReportTitle");
}

// Clones the row template and fills it for one unit of one side. The source is whatever node holds
// fght: the whole report for renderDetail, a single team for the rally boss. The caller puts the
// returned row into a list.
ReportTroopItem& NewDetailObj::unitRow(const Hash& source, const char* side, int race, const std::string& unit,
                                       int& count) {
  ReportTroopItem& row = engine::clone(*clone_troopDetail);
  row.Init();
  // The unit key loses its first character: "u12" gives the id "12", which is looked up as
  // "fortName.f12" if Walls counts 12 among its units and as "unitName.u12" otherwise. The race
  // picks the wording.
  const std::string id = unit.size() > 1 ? unit.substr(1) : std::string();
  const int troop = int(Text::parseInteger(id).value_or(0));
  row.troopName->txt =
      Datas::getArString(race, (Walls::instance().isIncludedUnit(troop) ? "fortName.f" : "unitName.u") + id);
  const Hash entry = source.at("fght").child(side);
  Hash figures;
  // The race arrives as a number, so the groups are searched for the key that reads as the same
  // number and also holds the unit.
  for (const auto& [key, group] : entry)
    if (raceOfKey(std::string(key)) == race && group.has(unit)) figures = group.child(unit);
  row.foughtNum->txt = Global::NumFormat(figures.child("a0").toLong());
  row.survivedNum->txt = Global::NumFormat(figures.child("a1").toLong());
  row.lostNume->txt = Global::NumFormat(figures.child("a2").toLong());
  row.revivedNum->txt = Global::NumFormat(figures.child("a3").toLong());
  // The wounded are kept apart from the other figures and are keyed by unit alone, with no race
  // level; a unit not listed there shows 0.
  const Hash wounded = source.at("fght.injured").child(side);
  row.spiritNum->txt = wounded.has("u" + id) ? Global::NumFormat(wounded.child("u" + id).toLong()) : "0";
  // The count is raised first, so rows are numbered from 1: the first has no dividing line above
  // its neighbours' pattern, and rows 2, 4, 6 and so on get the background.
  ++count;
  if (count == 1) row.line->SetVisible(false);
  if (count % 2 == 0) row.bg->SetVisible(true);
  return row;
}

void NewDetailObj::renderDetail() {
  const int type = g_header.child("marchtype").toInt();
  const bool worldBoss = CheckIsWorldBoss();
  const Hash fight = g_data.child("fght");
  labelAttackerHeader->txt = Text::upper(T("Common.Attackers"));
  // A map's alliance boss has a level of its own beyond the map's ordinary levels.
  const std::int64_t lid = g_data.child("lid").toLong();
  // The map number is the level id without its last three digits, so 5012 belongs to map 5. The
  // level counts as the alliance boss only if it equals the boss level of that map and is not a
  // time period level.
  const bool allianceBoss = g_data.has("lid") && !PVEManager::instance().isTimePeriodLevel(lid) &&
                            lid == PVEManager::AllianceBossLevelOf(int(lid / 1000));
  // The name is player text and goes into a label that reads markup, so it is escaped first.
  const std::string name = engine::Markup::escape(g_header.child("atknm").toText());
  std::string title;
  if (!name.empty()) {
    title = "(" + name + ")";
    // With a name and coordinates the title reads "(Name) - (12,34)". Alliance boss reports and
    // those with an awar node leave the coordinates out.
    if (!allianceBoss && g_header.child("atkxcoord").hasValue() && !g_data.has("awar"))
      title += " - (" + g_header.child("atkxcoord").toText() + "," + g_header.child("atkycoord").toText() + ")";
  } else {
    title = "(" + T("Common.Enemy") + ")";
  }
  const int winner = g_data.child("winner").toInt();
  // A raid is told from the raided city, as its report tells it: a winner other than 0 is the city that held.
  const bool raid = type == 8;
  const bool attackersWon = raid ? winner == 0 : winner == 1 || winner == 2;
  // The line break ends the title whether or not the winner mark is added. World boss reports and
  // report types above 99 never mark the attackers as winners.
  title += !worldBoss && attackersWon && g_marchStatus <= 99 ? " - " + T("Common.Winner") + "\n" : "\n";
  labelAttackerTitle->txt = title;

  componentAttacker->clearUIObject();
  for (const auto& [raceKey, group] : fight.child("s1"))
    for (const auto& [unit, figures] : group)
      componentAttacker->addUIObject(
          Ref<UIObject>(&unitRow(g_data, "s1", raceOfKey(std::string(raceKey)), std::string(unit), attackerCount)));
  // The sides stack in one scrolling column: the attackers' block is as tall as its rows, so that the defenders
  // follow at once however few kinds of troop attacked.
  componentAttacker->AutoLayout();

  if (g_data.has("awar")) {
    // A wall that went from 5000 to 3200 reports 1800 lost; when both figures are 0 a separate
    // phrase replaces the count.
    const std::int64_t before = g_data.at("awar.wall_hp.a0").toLong(), after = g_data.at("awar.wall_hp.a1").toLong();
    allianceWarAttackerSummary->txt = T("Battlerecord.destroy");
    allianceWarDefenderSummary->txt = before == 0 && after == 0 ? T("Battlerecord.citywallzero")
                                                                : countPhrase("Battlepop.citywalllost", before - after);
    allianceWarAttackerSummary->SetVisible(true);
    allianceWarDefenderSummary->SetVisible(true);
  } else {
    allianceWarAttackerSummary->SetVisible(false);
    allianceWarDefenderSummary->SetVisible(false);
  }
  for (const auto& part : {Ref<UIObject>(componentAtkHeader), Ref<UIObject>(allianceWarAttackerSummary),
                           Ref<UIObject>(attackerUnderLine), Ref<UIObject>(componentAttacker)})
    scrollView->addUIObject(part);

  labelDefenderHeader->txt = Text::upper(T("Common.Defenders"));
  // Winner 2 counts as won for the attackers in the title above and still leaves the boss standing
  // here, so the two tests overlap on purpose of the value and cannot be merged.
  const bool bossStands = g_data.has("winner") && (winner == 0 || winner == 2);
  if (allianceBoss) {
    labelDefenderTitle->txt = bossStands ? T("AllianceBoss.AttackAgain") + "\n" : "\n";
    battleFlag = g_header.child("battle").toInt() == 1;
  } else {
    // The mirror of the attackers' test: in a raid any winner but 0 marks the defender, elsewhere
    // only 0 does. The has test keeps the mark off a report that names no winner.
    labelDefenderTitle->txt =
        engine::Markup::escape(g_header.child("defnm").toText()) +
        (g_data.has("winner") && (raid ? winner != 0 : winner == 0) && !worldBoss ? " - " + T("Common.Winner") + "\n"
                                                                                  : std::string("\n"));
  }
  componentDefender->clearUIObject();
  // March types 20 and 23 show no defenders' header and no defender rows; the list was emptied
  // above, so none remain from an earlier report.
  const bool defended = type != 20 && type != 23;
  if (defended) {
    // One row of question marks stands for the whole defence here. It bypasses unitRow, so it
    // hides its dividing line itself.
    if (g_header.has("reportType") && type > 100) {
      ReportTroopItem& row = engine::clone(*clone_troopDetail);
      row.Init();
      for (const auto& label :
           {row.troopName, row.foughtNum, row.survivedNum, row.lostNume, row.revivedNum, row.spiritNum})
        label->txt = "???";
      row.line->SetVisible(false);
      componentDefender->addUIObject(Ref<UIObject>(&row));
    } else {
      for (const auto& [raceKey, group] : fight.child("s0"))
        for (const auto& [unit, figures] : group) {
          ReportTroopItem& row =
              unitRow(g_data, "s0", raceOfKey(std::string(raceKey)), std::string(unit), defenderCount);
          // unitRow has already filled in the real figures; they are covered again, except for
          // lostNume, which stays readable.
          if (worldBoss) {
            row.troopName->txt = "??????";
            for (const auto& label : {row.foughtNum, row.survivedNum, row.revivedNum, row.spiritNum})
              label->txt = "????????";
          }
          componentDefender->addUIObject(Ref<UIObject>(&row));
        }
    }
    componentDefender->AutoLayout();
    scrollView->addUIObject(componentDefHeader);
    scrollView->addUIObject(defenderUnderLine);
  }
  scrollView->addUIObject(allianceWarDefenderSummary);
  scrollView->addUIObject(componentDefender);
  // battleFlag is set only in the alliance boss branch above, from the header's battle value, and
  // setData clears it for each report.
  const bool help = allianceBoss && bossStands && battleFlag;
  if (help) scrollView->addUIObject(btnHelp);
  scrollView->AutoLayout();
  if (help) {
    // The call stands a little apart from the troops; the report runs on far enough to show it whole.
    constexpr float kHelpGap = 15;
    btnHelp->rect.y += kHelpGap;
    scrollView->Lengthen(kHelpGap);
  }

  // Hidden first, so that the icon of an earlier report does not stay when the tests below fail.
  quillanSkillIcon->SetVisible(false);
  if (ServiceLocator::GetGeneral() && g_data.child("isQuillanSkillEffect").toInt() == 1) {
    const std::string knight = General::instance().getKnightName(g_data.child("s1Kid").toInt());
    // The knight's name is read as a number, and a name in words gives 0 and no icon. The numbers
    // that pass are 21, 1021, 2021, 3021, 4021 and 5021.
    const int named = int(Text::parseInteger(knight).value_or(0));
    if (named % 1000 == 21 && named <= 5021) {
      quillanSkillIcon->image = Picture::load("Textures/UI/icon/Quillan_Flower_icon");
      quillanSkillIcon->SetVisible(true);
    }
  }
  attackerCrit->image = Picture::load("Textures/UI/icon/crit_grey");
  defenderCrit->image = Picture::load("Textures/UI/icon/crit_grey");
  // The second part belongs to the attacker and the third to the defender: "4_1.5_1" lights the
  // attacker's icon and leaves the defender's grey. With fewer than three parts both stay grey.
  const auto rounds = Text::split(g_data.child("rnds").toText(), '_');
  if (rounds.size() >= 3) {
    if (Text::parseReal(rounds[1]).value_or(0) > 1) attackerCrit->image = Picture::load("Textures/UI/icon/Crit_icon");
    if (Text::parseReal(rounds[2]).value_or(0) > 1) defenderCrit->image = Picture::load("Textures/UI/icon/Crit_icon");
  }
}

void NewDetailObj::RallyBossRenderDetail() {
  std::vector<Hash> teams = g_data.child("teamList").values();
  // Teams are shown by rising joinNumber, and the stable sort keeps the given order for equal
  // numbers.
  std::ranges::stable_sort(teams, {}, [](const Hash& team) { return team.child("joinNumber").toInt(); });
  for (const Hash& team : teams) {
    ReportTroopItemHeader& head = engine::clone(*clone_troopAttackerHeader);
    head.Init();
    head.SetRowData(team);
    scrollView->addUIObject(Ref<UIObject>(&head));
    // attackerCount runs on from team to team, so the alternating backgrounds continue across the
    // headers and only the very first row of the report loses its line.
    for (const auto& [raceKey, group] : team.at("fght.s1"))
      for (const auto& [unit, figures] : group)
        scrollView->addUIObject(
            Ref<UIObject>(&unitRow(team, "s1", raceOfKey(std::string(raceKey)), std::string(unit), attackerCount)));
  }
  scrollView->AutoLayout();
}

void NewDetailObj::ReqAllianceHelp() {
  // The call names the level, and the boss of its map with his level when the campaign knows him.
  const std::string lid = g_data.child("lid").toText();
  // The message is the bare level id, such as "5012", unless the boss of map 5 is known with both
  // level and name; then it grows to "5012:7:Name".
  std::string message = lid;
  const std::int64_t level = g_data.child("lid").toLong();
  if (const Hash boss = PVEManager::instance().getCurAllianceBoss(int(level / 1000));
      boss && boss.has("level") && boss.has("name"))
    message = lid + ":" + boss.child("level").toText() + ":" + boss.child("name").toText();
  if (SocketConnect::isActive())
    SocketConnect::getInstance().sendChatWithAddition("alliance", message, "alliance_boss");
  else
    ChatData::getInstance().sendChatWithAddition("alliance", message, "alliance_boss");
  // In this class only Init turns the button blue and enables it again, so a second press sends
  // nothing.
  btnHelp->changeToGrey();
  btnHelp->SetDisabled(true);
}

// Empties the two sides' row lists only; the pieces already in scrollView stay there until the
// next setData.
void NewDetailObj::clearComponent() {
  componentAttacker->clearUIObject();
  componentDefender->clearUIObject();
}

void NewDetailObj::Update() { scrollView->Update(); }

void NewDetailObj::Draw() {
  const WidgetGroup group(*this);
  scrollView->Draw();
}

}  // namespace vellgard
