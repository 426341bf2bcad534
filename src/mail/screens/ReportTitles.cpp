// The parts of the report view that every battle shares: its title line, result, troop totals and scene.
#include <algorithm>

#include "Map/data/MapView.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "mail/Message.h"
#include "mail/screens/ReportObj.h"
#include "mail/screens/ReportRows.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

/// Where a fallen castle's words begin on the banner, clear of the flag.
constexpr float kFallenCastleInset = 295;

std::string T(std::string_view key) { return Datas::getArString(key); }

std::string cityNameOf(const Hash& seed, int cityId) {
  for (const Hash& entry : seed ? seed.at("cities").items() : std::vector<Hash>{})
    if (entry[0].toInt() == cityId) return entry[1].toText();
  return T("ModalMessagesViewReports.NoCityName");
}

std::string at(int x, int y) { return " (" + std::to_string(x) + "," + std::to_string(y) + ")"; }

/// Fought and survived over one side's troop tables; with `onlyFought`, entries that did not fight are left out.
std::pair<std::int64_t, std::int64_t> totals(const Hash& side, bool onlyFought) {
  std::int64_t fought = 0, survived = 0;
  for (const Hash& group : side.values())
    for (const Hash& entry : group.values()) {
      if (onlyFought && entry.child("a0").toLong() == 0) continue;
      fought += entry.child("a0").toLong();
      survived += entry.child("a1").toLong();
    }
  return {fought, survived};
}

}  // namespace

void ReportObj::place(const Ref<Label>& label, float x, bool measure) {
  label->rect.x = x;
  if (measure) label->rect.width = label->GetWidth();
}

void ReportObj::fitHeaderTitle(float tail) {
  // The lead gives way, cut with an ellipsis, so that the place and the note after it end within the row.
  const float room = std::max(0.f, componentHeader->rect.width - 2 * headerTitle->rect.x - tail);
  // A cut lead ends at its ellipsis, and the place follows it there rather than at the end of the room.
  headerTitle->rect.width = headerTitle->GetWidthWithin(room, headerTitle->rect.height);
}

void ReportObj::showLocation(const Ref<Button>& button, const std::string& text, int x, int y) {
  button->SetVisible(true);
  button->txt = text;
  button->rect.width = button->GetWidth();
  button->clickParam = Hash{{"x", x}, {"y", y}}.toValue();
  button->OnClick = guard([this](const Value& param) { locatePos(param); });
}

std::string ReportObj::renderReportTitle(const std::string& lead) {
  std::vector<std::string> pieces;
  // The location's own text starts with a blank, and the pieces are joined with one: a lead's blank would make two.
  if (!lead.empty()) pieces.emplace_back(Text::trim(lead));
  const int tileType = g_header.child("tiletype").toInt();
  const std::string level = T("Common.Lv") + g_header.child("tilelv").toText();
  if (g_header.has("tiletype") && tileType != 51) {
    if (g_marchType == 13 || g_marchType == 14) {
      if (const Hash name = g_data.at("awar.side0_acname")) pieces.push_back(engine::Markup::escape(name.toText()));
    } else if (tileType == 60) {
      // Named as in the list and on the map where the body tells the cavern's kind.
      std::string name = g_data.has("tileCate") ? Message::cavernName(g_data) : MapView::TileKindName(60);
      if (!name.empty()) pieces.push_back(std::move(name));
    } else if (tileType != 53) {
      pieces.push_back(MapView::TileKindName(tileType) + " " + level);
    }
  } else if (g_header.has("defid") && g_header.child("defid").toInt() == 0) {
    pieces.push_back(T("Common.BarbarianCamp"));
    pieces.push_back(level);
  }
  labelScoutName->SetVisible(false);
  titleLocationBtn1->SetVisible(false);
  const int x = g_header.child("xcoord").toInt(), y = g_header.child("ycoord").toInt();
  showLocation(titleLocationBtn, at(x, y), x, y);

  titleConquer->SetVisible(false);
  std::string note;
  if (g_header.has("marchtype") && g_marchType != 1) {
    if (g_marchType == 13)
      note = "Battlerecord.Alliancesiege";
    else if (g_marchType == 14)
      note = "Battlerecord.siege";
    else if (g_data.child("conquered").toInt() == 1)
      note = "Common.Conquered";
  }
  if (!note.empty()) {
    titleConquer->SetVisible(true);
    titleConquer->txt = " - " + T(note);
    titleConquer->rect.width = titleConquer->GetWidth();
  }
  headerTitle->txt = Text::join(pieces, " ");
  fitHeaderTitle(titleLocationBtn->rect.width + (titleConquer->visible ? titleConquer->rect.width : 0));
  titleLocationBtn->rect.x = headerTitle->rect.x + headerTitle->rect.width;
  titleConquer->rect.x = titleLocationBtn->rect.x + titleLocationBtn->rect.width;
  headerDate->txt = g_header.child("date").toText();
  headerNo->txt = captioned("ModalMessagesViewReports.ReportNo", g_header.child("rid").toText());
  return {};
}

void ReportObj::renderTitleForReassign(const std::string& lead) {
  titleConquer->SetVisible(true);
  // The city the troops were sent to, or the one they left.
  const auto cityOf = [&](bool sentTo) {
    return cityNameOf(seed, g_header.child(sentTo ? "defCityId" : "atkCityId").toInt());
  };
  const auto showCity = [&](const Ref<Button>& button, bool sentTo, std::string_view gap) {
    const std::string side = sentTo ? "" : "atk";
    showLocation(button, std::string(gap) + engine::Markup::escape(cityOf(sentTo)),
                 g_header.child(side + "xcoord").toInt(), g_header.child(side + "ycoord").toInt());
  };
  // Troops that turned back went from the city they were sent to, back to the one they left.
  const bool back = turnedBack();
  // A lead that French elides before the first city runs straight into its name.
  headerTitle->txt = leadBefore(lead, cityOf(back));
  showCity(titleLocationBtn, back, headerTitle->txt.ends_with('\'') ? "" : " ");
  titleConquer->txt = " " + Text::lowerFirst(T("Common.To"));
  titleConquer->rect.width = titleConquer->GetWidth();
  showCity(titleLocationBtn1, !back, " ");
  fitHeaderTitle(titleLocationBtn->rect.width + titleConquer->rect.width + titleLocationBtn1->rect.width);
  titleLocationBtn->rect.x = headerTitle->rect.x + headerTitle->rect.width;
  place(titleConquer, titleLocationBtn->rect.x + titleLocationBtn->rect.width);
  titleLocationBtn1->rect.x = titleConquer->rect.x + titleConquer->rect.width;
  labelScoutName->SetVisible(false);
  headerDate->txt = g_header.child("date").toText();
  headerNo->txt = captioned("ModalMessagesViewReports.ReportNo", g_header.child("rid").toText());
}

void ReportObj::attackReport(const std::string& title) {
  g_attackResult = renderAttackResult();
  std::string lead = title;
  if (lead.empty())
    lead = T(turnedBack() ? "ModalMessagesViewReports.ReturnFrom" : "ModalMessagesViewReports.BattleAt");
  renderReportTitle(lead);
  g_attackDescription = renderNoBreachResult();
  g_attackScene = getAttackReportType();
  renderBattleReport();
}

void ReportObj::rallyAttackHeaderTitle() {
  renderReportTitle(T(turnedBack() ? "ModalMessagesViewReports.ReturnFrom" : "ModalMessagesViewReports.BattleAt"));
}

void ReportObj::rallyAttackReport() {
  g_attackResult = renderAttackResult();
  rallyRenderBattleReport();
}

std::string ReportObj::getAttackReportType() const {
  const int winner = g_data.child("winner").toInt(), side = g_header.child("side").toInt();
  const int tile = g_header.child("tiletype").toInt(), defender = g_header.child("defid").toInt();
  const bool sideOneWon = winner == 1 || winner == 2;
  if (g_marchType == 8)
    return std::string(winner != 0 ? "barbarianraid_win" : "barbarianraid_lose") + std::to_string(raidVariant);
  if (tile != 51) {
    if ((side == 1 && sideOneWon) || (side == 0 && winner == 0)) return "wilderness_win";
    if ((side == 1 && winner == 0) || (side == 0 && winner == 1)) return "wilderness_lose";
    return {};
  }
  if (defender != 0) {
    if (g_marchType == 16) return winner != 0 ? "attack_win0" : "attack_defeat0";
    if (side == 1 && sideOneWon) return "attack_win";
    if (side == 0 && winner == 0) return "defend_victory";
    if (side == 0 && sideOneWon) return "defend_defeat";
    if (side == 1 && winner == 0) return "attack_defeat";
    return {};
  }
  if (side == 1 && sideOneWon) return "barbarian_win";
  if (side == 1 && winner == 0) return "barbarian_lose";
  return {};
}

Hash ReportObj::battleTables() const {
  if (g_marchType == 24 && g_data.has("teamList")) {
    for (const auto& [key, team] : getRallyTeamListSort())
      if (team && team.size() > 0) return team.child("fght");
    return {};
  }
  return g_data.child("fght");
}

bool ReportObj::hasRaceGroups() const {
  const Hash tables = battleTables();
  return tables && (tables.child("s0").size() > 0 || tables.child("s1").size() > 0);
}

std::string ReportObj::renderAttackResult() {
  if (!hasRaceGroups()) return {};
  const std::string type = getAttackReportType();
  if (type == "wilderness_win" || type == "barbarian_win") return T("ModalMessagesViewReportsAtkRslt.WildBarbarianWin");
  if (type == "wilderness_lose" || type == "barbarian_lose")
    return T("ModalMessagesViewReportsAtkRslt.WildBarbarianLose");
  if (type == "attack_win") return T("ModalMessagesViewReportsAtkRslt.EnemyWin");
  if (type == "defend_victory") return T("ModalMessagesViewReportsAtkRslt.ByEnemyWin");
  if (type == "defend_defeat") return T("ModalMessagesViewReportsAtkRslt.ByEnemyLose");
  if (type == "attack_defeat") return T("ModalMessagesViewReportsAtkRslt.EnemyLose");
  if (type.starts_with("barbarianraid_win")) return T("ModalMessagesViewReports.BarbariansWin");
  if (type.starts_with("barbarianraid_lose")) return T("ModalMessagesViewReports.BarbariansLose");
  return {};
}

std::string ReportObj::renderNoBreachResult() const {
  if (!hasRaceGroups()) return {};
  const int winner = g_data.child("winner").toInt(), tile = g_header.child("tiletype").toInt();
  std::string text;
  if (winner == 1 && g_data.has("wall"))
    text += T(tile == 51 ? "ModalMessagesViewReports.WallBreach" : "ModalMessagesViewReports.SecuredWilderness") + " ";
  if (winner == 2) {
    if (tile == 51) {
      text += T("ModalMessagesViewReports.NoWallBreach") + " ";
    } else {
      text += T("ModalMessagesViewReports.NoSecuredWilderness") + " ";
      if (g_data.has("wall"))
        text += g_data.child("wall").toText() + T("ModalMessagesViewReports.WildernessPercSecured");
    }
  }
  // Each sentence already ends in its blank: the note that follows one needs no second.
  if (winner == 1 && g_header.child("side").toInt() == 0 && tile == 51 && g_data.has("wall") &&
      g_data.child("wall").toInt() == 100)
    text += (text.empty() || text.ends_with(' ') ? "" : " ") + T("ModalMessagesViewReports.PendingCancelled");
  return text;
}

void ReportObj::renderBattleReport() {
  auto& textures = TextureMgr::instance();
  const bool siege = g_marchType == 13 || g_marchType == 14;
  const bool boss = g_marchType == 20 || g_marchType == 23 || g_marchType == 24;
  if (!siege) {
    attackerRace->useTile = false;
    attackerRace->image = textures.LoadLocalRaceTexture("icon_Race40", g_header.child("s1Race").toInt());
    if (!boss) defenderRace->image = textures.LoadLocalRaceTexture("icon_Race40", g_header.child("s0Race").toInt());
  } else {
    attackerRace->useTile = true;
    // The engines of the war's chances: the alliance's for its siege, the ruler's own for his attack on a castle.
    attackerRace->SetTileName(g_marchType == 13 ? "aVehicle" : "pVehicle");
    defenderRace->image = Picture::load("Textures/UI/icon/al_castle");
  }
  const Hash fight = g_data.child("fght");
  const Hash attackers = fight.child("s1");
  if (!attackers || attackers.size() == 0) return;

  reportAttacker->txt = T("Common.Attackers");
  attackerLocationBtn->SetVisible(false);
  const std::string name = engine::Markup::escape(g_header.child("atknm").toText());
  std::string description;
  if (!name.empty()) {
    description = "(" + name + ")";
    if (g_header.child("atkxcoord").hasValue() && g_marchType != 13) {
      description += " -";
      const int x = g_header.child("atkxcoord").toInt(), y = g_header.child("atkycoord").toInt();
      showLocation(attackerLocationBtn, at(x, y), x, y);
    }
  } else {
    description = "(" + T("Common.Enemy") + ")";
  }
  reportAttackerDes->txt = description;
  // A raid's result is told from the raided city, as its scene and its losses read it: there the defenders won.
  const bool raid = g_marchType == 8;
  const int winner = g_data.child("winner").toInt();
  const bool attackersWon = raid ? winner == 0 : winner == 1 || winner == 2;
  reportWin->txt = attackersWon ? " - " + T("Common.Winner") : "";
  // The line ends where the defenders' does, before the arrow; a long name gives way there, cut with an ellipsis.
  const float tail = (attackerLocationBtn->visible ? attackerLocationBtn->rect.width : 0) + reportWin->GetWidth();
  const float room = reportDefenderDes->rect.xMax() - reportAttackerDes->rect.x - tail;
  reportAttackerDes->rect.width = std::max(0.f, std::min(reportAttackerDes->GetWidth(), room));
  attackerLocationBtn->rect.x = reportAttackerDes->rect.x + reportAttackerDes->rect.width;
  reportWin->rect.x = attackerLocationBtn->visible ? attackerLocationBtn->rect.x + attackerLocationBtn->rect.width
                                                   : attackerLocationBtn->rect.x;
  reportWin->rect.width = reportWin->GetWidth();

  const auto [fought, survived] = totals(attackers, true);
  reprotAttackerFought->txt = captioned("Common.Fought", Global::NumSimlify(fought));
  reprotAttackerSurvive->txt = " / " + Global::NumSimlify(survived);
  placeSurvivors(*reprotAttackerFought, *reprotAttackerSurvive);
  if (boss) return;

  reportDefender->txt = T("Common.Defenders");
  reportDefenderDes->txt =
      engine::Markup::escape(g_header.child("defnm").toText()) +
      (g_data.has("winner") && (raid ? winner != 0 : winner == 0) ? " - " + T("Common.Winner") : std::string());
  const auto [held, stood] = totals(fight.child("s0"), false);
  if (!turnedBack())
    showDefenderTotals(Global::NumSimlify(held), Global::NumSimlify(stood));
  else
    showDefenderTotals("???", "???");
}

void ReportObj::addBattleRows() {
  // A march that came home without a fight has no troops to count: its rows would stand empty, or keep the figures
  // of the report read before it.
  const Hash attackers = g_data.at("fght.s1");
  if (attackers && attackers.size() > 0) add(componentReport);
}

void ReportObj::showDefenderTotals(const std::string& fought, const std::string& survived) {
  reprotDefenderFought->txt = captioned("Common.Fought", fought);
  reprotDefenderSurvive->txt = " / " + survived;
  placeSurvivors(*reprotDefenderFought, *reprotDefenderSurvive);
}

std::vector<std::pair<std::string, Hash>> ReportObj::getRallyTeamListSort() const {
  std::vector<std::pair<std::string, Hash>> teams;
  for (const auto& [key, team] : g_data.child("teamList")) teams.emplace_back(std::string(key), team);
  std::ranges::stable_sort(teams, {}, [](const auto& team) { return team.second.child("joinNumber").toInt(); });
  return teams;
}

void ReportObj::rallyRenderBattleReport() {
  attackerRace->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", g_header.child("s1Race").toInt());
  for (const auto& widget :
       {reportAttacker, reportAttackerDes, reprotAttackerFought, reprotAttackerSurvive, reprotDefenderFought,
        reprotDefenderSurvive, reportDefenderDes, defenderRace, attackerRace, reportBGLine, reportBG, DetailFrame})
    widget->SetVisible(false);
  attackerLocationBtn->SetVisible(false);
  if (g_marchType != 24 || !g_data.has("teamList")) return;
  int rows = 0;
  float rowHeight = 0;
  for (const auto& [key, team] : getRallyTeamListSort()) {
    if (!team || team.size() == 0) continue;
    if (!ReportTroopScrollItem) break;
    ReportTroopDetailItem& row = engine::clone(*ReportTroopScrollItem);
    row.SetRowData(key, team);
    rowHeight = row.rect.height;
    row.rect.y = float(rows++) * rowHeight;
    componentReport->addUIObject(Ref<UIObject>(&row));
  }
  componentReport->rect.height = float(rows) * rowHeight;
  add(componentReport);
  btnDetailArrow->rect.height = componentReport->rect.height + 30;
  // Each team's row shows its own arrow; the one of the button over them all would stand between two rows.
  btnDetailArrow->image = {};
}

void ReportObj::renderScene(bool won) {
  if (g_data.has("minerals")) {
    for (const auto& widget : {flag, lightBG, picFrame}) widget->SetVisible(false);
    WoL->SetVisible(false);
    return;
  }
  picFrame->txt.clear();
  finalTime = "0m0s";
  const auto showDefender = [this] {
    for (const auto& widget :
         {reprotDefenderFought, reprotDefenderSurvive, reportDefenderDes, defenderRace, reportBGLine})
      widget->SetVisible(true);
  };
  const auto result = [&](bool battleFunction) {
    flag->SetVisible(true);
    WoL->SetVisible(true);
    picFrame->SetVisible(true);
    showDefender();
    WoL->Clear();
    WoL->Init(T(won ? "ModalMessagesViewReports.SceneWin" : "ModalMessagesViewReports.SceneLose"));
    flag->image = Picture::load(won ? "Textures/UI/icon/pve_victory" : "Textures/UI/icon/pve_failure");
    lightBG->SetVisible(won);
    battleFunctionBtn->SetVisible(false);
    cdTime->SetVisible(false);
    if (won && battleFunction && seed && seed.child("functionswitch").toInt() == 1 && beatARulersCity())
      battleFunctionState();
  };
  switch (g_marchType) {
    case 4:
    case 10:
    case 17:
    case 22:
      result(true);
      break;
    case 13:
    case 14: {
      flag->SetVisible(true);
      WoL->Clear();
      WoL->SetVisible(false);
      picFrame->SetVisible(true);
      // The banner tells how the castle came out of it: the attack's result would be written over it.
      labelTitle->txt.clear();
      showDefender();
      const std::int64_t before = g_data.at("awar.wall_hp.a0").toLong(), after = g_data.at("awar.wall_hp.a1").toLong();
      // A fallen castle's words stand on the banner's right, beside the flag of the victory; a battle that only
      // ended has no flag and stands in the middle.
      if (after == 0 && before > 0) {
        picFrame->txt = T("Battlereport.Citydestroyed");
        picFrame->mystyle.text.align = engine::Align::Left;
        picFrame->mystyle.padding = {kFallenCastleInset, 0, 0, 0};
        flag->image = Picture::load("Textures/UI/icon/pve_victory");
        lightBG->SetVisible(true);
      } else {
        picFrame->txt = T("Battlereport.battleend");
        picFrame->mystyle.text.align = engine::Align::Center;
        picFrame->mystyle.padding = {0, 0, 0, 0};
        flag->SetVisible(false);
        lightBG->SetVisible(false);
      }
      break;
    }
    case 18:
      result(false);
      break;
    default:
      for (const auto& widget : {flag, lightBG, picFrame}) widget->SetVisible(false);
      WoL->SetVisible(false);
  }
  if (turnedBack()) {
    for (const auto& widget : {flag, lightBG, picFrame}) widget->SetVisible(false);
    WoL->SetVisible(false);
  }
}

}  // namespace vellgard
