// One section of a scout report: a list of lines, a grid of resources, or the scouted knight's arms.
#pragma once

#include <string>
#include <vector>

#include "core/HashObject.h"
#include "ui/widgets/Tile.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class KnightInfoEquipItem;
class KnightInfoMountItem;
class Label;
class ReportKnightInfo;

class ScoutReportObj : public UIObject {
  VG_CLASS(ScoutReportObj, UIObject)

  void Draw() override;
  /// Builds the section from a node that holds only its keys, and takes its height.
  void setData(const Hash& data);
  void initInfor(const Hash& data);
  static std::string parseObject(const Hash& levels, int buildingType);
  void setColor(float r, float g, float b, float a);

  Ref<Label> divideLine, titleLable, inforLabel;
  /// The scouted knight of a ladder war's rung, his mount, and one row for each of his arms' slots.
  Ref<ReportKnightInfo> ladderWarReportKnightInfo;
  Ref<KnightInfoMountItem> ladderWarMount;
  std::vector<Ref<KnightInfoEquipItem>> ladderWarArms;
  Style mystyle = themeStyle("paragraph");
  int startX = 20, picHeight = 110, numHeight = 48, numPicCol = 5, g_distanceRowBwtweenPics = 12,
      g_distanceTitleAndInfor = 5, g_CastarHeight = 30, g_CastarWidth = 200;
  std::string pathRes = "icon_rec";

  float totalHeight() const { return g_totalHeight; }
  const std::string& text() const { return g_txt; }
  const std::string& title() const { return g_title; }
  int pictureCount() const { return int(unitPicArray.size()); }
  bool showsCastar() const { return g_isCastar; }
  const std::string& castarLine() const { return g_castarStr; }

 private:
  std::vector<std::string> unitNumArray;
  std::vector<Tile> unitPicArray;
  bool g_isPic = false, g_isCastar = false, g_ladderWarKnight = false, g_castarPro = false;
  std::string g_title, g_txt, g_castarStr, g_castarTips;
  float g_inforStartY = 0, g_totalHeight = 0, g_castarStrWidth = 0;
  void showKnight();
  float knightHeight();
  int g_castarValue = 0, g_maxCastar = 0;
  Style castarTipsStyle;
  Picture castarImag;
};

}  // namespace vellgard
