/*
 * Searches for mines around a chosen centre and pages through the finds. Opening the page or
 * pressing the button sends a request, and both answers end in ScanOk, which stores the times, the
 * ranges and the results and then redraws. The results live in the Watchtower and the cool-down in
 * the MineMgr's ScanMineVO, so both are shared with code outside the page. Update then steps the
 * list, the cool-down bar and the expiry of the results.
 */
#include "Map/mines/ScanMinesPage.h"

#include "Map/mines/MineMgr.h"
#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "march/Watchtower.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/InputUtil.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// A reference to the Watchtower's own list: clearing or filling it here changes what its other
// users see.
std::vector<Shared<MineData>>& results() { return Watchtower::instance().MineArr; }

std::string GetTileCateName(int category, int kind) {
  // The kind is tested first: a result whose tile is no longer a mine counts as drained, whatever
  // its category says.
  if (kind != Constant::TileType::MINE) return Datas::getArString("TileConquest.Drained");
  if (category == MineData::kRich) return Datas::getArString("TileConquest.Extraordinary");
  return category == MineData::kPoor ? Datas::getArString("TileConquest.Common") : "";
}

/// The picture that tells who works a mine; none for a free one.
Picture checkFlag(const MineData& mine) {
  const auto pick = [](const char* side) { return Picture::load(fmt::format("Textures/UI/icon/mine_pick_{}", side)); };
  // The order matters: the player's own mine and a free one are settled before alliances are
  // compared.
  if (mine.Self || mine.uid == Datas::Instance().tvuid()) return pick("myself");
  if (mine.uid < 1) return {};
  // Settles occupants without an alliance here, so that an id of 0 is never compared with the
  // diplomacy entries.
  if (mine.allianceId == 0) return pick("none");
  const Hash diplomacy = GameMain::getSeed()["allianceDiplomacies"];
  const auto isTheirs = [&mine](const Hash& alliance) {
    return alliance.child("allianceId").toInt() == mine.allianceId;
  };
  // The record itself is tested as well as the entries of its lists, since it carries an
  // allianceId of its own.
  if (isTheirs(diplomacy)) return pick("friend");
  if (std::ranges::any_of(diplomacy.child("hostile").values(), isTheirs)) return pick("enemy");
  return pick(std::ranges::any_of(diplomacy.child("friendly").values(), isTheirs) ? "friend" : "none");
}

void openHelp() { openInGameHelp("other", "tileConquest", Datas::getArString("IngameHelp.TileConquest_Title")); }

}  // namespace

class ScanResultItem : public FullClickItem {
  VG_CLASS(ScanResultItem, FullClickItem)

  void SetRowData(const Value& data) override {
    const auto mine = data.as<Shared<MineData>>();
    qualityTxt->txt = GetTileCateName(mine->tileCate, mine->tileType);
    coorX->txt = std::to_string(mine->xCoord);
    coorY->txt = std::to_string(mine->yCoord);
    lblState->image = checkFlag(*mine);
    btnDefault.SetDisabled(NewFteMgr::Instance().IsDoingFte());
    // The button holds the mine itself, so its target stays valid after the result list has been
    // cleared.
    btnDefault.OnClick = [mine] {
      MenuMgr::Instance().PopMenu();
      GameMain::instance().gotoMap(mine->xCoord, mine->yCoord);
    };
  }

 private:
  Ref<Label> lblState, qualityTxt, coorX, coorY;
};

VG_DESCRIBE(ScanResultItem) { VG_FIELDS(lblState, qualityTxt, coorX, coorY); }

VG_DESCRIBE(ScanMinesPage) {
  VG_FIELDS(ButtonI, btn_bookmark, btnScan, speedupBtn, scanRangeContent, lbl_bookmark, timer, pageLabel, noResults);
  VG_FIELDS(p_it_x, p_it_y, MarchTimeBar, resultList, inputPager);
}

void ScanMinesPage::Init() {
  for (const auto& input : {p_it_x, p_it_y}) {
    input->filterInputFunc = InputUtil::MapLocationInputHandler;
    input->inputDoneFunc = InputUtil::MapLocationInputFinishHandler;
  }
  ButtonI->OnClick = [] { openHelp(); };
  ButtonI->SetVisible(hasInGameHelp());
  btnScan->OnClick = guard([this] { DoScanTiles(); });
  speedupBtn->OnClick = [] { MenuMgr::Instance().PushMenu("SpeedUpMenu", MineMgr::Instance().ScanVO(), "trans_pop"); };
  btn_bookmark->OnClick = guard([this] {
    const std::function<void(int, int)> picked = guard([this](int x, int y) { SetXY(x, y); });
    MenuMgr::Instance().PushMenu("BookmarkMenu", Value::box(picked));
  });
  resultList->Init();
  inputPager->Init();
  // The pager counts from 1 and OnPageChanged from 0.
  inputPager->pageChangedHandler = guard([this](int page) { OnPageChanged(page - 1); });
}

void ScanMinesPage::open() {
  visible = true;
  // Sent as both coordinates, it asks for the last search. DoScanTiles raises typed values to at
  // least 1, so a new search cannot be mistaken for this request.
  constexpr int kHistory = -1;
  const GameMain& game = GameMain::instance();
  const Hash city = game.GetCityInfo(game.getCurCityId());
  SetXY(city[2].toInt(), city[3].toInt());
  // Read before showRange and showCentreChoice, which both depend on this level.
  curBuildingLv = Building::instance().getMaxLevelForType(Constant::Building::WATCH_TOWER, game.getCurCityId());
  ScanMineVO& scan = *MineMgr::Instance().ScanVO();
  scan.cityId = game.getCurCityId();
  scan.titleStr = Datas::getArString("TileConquest.Search");
  showRange();
  showCentreChoice();
  showCoolDown();
  OnPageChanged(0);
  // The last search is asked for in the tutorial too: a game closed after its search, and before its end, would
  // otherwise offer a Search that the realm refuses while the scouts rest, and tell of finds over an empty list.
  if (!Watchtower::instance().IsSyncScanArr)
    LoomNet::ReqScanTiles(kHistory, kHistory, guard([this](const Hash& answer) { ScanOk(answer); }));
}

void ScanMinesPage::Update() {
  resultList->Update();
  showCoolDown();
  showVanishing();
}

void ScanMinesPage::SetXY(int x, int y) {
  p_it_x->txt = std::to_string(x);
  p_it_y->txt = std::to_string(y);
}

void ScanMinesPage::DoScanTiles() {
  // Empty, zero or negative input becomes 1, which also keeps it clear of the -1 that open()
  // sends.
  LoomNet::ReqScanTiles(std::max(1, Global::INT32(p_it_x->txt)), std::max(1, Global::INT32(p_it_y->txt)),
                        guard([this](const Hash& answer) { ScanOk(answer); }));
}

void ScanMinesPage::ScanOk(const Hash& answer) {
  // The realm's word is told even when the rest of the answer cannot be used.
  if (const Hash code = answer["msg_code"]) ErrorMgr::instance().PushError("", LoomNet::localError(code.toText()));
  const Hash option = answer["option"];
  if (option.child("ranges").size() == 0 || !answer.has("data")) return;
  ScanMineVO& scan = *MineMgr::Instance().ScanVO();
  scan.startTime = option["scanTS"].toLong();
  scan.endTime = option["unfreezeTS"].toLong();
  // A missing or negative time becomes 0, which showVanishing reads as no expiry.
  keptrsTs = std::max<std::int64_t>(0, option["keptRsTS"].toLong());
  ranges = option["ranges"].values();

  results().clear();
  for (const Hash& record : answer["data"].items()) results().push_back(makeShared<MineData>(record));
  // From now on open() shows the stored results instead of asking for them again.
  Watchtower::instance().IsSyncScanArr = true;
  showRange();
  // At once, as a tutorial over the page holds back its frames' steps.
  showCoolDown();
  OnPageChanged(0);
}

void ScanMinesPage::OnPageChanged(int pageIndex) {
  const int count = int(results().size()), pageCount = pagesFor(count);
  // An empty list still has one page, so index 0 passes, the rows are emptied and the notice about
  // no results appears.
  if (pageIndex < 0 || pageIndex >= pageCount) return;
  const int first = pageIndex * pageElementCount;
  // The last page may be short: with 23 results, index 2 starts at 20 and takes min(10, 23 - 20) =
  // 3 rows.
  resultList->SetData(std::span(results()).subspan(first, std::min(pageElementCount, count - first)));
  resultList->ResetPos();
  inputPager->setPages(pageIndex + 1, pageCount);
  pageLabel->txt = fmt::format("{}/{}", pageIndex + 1, pageCount);
  noResults->SetVisible(count == 0);
}

void ScanMinesPage::clearUIObject() {
  // Empties the widgets only; the results themselves stay in the Watchtower for the next opening.
  resultList->Clear();
  resultList->ClearData();
}

void ScanMinesPage::discardResults() {
  results().clear();
  // Redraws page 0 over the emptied list, which also resets the pager to 1/1.
  OnPageChanged(0);
}

void ScanMinesPage::showRange() {
  // The level counts from 1 and is held within the list: with ten ranges, level 12 shows the tenth
  // and level 0 the first. The empty case is split off because clamp needs an upper bound no lower
  // than 1.
  const std::string range =
      ranges.empty() ? "75x75" : ranges[std::clamp(curBuildingLv, 1, int(ranges.size())) - 1].toText();
  scanRangeContent->txt = Text::replaceAll(range, "x", " × ") + " " + Datas::getArString("Common.Tiles");
}

void ScanMinesPage::showCoolDown() {
  ScanMineVO& scan = *MineMgr::Instance().ScanVO();
  // Must come first, as the branches below read the remaining time that it works out.
  scan.calcRemainingTime();
  if (scan.timeRemaining < 1) {
    // A full bar, one of one, stands for a finished wait.
    MarchTimeBar->Init(1, 1);
    MarchTimeBar->txt = Datas::getArString("TileConquest.Search_RegenerateComplete");
    speedupBtn->changeToGrey();
    btnScan->changeToBlue();
    return;
  }
  // Shows the elapsed part: 600 seconds needed with 150 left fills 450 of 600. The lower bound of
  // 1 keeps the bar's maximum above zero.
  MarchTimeBar->Init(double(scan.needed - scan.timeRemaining), double(std::max<std::int64_t>(1, scan.needed)));
  MarchTimeBar->txt =
      Datas::getArString("TileConquest.Search_Regenerating") + " " + Global::timeFormatStr(scan.timeRemaining);
  speedupBtn->changeToGreen();
  btnScan->changeToGrey();
}

void ScanMinesPage::showCentreChoice() {
  const int freeFrom = MineMgr::Instance().LevelToFreeScan();
  // The unlocking level itself already counts as free. Below it the coordinates stay visible but
  // cannot be edited, and the bookmark button gives way to the text that names the level.
  const bool isFree = curBuildingLv >= freeFrom;
  btn_bookmark->SetVisible(isFree);
  lbl_bookmark->SetVisible(!isFree);
  lbl_bookmark->txt = Datas::getArString("TileConquest.Search_Locked", {freeFrom});
  for (const auto& input : {p_it_x, p_it_y}) {
    input->SetDisabled(!isFree);
    input->SetBackground(Picture::load(isFree ? "frame_input" : "frame_inset"));
  }
}

void ScanMinesPage::FollowClock() {
  showCoolDown();
  // Results that vanish meanwhile go once the page is in front again.
  if (const std::int64_t left = keptrsTs - GameMain::unixtime(); left > 0 && !results().empty())
    timer->txt = Datas::getArString("TileConquest.Search_Results_VanishCountDown", {Global::timeFormatStrPlus(left)});
}

void ScanMinesPage::showVanishing() {
  const std::int64_t left = keptrsTs - GameMain::unixtime();
  // Discards before the text is chosen, so the countdown disappears in the same step as the rows.
  // Once the list is empty the condition fails, so this runs once for each set of results.
  if (keptrsTs > 0 && left <= 0 && !results().empty()) discardResults();
  timer->txt = left > 0 && !results().empty() ? Datas::getArString("TileConquest.Search_Results_VanishCountDown",
                                                                   {Global::timeFormatStrPlus(left)})
                                              : "";
}

}  // namespace vellgard
