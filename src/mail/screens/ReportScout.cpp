// What a scout brought back, section by section.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "mail/GearReport.h"
#include "mail/screens/ReportObj.h"
#include "mail/screens/ScoutReportObj.h"
#include "net/http/LoomNet.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

/// A node with only the given keys of the body; with `always`, a missing one is there with an empty value.
Hash only(const Hash& body, std::initializer_list<const char*> keys, bool always = false) {
  const Hash part = Hash::make();
  for (const char* key : keys)
    if (body.has(key))
      part.set(key, body.child(key));
    else if (always)
      part.setLeaf(key, "");
  return part;
}

}  // namespace

void ReportObj::addScoutSections(bool withKnight) {
  const auto section = [this](const Ref<ScoutReportObj>& widget, const Hash& part) {
    widget->setData(part);
    add(widget);
  };
  if (withKnight && g_data.has("ladderWarKnight")) section(scoutLadderWarKnight, only(g_data, {"ladderWarKnight"}));
  if (g_data.has("unts")) section(scoutUnit, only(g_data, {"unts"}));
  if (g_data.has("frt")) section(scoutFrt, only(g_data, {"frt"}));
  if (g_data.has("pop") || g_data.has("gld") || g_data.has("hap"))
    section(scoutView, only(g_data, {"pop", "gld", "hap"}, true));
  if (g_data.has("blds")) section(scoutBuild, only(g_data, {"blds"}));
  if (g_data.has("rsc")) {
    const Hash castar = g_data.child("castarResult");
    section(scoutRes, Hash{{"resources", Hash{{"scoutCastar", castar.child("scoutCastar").toInt()},
                                              {"scoutMaxCastar", castar.child("scoutMaxCastar").toInt()},
                                              {"isCastarPro", castar.child("isCastarPro").toBool()},
                                              {"rsc", g_data.child("rsc")}}}});
  }
  if (g_data.has("tch")) section(scoutTec, only(g_data, {"tch"}));
}

std::string ReportObj::renderImproveEagleEyes(bool isInstantScout) const {
  const int level = seed ? seed.at("tech.tch6").toInt() : 0;
  if (level <= 9 && g_data.child("score").toInt() >= 1 && !isInstantScout)
    return T("ModalMessagesViewReports.HigherResearchLevelNeeded");
  return {};
}

void ReportObj::scoutReport() {
  const int side = g_header.child("side").toInt();
  g_scoutTitle = T(side == 1 ? "ModalMessagesViewReports.ScoutingAt" : "ModalMessagesViewReports.AntiScoutingAt") + " ";
  const bool success = g_data.child("success").toBool();
  g_scoutHeader =
      T(success ? (side == 1 ? "ModalMessagesViewReports.ScouterSuccess" : "ModalMessagesViewReports.ScouteeSuccess")
                : (side == 1 ? "ModalMessagesViewReports.ScouterFail" : "ModalMessagesViewReports.ScouteeFail"));
  g_scoutScene = success ? "scout_win_city" : "scout_lose_barbarian";
  renderReportTitle(g_scoutTitle);

  const int kind = g_data.child("reportType").toInt();
  if (kind == 11 || kind == 12 || Constant::ReportState::tileChanged(g_marchStatus)) {
    des->txt = T("ModalMessagesViewReports.TileStatusChanged_ScoutFailed");
    add(componentSeprator);
    add(componentDescript);
    return;
  }
  statusText(g_marchStatus, true);
  if (!g_data.has("score") || g_data.child("score").toInt() < 1) return;

  g_scoutReportTitle = T("ModalMessagesViewReports.ScoutingReport") + "\n";
  const bool instant = g_data.has("instant") && g_data.child("instant").toInt() != 0;
  add(labelScoutReport);
  g_scoutReport.clear();
  // The hint is about the reader's own scouts: the ruler who was scouted sent none.
  if (const std::string hint = side == 1 ? renderImproveEagleEyes(instant) : std::string(); !hint.empty()) {
    g_scoutReport = hint + "\n";
    add(labelDescription);
  }
  addScoutSections(false);
}

void ReportObj::ParseLadderWarKnightData(const Hash& header) {
  const Hash knight = header.at("boxContent.ladderWarKnight");
  if (!knight) return;
  // A scouted knight that cannot be read is nobody's; the rest of the scout is shown as it stands.
  try {
    GearReport::Instance().ParseEnemy(knight, 0);
  } catch (const std::exception& failure) {
    GearReport::Instance().Forget();
    LoomNet::reportErrorToServer("ReportObj", {}, "Client Exception",
                                 std::string("a scouted knight: ") + failure.what(), false);
  }
}

void ReportObj::scoutLadderWarReport() {
  ParseLadderWarKnightData(g_header);
  const int side = g_header.child("side").toInt();
  // The result stands under the scene, as in every report: for the scouted side that an enemy scout got through,
  // for the scouting side that the scout did.
  g_scoutHeader = T(side == 0 ? "ModalMessagesViewReports.ScouteeSuccess" : "ModalMessagesViewReports.ScouterSuccess");
  labelTitle->txt = Text::upper(g_scoutHeader);
  renderReportTitle(g_scoutTitle);
  if (g_data.has("score") && g_data.child("score").toInt() >= 1) {
    g_scoutReportTitle = T("ModalMessagesViewReports.ScoutingReport") + "\n";
    addScoutSections(true);
  }
  texturePath = "scout_win_city";
  if (side == 1) {
    // The gap after the lead is the one that follows it, as in a rung's battle: a blank of its own would double it.
    headerTitle->txt = T("ModalMessagesViewReports.ScoutingAt");
    titleLocationBtn->txt = T("Ladder.WarBtn");
    titleLocationBtn->OnClick = nullptr;
    titleLocationBtn->rect.width = titleLocationBtn->GetWidth();
    titleLocationBtn->rect.x = headerTitle->rect.x + headerTitle->GetWidth() + 10;
    titleLocationBtn->SetVisible(true);
  } else {
    headerTitle->txt = T("ModalMessagesViewReports.ScoutedBy");
    labelScoutName->txt = "<color=#4169E1>" + engine::Markup::escape(g_header.child("atknm").toText()) +
                          "</color><color=#FF4040>(" + T("Ladder.WarBtn") + ")</color>";
    titleLocationBtn->SetVisible(false);
    labelScoutName->rect.width = labelScoutName->GetWidth();
    labelScoutName->rect.x = headerTitle->rect.x + headerTitle->GetWidth() + 10;
    labelScoutName->SetVisible(true);
  }
  headerTitle->rect.width = headerTitle->GetWidth();
}

}  // namespace vellgard
