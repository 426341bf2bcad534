// The buff pages of a battle report's gear: what each side fought with, read from the report's header.
#include <cmath>

#include <fmt/format.h>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "mail/screens/GearReportPopMenu.h"
#include "mail/screens/ReportKnightRows.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

using gear_report::showKnights;
using gear_report::sideTitles;

namespace {

// The buff lines of a report header: each side's figures are kept in its box under "s<side><name>".

std::string percentOf(const Hash& box, int side, const char* name) {
  return KnightBuffSubObj::ToPercentString(box.child("s" + std::to_string(side) + name).value());
}

/// Fills the three lines of one side; the battle line gets its debuffs when asked.
void fillBuffLines(const std::vector<Ref<ReportBuffItem>>& rows, const Hash& box, int side, bool withDebuffs) {
  struct Line {
    const char *nameKey, *up, *upKey, *down, *downKey;
  };
  static constexpr Line kLines[] = {
      {"Common.BattleBuff", "i261", "atkUserBoost", "i271", "defUserBoost"},
      {"Common.ResearchBuff", "timg_8", "atkTechBoost", "timg_15", "defTechBoost"},
      {"Common.CityBuff", "buff_icon_attack", "atkCityBoost", "buff_icon_defend", "defCityBoost"},
  };
  const std::string upName = Datas::getArString("Common.Upname"), downName = Datas::getArString("Common.Downname");
  for (std::size_t i = 0; i < std::size(kLines) && i < rows.size(); ++i) {
    const Line& line = kLines[i];
    Hash data{{"nameKey", line.nameKey},
              {"iconType", int(i)},
              {"upimage", line.up},
              {"upname", upName},
              {"upnum", percentOf(box, side, line.upKey)},
              {"downimage", line.down},
              {"downname", downName},
              {"downnum", percentOf(box, side, line.downKey)}};
    if (i == 0 && withDebuffs) {
      data.set("debuffupimage", "buff_292");
      data.set("debuffupname", Datas::getArString("Common.AttackDebuff"));
      data.set("debuffupnum", percentOf(box, side, "deatkUserBoost"));
      data.set("debuffdownimage", "buff_312");
      data.set("debuffdownname", Datas::getArString("Common.DefenseDebuff"));
      data.set("debuffdownnum", percentOf(box, side, "dedefUserBoost"));
    }
    if (rows[i]) rows[i]->SetData(data);
  }
}

/// The header's boxed figures, or none when it lacks those that every report of buffs carries.
Hash buffBox(const Value& param) {
  const Hash table = param.as<Hash>();
  const Hash header = table ? table.child("header") : Hash();
  if (!header) return {};
  const Hash box = header.child("boxContent");
  for (const char* key : {"s0atkUserBoost", "s0atkCityBoost", "s1atkUserBoost"})
    if (!box || !box.has(key)) return {};
  return box;
}

/// The side the viewer reads as his own: the attacker's unless he defended; one who took no part reads the side of
/// his alliance when the alliance rule applies, else the attacker's.
int viewerSide(const Hash& header, bool allianceRule) {
  const int me = Datas::Instance().tvuid();
  const int defender = header.child("defid").toInt(), attacker = header.child("attackid").toInt();
  if (!allianceRule || me == defender || me == attacker) return me != defender ? 1 : 0;
  // The list keeps the defender's alliance under this name.
  return header.child("defAllianceId").toInt() == Alliance::getInstance().MyAllianceId() ? 0 : 1;
}

/// Both buff views: the two knights, then the lines of each side, the viewer's own first. The full view reads the
/// side of an onlooker's alliance as his own, and shows the debuffs.
template <class View>
void fillSides(View& view, const Value& param, bool full) {
  const Hash table = param.as<Hash>();
  const Hash header = table ? table.child("header") : Hash();
  if (!header) return;
  showKnights(*view.myInfo, *view.enemyInfo, std::nullopt);
  const int own = viewerSide(header, full);
  const Hash box = buffBox(param);
  if (!box) return;
  fillBuffLines(view.mybuffItems, box, own, full);
  fillBuffLines(view.enemybuffItems, box, 1 - own, full);
}

template <class View>
void drawSides(View& view) {
  const WidgetGroup group(view);
  drawAll(view.mySideTitle, view.enemySideTitle, view.myInfo, view.enemyInfo, view.myEdgeBg, view.enemyEdgeBg);
  for (auto* rows : {&view.mybuffItems, &view.enemybuffItems})
    for (const auto& row : *rows) row->Draw();
}

}  // namespace

void KnightBuffSubObj::setData(const Value& param) { fillSides(*this, param, true); }

void KnightBuffSubObj::Draw() { drawSides(*this); }

void KnightBuffSubObj::Init() {
  UIObject::Init();
  myInfo->Init();
  enemyInfo->Init();
  sideTitles(mySideTitle, enemySideTitle);
}

void KnightBuff::OnPush(const Value& param) { fillSides(*this, param, false); }

void KnightBuff::Draw() {
  if (visible) drawSides(*this);
}

std::string ReportPercent::ToPercentString(double value) { return withPercentApart(value * 100, 2); }

std::string ReportPercent::ToPercentString(const Value& value) { return ToPercentString(value.toDouble()); }

}  // namespace vellgard
