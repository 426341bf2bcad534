// What a battle gained or cost, under the report's scene, and the closing of a beaten city.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "events/Museum.h"
#include "items/ItemPic.h"
#include "mail/GearReport.h"
#include "mail/screens/ReportObj.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }
std::string red(const std::string& text) { return "<color=#E80000>" + text + "</color>"; }

/// A key read as an item id; one that names no number an id can hold names no item.
int itemIdOfKey(std::string_view key) {
  // The range is checked on the wide number before the cast: 3000000000 would not fit an int and
  // gives 0, as do negative numbers and text that is no number.
  const auto id = Text::parseInteger(key);
  return id && *id > 0 && *id <= INT32_MAX ? int(*id) : 0;
}

}  // namespace

// Must run before GetReportUnixTime, which adds the interval kept here. A seed that is missing or
// has no interval leaves the value as it was, zero at first.
void CountDown::GetBattleTime(const Hash& seed) {
  if (seed && seed.has("battleinterval")) battleNum = seed.child("battleinterval").toLong();
}

// Besides returning the report's time, it fixes the end of the window: a report at 1000 with an
// interval of 600 ends at 1600. An interval read later does not move that end until this is called
// again.
std::int64_t CountDown::GetReportUnixTime(const Hash& header) {
  reportTime = header.child("unixDate").toLong();
  endTime = battleNum + reportTime;
  return reportTime;
}

// Falls below zero once the window is over, which IsShowBattle counts as closed. Before the first
// call the remaining time is zero, so the window reads as closed then too.
void CountDown::Update() { timeRemaining = endTime - GameMain::unixtime(); }

void ReportObj::setLootData(int kind) {
  // Label and key are matched by index here and in both key lists below, so the three orders must
  // change together.
  const std::array labels{numGold, numFood, numWood, numStone, numSteel, numPearl, numAuralite};
  // Everything goes back to a white zero first; otherwise a red loss from the report shown before
  // would stay on a resource that this one does not mention.
  for (const auto& label : labels) {
    label->txt = "0";
    label->SetTextColor(Color{1, 1, 1, 1});
  }
  // Kind 1 holds its amounts directly in the body and shows them unsigned; the kinds below hold
  // them in a loot node, where the colour and sign depend on who won.
  if (kind == 1) {
    const std::array keys{"gold", "resource1", "resource2", "resource3", "resource4", "resource7", "resource8"};
    for (std::size_t index = 0; index < keys.size(); ++index)
      if (g_data.has(keys[index])) labels[index]->txt = Global::NumSimlify(g_data.child(keys[index]).toLong());
  } else if (kind == 4 || kind == 8 || kind == 10 || kind == 17 || kind == 22) {
    const Hash loot = g_data.child("loot");
    if (!loot) return;
    const std::array keys{"a0", "a1", "a2", "a3", "a4", "a7", "a8"};
    for (std::size_t index = 0; index < keys.size(); ++index)
      if (loot.has(keys[index])) changeColorAndFormat(labels[index], loot.child(keys[index]).toLong());
  }
}

// An amount is a loss only when the player's side did not win: it then turns red with a minus. A
// zero stays unsigned and keeps the colour it had, even after a defeat.
void ReportObj::changeColorAndFormat(const Ref<Label>& label, std::int64_t amount) {
  if (amount > 0 && !mysideWin) {
    label->SetTextColor(Color{1, 0, 0, 1});
    label->txt = "-" + Global::NumSimlify(amount);
  } else {
    label->txt = Global::NumSimlify(amount);
  }
}

bool ReportObj::isDropItem() {
  const Hash loot = g_data.child("loot");
  const int entries = loot ? loot.size() : 0;
  // The size of the loot node tells where an artifact would be: under a9 when there are ten
  // entries, under a5 when there are six. With another size, or an empty artifact node, the search
  // goes on to the chest.
  if (entries == 10 || entries == 6) {
    const Hash artifact = loot.child(entries == 10 ? "a9" : "a5");
    if (artifact && artifact.size() > 0) {
      // With a defending city the artifact's id is the value of a0; without one the id is the
      // node's first key.
      const int id = g_header.child("defCityId").toInt() != 0 ? artifact.child("a0").toInt()
                                                              : itemIdOfKey(artifact.keys().front());
      Museum* museum = ServiceLocator::GetMuseum();
      // An artifact that the museum does not know ends the search: the chest below is not looked
      // at.
      if (!museum || !museum->isItemExist(id)) return false;
      dropItemName->txt = T("Common.ArtifactsGained") + " " + Datas::getItemName(id);
      // An artifact comes with no description: the line of a chest that the view showed before must not stand under
      // it.
      dropItemDes->txt.clear();
      dropItemPic->SetId(id);
      return true;
    }
  }
  if (g_data.has("dropItems")) {
    auto& report = GearReport::Instance();
    // The chest has to be parsed first, since the id is then asked of the same shared GearReport.
    report.ParseChest(g_data);
    // An item that the strings do not name is one this game does not know: it has no card to show.
    const int id = report.ItemId();
    if (std::string name = id > 0 ? Datas::getItemName(id) : std::string(); !name.empty()) {
      dropItemName->txt = std::move(name);
      dropItemDes->txt = Datas::getItemDesc(id);
      dropItemPic->SetId(id);
      return true;
    }
  }
  return false;
}

void ReportObj::initGloryValue() {
  // Goods and troops moved, and scouts, win no glory; nor do they have an outcome to tell above a divider.
  if (g_header.has("marchtype")) {
    const int type = g_marchType;
    if (type == 1 || type == 2 || type == 3 || type == 5 || type == 19) return;
  }
  // Without the glory flag in the seed, the outcome's line and a divider take the place of the
  // glory section.
  if (!seed || !seed.child("gloryFlag").hasValue()) {
    add(labelDescription);
    add(picDivideLine2);
    return;
  }
  const Hash result = g_data.child("gloryResult");
  const int defender = g_header.child("defid").toInt();
  const std::string defenderName = engine::Markup::escape(g_header.child("defnm").toText());
  std::string line, base, bonus = "0";
  // Every figure is grouped in the player's language, as the game writes its figures everywhere.
  const auto split = [&](const char* totalKey, const char* bonusKey) {
    // The total already includes the bonus, so the two are shown apart: a total of 120 with a
    // bonus of 20 reads 100 and +20. Without a bonus key the whole total is the base.
    const std::int64_t total = result.child(totalKey).toLong();
    if (result.has(bonusKey)) {
      bonus = Global::NumFormat(result.child(bonusKey).toLong());
      base = Global::NumFormat(total - result.child(bonusKey).toLong());
    } else {
      base = Global::NumFormat(total);
    }
  };
  if (!result) {
    line = T("Glory.BattleLMT5");
    base = red("0");
  } else if (Datas::Instance().tvuid() == g_header.child("attackid").toInt()) {
    split("glory", "exGlory");
    // With a limit of 10, the tenth battle leaves 0 and still gets the counted phrase; the
    // eleventh leaves -1 and turns the figure red. A defender id below 1 picks the phrases that
    // name no ruler.
    const std::int64_t left = result.child("limit").toLong() - result.child("times").toLong();
    if (left < 0) {
      line = defender < 1 ? T("Glory.BattleLMT4") : Global::Format(T("Glory.BattleLMT2"), {defenderName});
      base = red(base);
    } else {
      line =
          defender < 1 ? countPhrase("Glory.BattleLMT3", left) : countPhrase("Glory.BattleLMT1", left, {defenderName});
    }
  } else {
    // split has to come before the colouring below, because it writes base anew. A total equal to
    // the cap already counts as reached.
    split("defenseGlory", "defenseExGlory");
    const std::int64_t got = result.child("defenseGloryTotal").toLong(), cap = result.child("defenseLimit").toLong();
    if (got < cap) {
      line = Global::Format(T("Glory.BattleLMT6"), {Global::NumFormat(got), Global::NumFormat(cap)});
    } else {
      base = red(base);
      line = Global::Format(T("Glory.BattleLMT7"), {red(Global::NumFormat(got)), Global::NumFormat(cap)});
    }
  }
  gloryTimes->txt = line;
  gloryTitle->txt = T("Glory.TabTitle");
  gloryScore->txt = bonus == "0" ? base : base + "<color=#038900>+" + bonus + T("Glory.BuffEffect") + "</color>";
  add(componentGlory);
}

void ReportObj::initCastarValue() {
  if (g_marchType != 4 || !g_data.has("castarResult")) return;
  const Hash result = g_data.child("castarResult");
  const bool attacker = Datas::Instance().tvuid() == g_header.child("attackid").toInt();
  const std::int64_t amount = result.child(attacker ? "attCastar" : "defCastar").toLong();
  const bool guarded = result.child("isCastarPro").toBool();
  std::string text = T("Steal.Logic_4");
  // A negative or guarded amount gets the red note after it and no sign added here; otherwise the
  // attacker sees a green plus and the defender a red minus.
  if (amount < 0 || guarded)
    text += " " + Global::NumFormat(amount) + " <color=\"#ff0000\">" + T("Steal.Logic_3") + "</color>";
  else
    text += std::string(attacker ? " <color=\"#01bf51\">+" : " <color=\"#ff0000\">-") + Global::NumFormat(amount) +
            "</color>";
  castarInfo->txt = text;
  // The line stands 52 lower when the gear is shown, so gearVisible must be settled before this
  // runs.
  castarInfo->rect.y = gearVisible ? 1441 : 1389;
  add(castarInfo);
}

void ReportObj::allianceWarReport() {
  const Hash war = g_data.child("awar");
  // Each honour reads as a caption and its figure, as the other rows of the report do.
  const auto line = [&](const char* key, const char* field) {
    return withColon(T(key)) + " " + Global::NumFormat(war.child(field).toLong());
  };
  allianceWarGain->txt = line("Battlereport.honorfromcitywall", "p_point_dc") + "\r\n\r\n" +
                         line("Battlereport.honorfromkillmight", "p_point_km") + "\r\n\r\n" +
                         line("Battlepop.alliancehonor", "a_point");
  allianceWarGain->SetVisible(true);
  allianceWarGainBg->SetVisible(true);
}

// The first entry of the first group that has one decides, by its a2 being zero. A report whose
// attacking side has no entries is not a perfect attack.
bool ReportObj::isPerfectAttack() const {
  for (const Hash& group : g_data.at("fght.s1").values()) {
    const auto entries = group.values();
    if (!entries.empty()) return entries.front().child("a2").toLong() == 0;
  }
  return false;
}

bool ReportObj::beatARulersCity() const {
  // Only the attacker of a ruler's city may close it: a camp, a tile of the wilds or a campaign level has no city to
  // close, and a ruler who held his own city has nobody's city to close.
  return g_marchType == 4 && g_header.child("side").toInt() == 1 && g_header.child("tiletype").toInt() == 51 &&
         g_header.child("defid").toInt() != 0;
}

void ReportObj::battleFunctionState() {
  // Only states 0 and 1 of the city bring up the button and its clock. The initial state 2 leaves
  // both widgets untouched, so nothing appears until another state is set.
  if (!isPerfectAttack() || (cityStatus != 0 && cityStatus != 1)) return;
  const bool open = countDown.IsShowBattle();
  const std::string remaining = Global::timeFormatStr(countDown.TimeRemaining());
  battleFunctionBtn->SetVisible(true);
  cdTime->SetVisible(true);
  const auto countdown = [&](const char* colour, const std::string& time) {
    cdTime->txt = std::string(colour) + T("BattleFunc.CDTime") + time + "</color>";
  };
  // The button can be pressed only while the city's state is 0, time is left and the player has
  // not confirmed yet. In every other case it is grey, with the clock still running in white, or
  // standing at finalTime once the window is over.
  if (cityStatus == 0 && open && !pressBattleBtn) {
    battleFunctionBtn->SetDisabled(false);
    battleFunctionBtn->changeToRed();
    countdown("<color=#FF0000>", remaining);
    return;
  }
  battleFunctionBtn->changeToNoEdgeGreyOnly();
  battleFunctionBtn->SetDisabled(true);
  if (open)
    countdown("<color=#FFFFFF>", remaining);
  else
    countdown("<color=#ffffff>", finalTime);
}

// Whole minutes, rounded up so that a started minute counts: 120 seconds give 2, 121 give 3 and 0
// gives 0.
std::string ReportObj::timeFormat(std::int64_t seconds) {
  return std::to_string(seconds / 60 + (seconds % 60 != 0 ? 1 : 0));
}

void ReportObj::IsBattle() {
  const std::string content =
      Text::replaceAll(T("BattleFunc.ConfirmMessage"), "{0}", timeFormat(seed.child("interval").toLong()));
  auto& menus = MenuMgr::Instance();
  // The layout is set on the dialog before it is pushed with its text; when there is no dialog to
  // get, this step is skipped and the push still happens.
  if (const auto dialog = menus.getConfirmDialog()) {
    dialog->setShortLayout();
    dialog->setDefaultButtonText();
  }
  menus.PushConfirmDialog(content, "", guard([this] {
                            // Set before the request goes out, so that battleFunctionState greys
                            // the button the next time it runs without waiting for the answer.
                            pressBattleBtn = true;
                            // The answer's handler captures nothing of the view, so it does not
                            // depend on the report still being open when the reply comes.
                            LoomNet::reqSendReportID(reportID, [](const Hash& answer) {
                              if (!answer.child("ok").toBool())
                                ErrorMgr::instance().PushError(
                                    "", LoomNet::localError(answer.child("error_code").toText()));
                            });
                          }),
                          nullptr, true);
}

}  // namespace vellgard
