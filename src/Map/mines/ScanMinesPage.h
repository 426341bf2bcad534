// The watchtower's page that searches a square of the world for mines and lists them, ten to a page.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class Input2Page;
class InputText;
class PercentBar;
class ScrollList;

class ScanMinesPage : public SubMenu {
  VG_CLASS(ScanMinesPage, SubMenu)

  static constexpr int pageElementCount = 10;
  /// Never less than 1.
  static int pagesFor(int results) { return std::max(1, (results + pageElementCount - 1) / pageElementCount); }

  using SubMenu::Init;
  void Init() override;
  /// The tab has been selected. The first time after the tower has opened, it asks for the last scan.
  void open();
  void Update() override;
  void FollowClock() override;
  /// An answer without its options changes nothing but the message it carries.
  void ScanOk(const Hash& answer);
  void SetXY(int x, int y);
  void clearUIObject();
  void discardResults();

 private:
  void DoScanTiles();
  void OnPageChanged(int pageIndex);
  void showRange();
  void showCoolDown();
  void showCentreChoice();
  void showVanishing();

  Ref<Button> ButtonI, btn_bookmark, btnScan, speedupBtn;
  Ref<Label> scanRangeContent, lbl_bookmark, timer, pageLabel, noResults;
  Ref<InputText> p_it_x, p_it_y;
  Ref<PercentBar> MarchTimeBar;
  Ref<ScrollList> resultList;
  Ref<Input2Page> inputPager;
  int curBuildingLv = 0;
  std::int64_t keptrsTs = 0;  ///< When the results vanish.
  std::vector<Hash> ranges;   ///< "75x75", by the tower's level.
};

}  // namespace vellgard
