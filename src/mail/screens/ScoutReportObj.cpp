/*
 * Turns one section of a scout's report into a titled block and draws it. setData drives the work:
 * initInfor takes the first key it recognises and fills either a text, a grid of pictures with
 * numbers, or the knight's widgets, and the block's height then follows from what was filled. Draw
 * repeats that choice through the same two flags, g_isPic and g_ladderWarKnight, with plain text
 * as the fallback. Both lay their content out from g_inforStartY, so setData has to run before
 * Draw.
 */
#include "mail/screens/ScoutReportObj.h"

#include "app/Phrases.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "mail/screens/ReportKnightRows.h"
#include "mount/MountManager.h"
#include "mount/views/KnightInfoMountItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/GDS_Building.h"
#include "core/Global.h"
#include "core/Text.h"
#include "gamedata/assets/TextureMgr.h"
#include "mail/GearReport.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

/// The id in a key such as "u12", "t3" or "r1": what follows the letter.
int idAfter(std::string_view key, char letter) {
  // Only the first occurrence of the letter counts, and the whole rest of the key has to be the
  // number.
  const auto at = key.find(letter);
  if (at == std::string_view::npos) return 0;
  // A key that is not of the kind is left out rather than breaking the section.
  const auto id = Text::parseInteger(key.substr(at + 1));
  // The range is checked before the narrowing cast: "u12" gives 12, while "u3000000000" gives 0
  // instead of a wrapped id.
  return id && *id > 0 && *id <= INT32_MAX ? int(*id) : 0;
}

int raceOf(std::string_view groupKey) { return idAfter(groupKey, 'r'); }

/// A count as the scouts report it, grouped as every figure of the game; a text that is no whole number, such as "?",
/// as it came.
std::string counted(const Hash& count) {
  const std::string text = count.toText();
  const auto whole = Text::parseInteger(text);
  return whole ? Global::NumFormat(*whole) : text;
}

}  // namespace

VG_DESCRIBE(ScoutReportObj) {
  VG_FIELDS(divideLine, titleLable, inforLabel, ladderWarReportKnightInfo, ladderWarMount, ladderWarArms, startX,
            picHeight, numHeight, numPicCol, g_distanceRowBwtweenPics, g_distanceTitleAndInfor, g_CastarHeight,
            g_CastarWidth, pathRes);
  // Described apart from the list above because its described name, "style", differs from the
  // member's.
  description.field("style", &Self::mystyle);
}

// The style is kept in step with the two labels because Draw hands it straight to Gui::label for
// the grid's numbers and the castar figures, which have no label of their own.
void ScoutReportObj::setColor(float r, float g, float b, float a) {
  const Color color{r, g, b, a};
  mystyle.normal.textColor = color;
  titleLable->SetTextColor(color);
  inforLabel->SetTextColor(color);
}

// Writes each stored level as its prestige in stars followed by the level within that prestige.
// Prestige 2 with level 5, then prestige 0 with level 7, reads as two stars and 5, a comma, and 7.
std::string ScoutReportObj::parseObject(const Hash& levels, int buildingType) {
  const std::string star(Text::trim(T("Common.Star")));
  std::vector<std::string> shown;
  // The levels are keyed like an array from 0, and the walk ends at the first missing index, so
  // entries after a gap are not shown.
  for (int index = 0; levels.has(Hash::arrayKey(index)); ++index) {
    const int real = levels.child(Hash::arrayKey(index)).toInt();
    const PrestigeData data = GDS_Building::instance().getPrestigeDataFromRealLv(buildingType, real);
    std::string text;
    for (int rank = 0; rank < data.prestige; ++rank) text += star;
    shown.push_back(text + std::to_string(data.level));
  }
  return Text::join(shown, ", ");
}

void ScoutReportObj::initInfor(const Hash& data) {
  // The branches below append to these arrays and to g_txt, so a second call would otherwise add
  // to the former section's content.
  unitNumArray.clear();
  unitPicArray.clear();
  g_isPic = false;
  g_txt.clear();
  const int race = data.child("s0Race").toInt();
  // Set ahead of the branches because every kind of section measures its height from it, the
  // knight's included.
  g_inforStartY = divideLine->rect.height + titleLable->rect.height + float(g_distanceTitleAndInfor);

  // The key only selects the section: showKnight takes the knight from GearReport, which must
  // therefore hold the enemy before setData is called.
  if (data.has("ladderWarKnight")) {
    g_ladderWarKnight = true;
    g_title = T("Common.Praefect");
    showKnight();
    return;
  }
  if (const Hash troops = data.child("unts")) {
    g_title = T("Common.Troops");
    for (const auto& [groupKey, group] : troops)
      for (const auto& [key, count] : group) {
        const int id = idAfter(key, 'u');
        const std::string shown = counted(count);
        // Units that are absent, counted as "0" or unknown to Barracks get no line; an uncertain
        // count such as "?" still does.
        if (shown.empty() || shown == "0" || !Barracks::instance().isIncludedUnit(id)) continue;
        g_txt +=
            withColon(Datas::getArString(raceOf(groupKey), "unitName.u" + std::to_string(id))) + " " + shown + "\n";
      }
    return;
  }
  if (const Hash walls = data.child("frt")) {
    g_title = T("Common.Fortification");
    for (const auto& [groupKey, group] : walls)
      for (const auto& [key, count] : group) {
        const int id = idAfter(key, 't');
        // Unlike the troops above, a fortification with a count of 0 keeps its line.
        if (!Walls::instance().isIncludedUnit(id)) continue;
        g_txt += withColon(Datas::getArString(raceOf(groupKey), "fortName.f" + std::to_string(id))) + " " +
                 counted(count) + "\n";
      }
    return;
  }
  if (data.has("pop") || data.has("gld") || data.has("hap")) {
    g_title = T("Common.CityOverview");
    // The pairs fix the order of the lines, whatever order the data holds its keys in.
    for (const auto& [key, label] : {std::pair{"hap", "Common.Happiness"}, std::pair{"pop", "Common.Population"},
                                     std::pair{"gld", "Common.Silver"}})
      if (data.has(key)) g_txt += withColon(T(label)) + " " + counted(data.child(key)) + "\n";
    return;
  }
  if (const Hash buildings = data.child("blds")) {
    g_title = T("Common.Building") + " " + T("Common.Levels");
    for (const auto& [key, levels] : buildings) {
      const int type = idAfter(key, 'b');
      // Building keys carry no race group, so the name is taken for the race of the report's
      // s0Race.
      g_txt += withColon(Datas::getArString(race, "buildingName.b" + std::to_string(type))) + " " +
               parseObject(levels, type) + "\n";
    }
    return;
  }
  if (const Hash resources = data.child("resources")) {
    g_title = T("Common.Resource");
    for (const auto& [key, amount] : resources.child("rsc")) {
      Tile picture;
      picture.setSpt(TextureMgr::instance().ElseIconSpt());
      picture.setName(pathRes + std::to_string(idAfter(key, 'r')));
      // Picture and number are pushed together, since Draw uses one index for both arrays.
      unitPicArray.push_back(std::move(picture));
      unitNumArray.push_back(Global::NumSimlify(amount.toLong()));
    }
    g_isPic = true;
    const Hash seed = GameMain::getSeed();
    if (seed && seed.at("castar.castarSwitch").toBool()) {
      g_castarValue = resources.child("scoutCastar").toInt();
      g_maxCastar = resources.child("scoutMaxCastar").toInt();
      g_castarPro = resources.child("isCastarPro").toBool();
      castarImag = Picture::load("Textures/UI/decoration/castar_icon_mini");
      g_isCastar = true;
      g_castarStr = Global::Format(
          T("Steal.Logic_1"),
          {g_castarValue < 0 ? std::string("?") : Global::NumFormat(g_castarValue), Global::NumFormat(g_maxCastar)});
      // Measured with the style that draws it, because Draw starts the hint where these figures
      // end.
      g_castarStrWidth = mystyle.measure(g_castarStr).x;
      castarTipsStyle.normal.textColor = g_castarPro ? Color{1, 0, 0, 1} : Color{0.2f, 0.8f, 0, 1};
      g_castarTips = T(g_castarPro ? "Steal.Logic_3" : "Steal.Logic_2");
    }
    return;
  }
  if (const Hash research = data.child("tch")) {
    g_title = T("Common.Research") + "\n";
    for (const auto& [key, level] : research)
      g_txt += withColon(T("techName.t" + std::to_string(idAfter(key, 't')))) + " " + level.toText() + "\n";
  }
}

void ScoutReportObj::setData(const Hash& data) {
  mystyle.text.wrap = true;
  // Copied before initInfor, which may recolour the hint red or green; a later copy would
  // overwrite that colour.
  castarTipsStyle = mystyle;
  initInfor(data);
  // The research title ends in a line break, which the title's single line has no room for.
  std::string_view title = g_title;
  while (title.ends_with('\n')) title.remove_suffix(1);
  titleLable->txt = std::string(title);
  float height = 0;
  if (g_isPic) {
    const int count = int(unitPicArray.size());
    // Integer division rounds the rows up: with 4 columns, 5 pictures give (5 - 1) / 4 + 1 = 2
    // rows, and 4 pictures give 1. The height of a row must match the step between rows in Draw.
    height = g_inforStartY + float(((count - 1) / numPicCol + 1) * (numHeight + picHeight + g_distanceRowBwtweenPics));
  } else if (g_ladderWarKnight) {
    height = knightHeight();
  } else {
    inforLabel->txt = g_txt;
    inforLabel->rect.y = g_inforStartY;
    // The text has to be in the label before its height is asked for.
    inforLabel->rect.height = inforLabel->GetTxtHeight();
    height = g_inforStartY + inforLabel->rect.height;
  }
  g_totalHeight = height + (g_isCastar ? float(g_CastarHeight) : 0);
  rect.height = g_totalHeight;
}

void ScoutReportObj::Draw() {
  if (!visible) return;
  // Named so that it lives until Draw returns; a temporary would end before the first child is
  // drawn.
  const WidgetGroup group(*this);
  divideLine->Draw();
  titleLable->Draw();
  if (g_isPic) {
    for (std::size_t index = 0; index < unitPicArray.size(); ++index) {
      // With 4 columns, picture 5 falls in column 1, row 1. If picHeight is 60, numHeight 20 and
      // the gap 10, it stands 70 right of startX and 90 below g_inforStartY, the extra 20 being
      // the number under each picture.
      const int column = int(index) % numPicCol, row = int(index) / numPicCol;
      const float x = float(startX + column * (picHeight + g_distanceRowBwtweenPics));
      const float y = g_inforStartY + float(row * (picHeight + g_distanceRowBwtweenPics + numHeight));
      unitPicArray[index].Draw({x, y, float(picHeight), float(picHeight)});
      Gui::label({x, y + float(picHeight), float(picHeight), float(numHeight)}, unitNumArray[index], mystyle);
    }
    if (g_isCastar) {
      // The line sits just under the grid, in the room that the section keeps for it.
      const int rows = unitPicArray.empty() ? 0 : (int(unitPicArray.size()) - 1) / numPicCol + 1;
      const float x0 = unitPicArray.empty() ? 0 : float(startX);
      const float y0 =
          unitPicArray.empty() ? 0 : g_inforStartY + float(rows * (picHeight + g_distanceRowBwtweenPics + numHeight));
      // The icon, the figures and the hint share one row, the hint a word's gap after the figures.
      constexpr float kIcon = 45, kGap = 8;
      Gui::label({x0 + 50, y0, g_castarStrWidth, kIcon}, g_castarStr, mystyle);
      drawTexture(castarImag, x0, y0, kIcon, kIcon);
      Gui::label({x0 + 50 + g_castarStrWidth + kGap, y0, float(g_CastarWidth), kIcon}, g_castarTips, castarTipsStyle);
    }
  } else if (g_ladderWarKnight) {
    if (ladderWarReportKnightInfo) ladderWarReportKnightInfo->Draw();
    if (ladderWarMount) ladderWarMount->Draw();
    for (const auto& row : ladderWarArms) {
      row->SetStarMode(false);
      row->Draw();
    }
  } else {
    inforLabel->Draw();
  }
}

// Readies the widgets and clears the gear rows; knightHeight, called later by setData, puts the
// arms into them.
void ScoutReportObj::showKnight() {
  const auto& report = GearReport::Instance();
  if (ladderWarReportKnightInfo) {
    ladderWarReportKnightInfo->Init();
    ladderWarReportKnightInfo->isWarReport = true;
    ladderWarReportKnightInfo->SetUIData(report.Enemy());
  }
  if (ladderWarMount) {
    ladderWarMount->Init();
    ladderWarMount->SetUIData(report.EnemyMount());
  }
  for (std::size_t i = 0; i < ladderWarArms.size(); ++i) {
    ladderWarArms[i]->Init();
    ladderWarArms[i]->IndexInList(int(i));
    ladderWarArms[i]->Data(nullptr);
  }
}

// Besides measuring, this fills every gear row and shows or hides the mount, so it is more than a
// query.
float ScoutReportObj::knightHeight() {
  const auto& report = GearReport::Instance();
  const Shared<Knight>& knight = report.Enemy();
  // HaveInstance comes first so that Instance is not called while there is no manager.
  const bool mounts = MountManager::HaveInstance() && MountManager::Instance().MountSysSwitchOn();
  if (ladderWarMount) ladderWarMount->SetVisible(mounts);
  std::vector<bool> filled(ladderWarArms.size(), false);
  // Each row gets the war report mode and the knight before its arm, and is marked so that the
  // pass over empty slots leaves it alone.
  const auto put = [&](std::size_t index, const Shared<Arm>& arm) {
    ladderWarArms[index]->SetWarReport(true, knight);
    ladderWarArms[index]->SetUIData(
        Value::box(KnightInfoEquipItem::UIData{arm, KnightInfoEquipItem::VisitSourceType::Mail}));
    filled[index] = true;
  };
  if (knight)
    for (const auto& arm : knight->Arms())
      if (arm && arm->Category() >= 1 && std::size_t(arm->Category()) <= ladderWarArms.size())
        put(std::size_t(arm->Category() - 1), arm);
  // Slots without an arm are given a null one explicitly, so that they too receive the report mode
  // and the knight.
  for (std::size_t i = 0; i < ladderWarArms.size(); ++i)
    if (!filled[i]) put(i, nullptr);
  // Every row is counted, so that the fifth slot is never cut off.
  float bottom = g_inforStartY;
  // A hidden mount is passed as null and adds no height.
  for (UIObject* part : {static_cast<UIObject*>(ladderWarReportKnightInfo.get()),
                         static_cast<UIObject*>(mounts ? ladderWarMount.get() : nullptr)})
    if (part) bottom = std::max(bottom, part->rect.y + part->rect.height);
  for (const auto& row : ladderWarArms) bottom = std::max(bottom, row->rect.y + row->rect.height);
  return bottom;
}

}  // namespace vellgard
