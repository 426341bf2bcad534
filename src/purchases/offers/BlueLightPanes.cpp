/*
 * Shows the blue-light offer of the game seed as a row or banner and, on request, pages through
 * its reward levels. A row reads its level and chest from the seed's "blueLight" node; opening the
 * detail asks the realm for the whole level table and hands it over with the row's level. The
 * detail pane keeps that table and redraws from it at each page step, so paging sends no further
 * request. Level and page number are stepped together there, because one level is passed over. A
 * separate pane credits won chests and lists them.
 */
#include "purchases/offers/BlueLightPanes.h"
#include <algorithm>

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/panes/PaneLayout.h"
#include "engine/runtime/Templates.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::Payments {
namespace {

using Views::Common::VistaMenuPaneName;

// The page arrows visit levels 0 to 9 and then 11, which makes eleven pages; level 10 is stepped
// over.
constexpr int kLastLevel = 11, kSkippedLevel = 10, kPages = 11;
constexpr float kEvenRowAlpha = 0.2f;
constexpr char kBannerTemplate[] = "Prefabs/Vista/Payments/NewBlueLightItem";

std::string text(std::string_view key) { return Datas::getArString(key); }

std::string text(std::string_view key, Datas::Params params) { return Datas::getArString(key, std::move(params)); }

// Pages count from 1: level 0 is page 1 and level 9 is page 10. Level 11 stays page 11, since the
// level passed over leaves no gap in the pages.
int pageOf(int level) { return level == kLastLevel ? kLastLevel : level + 1; }

/// The share of a step gathered, read through the figures' decimal texts as the bars have always read them.
float shareOf(std::int64_t current, std::int64_t max) {
  const float whole = Global::FLOAT(std::to_string(max));
  // A step whose maximum reads as 0 counts as empty, which keeps the division defined; 250 of 1000
  // gives 0.25.
  return whole == 0 ? 0 : Global::FLOAT(std::to_string(current)) / whole;
}

std::string gemsToGo(std::int64_t missing) {
  return countPhrase("paymentLabel.gems2go", missing) + " - " + text("paymentLabel.gems2go_apd3");
}

/// The item that a key of the chest table names: "i7" and "7" are both item 7, and "i7i2" is item 7 too.
int itemOfKey(const std::string& key) {
  if (!key.starts_with('i')) return Global::INT32(key);
  // The number ends at the next 'i', searched from index 1 to pass the leading one. In "i7i2" that
  // is index 2, so one character is taken.
  return Global::INT32(key.substr(1, key.find('i', 1) == std::string::npos ? std::string::npos : key.find('i', 1) - 1));
}

// Positions count from 1, so the second, fourth and later even rows fade. Only the alpha changes;
// the tint's colour stays.
void fadeEvenRow(engine::PaneWidget& bg, int position) {
  if (position % 2 == 0) bg.tint.a = kEvenRowAlpha;
}

}  // namespace

VG_DESCRIBE(BlueLightRow) {
  VG_FIELDS(chestTxt);
  VG_MESSAGES(OpenDetail);
}

// Created on first use and then kept, so later calls on this row share one object.
IPaymentOffer& BlueLightRow::PaymentOfferObject() {
  if (!paymentOffer) paymentOffer = IPaymentOffer::create();
  return *paymentOffer;
}

// Hands the offer's node back through `node`, so that the caller can read the progress without
// another look into the seed. On false the label, level and chest id keep what they held.
bool BlueLightRow::fillCommon(Hash& node) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  node = seed ? seed.child("blueLight") : Hash();
  if (!node) return false;
  lvNum = Global::INT32(node.child("level"));
  chestTxt->text =
      text("RechargeReward.Text", {"[e1ed51][i]" + Global::NumFormat(Global::INT64(node.child("max"))) + "[/i][-]"});
  chestId = Global::INT32(node.child("chestId"));
  return true;
}

// Reads the entries "a0", "a1" and so on, but keys them by their own "lv", because the detail pane
// looks levels up by number. If two entries name the same level, the first one stays.
LevelTable BlueLightRow::InitAllBlueLightDatas(const Hash& answer) {
  LevelTable levels;
  const Hash settings = answer.child("blueLightSetting");
  for (int i = 0; i < settings.size(); ++i) {
    const Hash entry = settings.child(fmt::format("a{}", i));
    ChestInfo level{.id = Global::INT32(entry.child("chestId")),
                    .lv = Global::INT32(entry.child("lv")),
                    .isClaimed = Global::ToBool(entry.child("claimed")),
                    .maxProgress = Global::INT64(entry.child("max")),
                    .currentProgress = Global::INT64(entry.child("cur"))};
    levels.emplace(level.lv, level);
  }
  return levels;
}

// contentOf has already merged repeated items, so keying by item id loses no line. The result is
// ordered by id, not by the order of the chest table.
LevelTable BlueLightRow::FindChestDetail() const {
  LevelTable content;
  for (const ChestInfo& line : BlueLightDetail::contentOf(chestId)) content.emplace(line.id, line);
  return content;
}

// The pane expects a pair, the level first and the table second. The level is read when the answer
// arrives, and a refused answer opens nothing.
void BlueLightRow::OpenDetail() {
  PaymentOfferObject().ShowBlueLightDetail(guard([this](const Hash& answer) {
    if (!Global::ToBool(answer.child("ok"))) return;
    MenuMgr::Instance().PushVistaMenuPane(
        VistaMenuPaneName::BlueLightDetail,
        Value::box(std::vector<Value>{lvNum, Value::box(InitAllBlueLightDatas(answer))}));
  }));
}

VG_DESCRIBE(BlueLightItem) { VG_FIELDS(slider, lv, jinduTxt); }

void BlueLightItem::SetData() {
  Hash node;
  if (!fillCommon(node)) return;
  const std::int64_t cur = Global::INT64(node.child("cur")), max = Global::INT64(node.child("max"));
  // With 250 gathered of 1000 the phrase is given 750, while the bar below stands at a quarter.
  jinduTxt->text = gemsToGo(max - cur);
  slider->setValue(shareOf(cur, max));
  lv->text = text("Common.Lv") + std::to_string(pageOf(lvNum));
  maxProgress = max;
  currentProgress = cur;
}

VG_DESCRIBE(NewBlueLightItem) {}

// This banner has no bar or level label, so the shared part is all it fills and the result decides
// nothing further.
void NewBlueLightItem::SetData() {
  Hash node;
  fillCommon(node);
}

void NewBlueLightItem::PlaceIn(Node& banner) {
  // The old banner goes before the seed is looked at, so an offer that is no longer there leaves
  // the place empty.
  for (Node* old : banner.children()) engine::destroy(old);
  if (!GUICommon::Instance().GetGameSeed().child("blueLight")) return;
  NewBlueLightItem& row = engine::templates::instantiate<NewBlueLightItem>(kBannerTemplate, &banner);
  row.SetData();
  row.node().setActive(true);
  if (auto* layout = banner.get<engine::PaneLayout>()) layout->requestReposition();
}

VG_DESCRIBE(BlueLightListItem) { VG_FIELDS(bg, icon, name, num); }

void BlueLightListItem::OnDataChanged() {
  const auto* line = itemData().find<ChestInfo>();
  if (!line) return;
  name->text = Datas::getItemName(line->id);
  num->text = timesCount("X{}", line->num);
  fadeEvenRow(*bg, line->position);
  IconSpriteManager::Instance().SetIconSprite(*icon, Datas::Instance().itemPicture(line->id));
}

VG_DESCRIBE(BlueLightDetail) {
  VG_FIELDS(list, page, chestName, lv, desc, desc2, jinduTxt, check, firstPage, previousPage, backPage, lastPage,
            slider);
  VG_MESSAGES(GotoFirstPage, GotoPreviousPage, GotoBackPage, GotoLastPage, CloseWindow);
}

// Takes the pair that OpenDetail boxes. Anything else, or a shorter list, leaves the pane as it
// was.
void BlueLightDetail::OnInitWithData(const Value& param) {
  const auto* pair = param.find<std::vector<Value>>();
  if (!pair || pair->size() < 2) return;
  // A level outside the pages, as a spoiled answer may name, opens the nearest page: the page arrows step the level
  // by one and would run past what an int holds.
  currentLv = std::clamp((*pair)[0].toInt(), 0, kLastLevel);
  if (const auto* levels = (*pair)[1].find<LevelTable>()) allDatas = *levels;
  InitBlueLightData();
}

// Redraws the whole pane from the table for `currentLv`; it runs once on opening and again after
// each page step.
void BlueLightDetail::InitBlueLightData() {
  if (allDatas.empty()) return;
  const auto found = allDatas.find(currentLv);
  if (found == allDatas.end()) {
    // The realm lists every level that the pages visit; a table without this one keeps what was shown.
    page->text = fmt::format("{}/{}", currentPage, kPages);
    return;
  }
  const ChestInfo& item = found->second;
  chestName->text = Datas::getItemName(item.id);
  check->node().setActive(item.isClaimed);
  // A page of -1 means none has been chosen yet. The first draw derives it from the level, and
  // later draws keep what the arrows counted.
  if (currentPage == -1) currentPage = pageOf(item.lv);
  lv->text = text("Common.Lv") + std::to_string(pageOf(item.lv));
  desc->text = text("RechargeReward.Text", {Global::NumFormat(item.maxProgress)});
  jinduTxt->text = gemsToGo(item.maxProgress - item.currentProgress);
  desc2->node().setActive(item.isClaimed);
  page->text = fmt::format("{}/{}", currentPage, kPages);
  slider->setValue(shareOf(item.currentProgress, item.maxProgress));
  // In the level table `id` is a chest, whereas in the lines listed from it `id` is an item.
  InitListDatas(item.id);
}

// Keys such as "i7" and "i7i2" name the same item and end up in one line; the search through the
// lines met so far finds it.
std::vector<ChestInfo> BlueLightDetail::contentOf(int chestId) {
  std::vector<ChestInfo> lines;
  const Hash content = Datas::Instance().chestlist().child(fmt::format("i{}", chestId));
  for (const std::string& key : _Global::GetObjectKeys(content)) {
    const int id = itemOfKey(key);
    const auto known = std::ranges::find(lines, id, &ChestInfo::id);
    if (known != lines.end())
      ++known->num;
    else
      lines.push_back({.id = id, .num = Global::INT32(content.child(key))});
  }
  return lines;
}

void BlueLightDetail::InitListDatas(int chestId) {
  // Each page step fills the same list, so the previous chest's lines must go first.
  list->Clear();
  int position = 0;
  for (ChestInfo line : contentOf(chestId)) {
    line.position = ++position;
    list->AddAndReset(Value::box(line));
  }
}

void BlueLightDetail::GotoFirstPage() {
  if (currentPage < 2) return;
  currentLv = 0;
  currentPage = 1;
  InitBlueLightData();
}

void BlueLightDetail::GotoPreviousPage() {
  if (currentPage <= 1) return;
  // From level 11 this sets 10 and the decrement below gives 9, while the page goes from 11 to 10,
  // which is the page of level 9.
  if (currentLv == kLastLevel) currentLv = kSkippedLevel;
  --currentLv;
  --currentPage;
  InitBlueLightData();
}

// Steps forward by one page; on page 11 it does nothing.
void BlueLightDetail::GotoBackPage() {
  if (currentPage > kSkippedLevel) return;
  // From level 9 this sets 10 and the increment below gives 11, so page 10 is followed by page 11.
  if (currentLv == kSkippedLevel - 1) currentLv = kSkippedLevel;
  ++currentLv;
  ++currentPage;
  InitBlueLightData();
}

void BlueLightDetail::GotoLastPage() {
  if (currentPage > kSkippedLevel) return;
  currentLv = kLastLevel;
  currentPage = kLastLevel;
  InitBlueLightData();
}

void BlueLightDetail::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

VG_DESCRIBE(RewardChestInfoItem) { VG_FIELDS(lvTxt, name, icon, bg); }

void RewardChestInfoItem::OnDataChanged() {
  const auto* line = itemData().find<ChestInfo>();
  if (!line) return;
  name->text = Datas::getItemName(line->id);
  lvTxt->text = text("Common.Lv") + std::to_string(line->lv);
  fadeEvenRow(*bg, line->position);
}

VG_DESCRIBE(RewardChestInfo) {
  VG_FIELDS(list);
  VG_MESSAGES(CloseWindow, OpenMyItemMenu);
}

// Each reward's key is its level, and its first two values are the item id and the count. The
// items are credited here and not on a button, so every call adds them again: it must run once for
// a purchase.
void RewardChestInfo::OnInitWithData(const Value& param) {
  const Hash reward = param.as<Hash>().child("reward");
  int position = 1;
  for (const std::string& key : _Global::GetObjectKeys(reward)) {
    const std::vector<Hash> values = Global::GetObjectValues(reward.child(key));
    // An entry without both values is neither credited nor listed, and it uses up no position, so
    // the row shading keeps alternating.
    if (values.size() < 2) continue;
    ChestInfo chest{.id = Global::INT32(values[0]), .position = position++, .lv = Global::INT32(key)};
    GUICommon::Instance().AddItem(chest.id, Global::INT32(values[1]));
    list->AddAndReset(Value::box(chest));
  }
}

void RewardChestInfo::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

void RewardChestInfo::OpenMyItemMenu() {
  // The pane is closed before the item menu opens, so that the pop meets this pane and not
  // something opened after it.
  MenuMgr::Instance().PopVistaMenuPane();
  GUICommon::Instance().OpenMyItemMenu();
}

}  // namespace vellgard::Payments
