/*
 * Fills the chest pop-up from the table it is pushed with and sends the claims of calendar
 * rewards. OnPush hides the optional parts, then the bulk note, the price and the code for the
 * chest's category turn on what they need, and the sheet is sized last from what ended up visible.
 * The steps lean on state that earlier ones leave in the widgets, such as the list's top edge and
 * the claim button's visibility. The two claim routes raise the menu's net block, and their
 * answers lift it, then update this pop-up and the calendar if they are still there.
 */
#include "items/ChestDetail.h"

#include "app/GameMain.h"
#include "events/SignUpCalendar.h"
#include "events/SignupPop.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using namespace items;

// The list starts lower when the bulk note stands above it and is cut shorter when the claim
// button needs room below it.
constexpr float kListTop = 275, kListTopUnderNote = 330, kListHeight = 550, kListHeightOverButton = 500;
constexpr float kGap = 8, kBottomMargin = 28, kStrikeOverhang = 6;
constexpr int kSignUpChestPicture = 10022, kDailyRewardPicture = 527;

// The gear flag is derived from the category here, so the two cannot disagree on a row.
// GetSubItemDatas passes no category, and its rows carry 0.
Shared<InventoryInfo> rowOf(int id, int count, int category = 0) {
  const auto row = makeShared<InventoryInfo>();
  row->id = id;
  row->quant = count;
  row->category = category;
  row->useGearSpt = category == Category::GearItem;
  return row;
}

/// An id that is listed again counts as one more.
bool countAgain(const InventoryList& rows, int id) {
  // The return value tells the caller whether a row took the entry, so that it adds none of its
  // own. The repeated entry's own count is not read: a row of 3 that meets its id again becomes 4.
  const auto found = std::ranges::find(rows, id, [](const auto& row) { return row->id; });
  if (found != rows.end()) ++(*found)->quant;
  return found != rows.end();
}

// The callbacks of ClaimSignUpRewards and CheckIn call this first, so that neither success nor
// refusal leaves the menus blocked.
void unblock(const std::string& /*message*/ = {}, const std::string& /*code*/ = {}) {
  MenuMgr::Instance().SetNetBlock(false);
}

// Callers test the result, because the calendar may have closed before an answer comes.
Ref<SignupPop> calendarPopUp() { return MenuMgr::Instance().getMenu("SignupPop").as<SignupPop>(); }

/// The realm's refusal of a calendar chest that was opened already.
constexpr char kChestTakenAlready[] = "9725";

}  // namespace

VG_DESCRIBE(ChestDetail) {
  VG_FIELDS(chestName, chestDesc, price, deleteLine, salePrice, tipmsg, descMyst, descMyst2, chestIcon);
  VG_FIELDS(title1_mystery, title2_mystery, itemList, itemList_mystery, scrollView, btnClaim);
}

// itemList is left out on purpose: InitSubItem initialises it on every fill, once its height is
// known.
void ChestDetail::Init() {
  Super::Init();
  itemList_mystery->Init();
  scrollView->Init();
}

void ChestDetail::OnPush(const Value& param) {
  Super::OnPush(param);
  data = param.as<Hash>();
  chestId = data["ID"].toInt();
  // A part is shown only by the code that fills it. One left visible from an earlier push would
  // still be updated and would be measured by fitToContent.
  for (Widget* part :
       std::initializer_list<Widget*>{btnClaim.get(), descMyst2.get(), scrollView.get(), itemList.get(),
                                      itemList_mystery.get(), title1_mystery.get(), title2_mystery.get()})
    part->visible = false;
  title->txt = data.has("title") ? data["title"].toText() : Datas::getArString("Common.Chest");
  chestIcon->SetId(chestId);
  // The note comes before the contents because it sets the list's top edge. fitToContent has to
  // stay last, since it reads the final position, height and visibility of the parts.
  DrawBulkOpenChest();
  DrawPrice();
  showByCategory();
  fitToContent();
}

void ChestDetail::OnPopOver() {
  itemList->Clear();
  itemList_mystery->Clear();
  Super::OnPopOver();
}

void ChestDetail::Update() {
  Super::Update();
  if (scrollView->visible) scrollView->Update();
  for (const auto& list : {itemList, itemList_mystery})
    if (list->visible) list->Update();
}

void ChestDetail::DrawBulkOpenChest() {
  // The mere presence of "Error" shows the note, even with the value 0, which then reads as a
  // success.
  tipmsg->visible = data.has("Error") || data["showOpenedNum"].toBool();
  itemList->rect.y = tipmsg->visible ? kListTopUnderNote : kListTop;
  if (!tipmsg->visible) return;
  // A push without "batchCount" stands for one opened chest. An "Error" of 3 with a "batchCount"
  // of 5 looks up BulkOpenChest.Error_3 and fills in 5.
  const int error = data["Error"].toInt(), opened = data.has("batchCount") ? data["batchCount"].toInt() : 1;
  std::string note = error < 1 ? "BulkOpenChest.Success" : fmt::format("BulkOpenChest.Error_{}", error);
  // A reason that this version has no words for still tells how many were opened.
  if (Datas::getArString(note) == note) note = "BulkOpenChest.Success";
  tipmsg->txt = Datas::getArString(note, {opened});
  // The colour follows the error number and not the wording, so an unknown reason borrows the
  // words of success but keeps the warning colour.
  tipmsg->mystyle.normal.textColor = themeStyle(error < 1 ? "good" : "warning").normal.textColor;
}

void ChestDetail::DrawPrice() {
  price->visible = data.has("Price");
  // A sale price needs a regular price to strike out; given alone, it stays hidden.
  salePrice->visible = deleteLine->visible = price->visible && data.has("SalePrice");
  price->txt = data["Price"].toText();
  salePrice->txt = data["SalePrice"].toText();
  // The strike spans the figure that it strikes out, however many digits the price has, and the new price follows.
  if (!deleteLine->visible) return;
  // The text must be set before it is measured. A price 50 wide gets a strike of 56, and the sale
  // price then starts 72 to the right of the strike's left edge.
  deleteLine->rect.width = price->GetWidth(price->txt) + kStrikeOverhang;
  salePrice->rect.x = deleteLine->rect.x + deleteLine->rect.width + kGap * 2;
}

void ChestDetail::describe(int itemId) {
  chestName->txt = nameOf(itemId);
  chestDesc->txt = descriptionOf(itemId);
}

void ChestDetail::showByCategory() {
  // This category is given as text, so it is tested before the switch, which reads a number. Its
  // name and description come from the table instead of the item data.
  if (data["Category"].toText() == "Brennick") {
    chestName->txt = data["Title"].toText();
    chestDesc->txt = data["Desc"].toText();
    return InitSubItem(data["SubItems"]);
  }
  const auto checkIn = guard([this] { CheckIn(); });
  switch (data["Category"].toLong()) {
    case Category::Chest:
      describe(chestId);
      return InitSubItem(Datas::Instance().chestlist().child(keyOf(chestId)));
    case Category::MystryChest:
      return showMysteryChest();
    case Category::LevelChest:
      return showLevelChest();
    case Category::CustomChest:
      return showCustomChest();
    case Category::SignRewordChest:
      // The text with the remaining days is what the button shows until the reward can be claimed.
      return showSignUpReward(kSignUpChestPicture,
                              Datas::getArString("LogInCalendar.LogInXDays", {data["remainDays"].toInt()}),
                              guard([this] { ClaimSignUpRewards(data["rewardId"].toInt()); }));
    case Category::DailySignup:
      return showSignUpReward(kDailyRewardPicture, Datas::getArString("Common.Claim"), checkIn);
    case Category::DailySignup_SingleChest:
      showSignUpReward(data["ChestID"].toInt(), Datas::getArString("Common.Claim"), checkIn);
      // This has to follow showSignUpReward, which clears the name and writes a general
      // description; the other way round, the chest's own words would be lost.
      return describe(data["ChestID"].toInt());
    default:
      return describe(chestId);
  }
}

void ChestDetail::showMysteryChest() {
  describe(chestId);
  // With both tables given, the pop-up lists actual contents. Otherwise it can only describe the
  // chest, and the seed decides between the two-column preview and a scrolled text.
  if (data["subItems"] && data["gearDrop"]) {
    chestDesc->txt = Datas::getArString("itemDesc.MysteryChest_2");
    return InitSubItem(data["subItems"], data["gearDrop"]);
  }
  descMyst2->visible = !data["inShop"].toBool();
  if (GameMain::getSeed().child("mchestNewUI").toInt() == 1) return InitSubItem_MysteryPreview();
  descMyst->txt = mysteryChests().GetChestDescMyst(chestId);
  // The label takes its height from the new text before the scroll view lays itself out around it.
  // The view then returns to the top, as an earlier chest may have left it scrolled.
  descMyst->AutoHeight();
  scrollView->visible = true;
  scrollView->AutoLayout();
  scrollView->MoveToTop();
}

void ChestDetail::showLevelChest() {
  const int level = mysteryChests().GetLevelOfChest(chestId);
  // Whether contents came along decides both the description and the extra note: a level chest
  // without them gets the general text, and the note too unless it is seen in the shop.
  const Hash contents = data["subItems"];
  chestName->txt = Datas::getArString("Common.LevelChestName", {level});
  chestDesc->txt = Datas::getArString(contents ? "itemDesc.MysteryChest_1" : "Common.LevelChestDesc", {level});
  descMyst2->visible = !contents && !data["inShop"].toBool();
  InitSubItem(contents, {}, true);
}

void ChestDetail::showCustomChest() {
  describe(chestId);
  Hash rewards = data["subItems"];
  // Without "isOpenChest" the chest is still to be used, so the list shows the rewards to choose
  // from and the description tells how many may be picked. With it, the list shows the "subItems"
  // of the push.
  if (!data.has("isOpenChest")) {
    chestDesc->txt = Datas::getArString("CustomChest.Use_Des", {customChests().GetSelectLimitCount(chestId)});
    rewards = customChests().GetCustomChestRewardOrDropList(chestId);
  }
  if (!customChests().IsGearCustomChest(chestId)) return InitSubItem(rewards);
  const Hash gear = Hash::make();
  // Gear rewards are turned from an id-to-count table into the records that GetGearDropData reads:
  // an entry 1203 with count 2 becomes a "gid" of 1203 and a "cnt" of 2.
  for (const auto& [gearId, count] : rewards) gear.push(Hash{{"gid", gearId}, {"cnt", count.toInt()}});
  InitSubItem({}, gear);
}

void ChestDetail::showSignUpReward(int pictureId, const std::string& whileLocked, ClickAction claim) {
  title->txt = Datas::getArString("Common.Rewards");
  chestName->txt.clear();
  chestDesc->txt = Datas::getArString("LogInCalendar.ClaimRewards");
  chestIcon->SetId(pictureId);
  // The button must be visible before InitSubItem runs at the end, because the list's greatest
  // height depends on it.
  btnClaim->visible = true;
  btnClaim->OnClick = std::move(claim);
  btnClaim->txt = data["canclaim"].toBool() ? Datas::getArString("Common.Claim") : whileLocked;
  btnClaim->EnableBlueButton(data["canclaim"].toBool());
  // This comes after the button's text and state are set, so that a claimed reward overrides them.
  if (data["claimed"].toBool()) showReceived();
  InitSubItem(data["subItems"]);
}

void ChestDetail::showReceived() {
  btnClaim->txt = Datas::getArString("Common.Received");
  btnClaim->changeToGrey();
}

InventoryList ChestDetail::GetSubItemDatas(const Hash& contents, bool isLevelChest) {
  std::vector<std::string> keys = contents.keys();
  // Sorting by the number keeps 9 before 10, which sorting the keys as text would not.
  std::ranges::stable_sort(keys, {}, idOf);
  InventoryList rows;
  for (const std::string& key : keys) {
    const int id = idOf(key);
    if (countAgain(rows, id)) continue;
    const bool goesFirst = isLevelChest && mysteryChests().IsLevelChest(id);
    // Each level chest goes to the very front, so several of them end up in falling order. With 5
    // and 9 as level chests and 7 as a plain item, the rows come out as 9, 5, 7.
    rows.insert(goesFirst ? rows.begin() : rows.end(), rowOf(id, contents[key].toInt()));
  }
  return rows;
}

InventoryList ChestDetail::GetGearDropData(const Hash& gearDrop) {
  InventoryList rows;
  // Gear keeps the order of the table, and an id that occurs again raises the count of its first
  // row.
  for (const Hash& gear : gearDrop.values())
    if (const int id = gear["gid"].toInt(); !countAgain(rows, id))
      rows.push_back(rowOf(id, gear["cnt"].toInt(), Category::GearItem));
  return rows;
}

void ChestDetail::InitSubItem(const Hash& contents, const Hash& gearDrop, bool isLevelChest) {
  InventoryList rows = GetSubItemDatas(contents, isLevelChest);
  // Gear follows the plain items. Repeats are merged within each of the two lists but not across
  // them.
  std::ranges::copy(GetGearDropData(gearDrop), std::back_inserter(rows));
  itemList->visible = !rows.empty();
  // At a row distance of 70, three rows give a height of 210, while ten would need 700 and are
  // held to 550, or to 500 above the claim button; the rest is scrolled. An empty list still gets
  // a height of 1.
  itemList->rect.height = std::clamp(float(rows.size()) * float(itemList->rowDist), 1.f,
                                     btnClaim->visible ? kListHeightOverButton : kListHeight);
  itemList->Init();
  itemList->SetData(rows);
}

void ChestDetail::InitSubItem_MysteryPreview() {
  const auto chest = MyItems::GetMystryChestData(chestId);
  // Without data for the chest the columns and their titles stay hidden.
  if (!chest) return;
  const auto &certain = chest->GetMysteryDrops_Certain(), &chance = chest->GetMysteryDrops_Chance();
  InventoryList pairs;
  // The rows alternate between certain and possible drops, so the shorter column is padded with
  // empty entries to keep the pairs aligned. Three certain drops and one possible drop make six
  // rows, two of them padding.
  for (std::size_t line = 0; line < std::max(certain.size(), chance.size()); ++line) {
    for (const auto* column : {&certain, &chance}) {
      const auto drop = line < column->size() ? (*column)[line] : QVR::DataTable::ChestContentInfo();
      pairs.push_back(rowOf(drop.itemId, drop.itemCount, MyItems::GetItemCategory(drop.itemId)));
    }
  }
  itemList_mystery->visible = title1_mystery->visible = title2_mystery->visible = true;
  itemList_mystery->SetData(pairs);
}

/// The sheet ends under the last thing that it shows.
void ChestDetail::fitToContent() {
  // With no body visible, the sheet ends where the list would have begun. A list at 275 with a
  // height of 210 ends at 485; a button 60 high then sits at 493 and ends at 553, and the sheet is
  // 581 high.
  float bottom = itemList->rect.y;
  for (const Widget* body : std::initializer_list<Widget*>{itemList.get(), itemList_mystery.get(), scrollView.get()})
    if (body->visible) bottom = body->rect.y + body->rect.height;
  for (Widget* footer : std::initializer_list<Widget*>{descMyst2.get(), btnClaim.get()}) {
    if (!footer->visible) continue;
    footer->rect.y = bottom + kGap;
    bottom = footer->rect.y + footer->rect.height;
  }
  resize(0, bottom + kBottomMargin);
}

void ChestDetail::ClaimSignUpRewards(int rewardDays) {
  // Success touches no member of this pop-up: it closes it by name, and the gift and the calendar
  // are handled through their own objects.
  const auto claimed = [rewardDays](const Hash& answer) {
    unblock();
    MenuMgr::Instance().PopMenu("ChestDetail");
    toast("Common.actionSucess");
    for (const Hash& id : answer["itemIds"].items()) MyItems::instance().AddItem(id.toInt());
    if (const auto calendar = calendarPopUp()) calendar->ClaimRewards(rewardDays);
  };
  // A refusal lifts the block and tells its reason, unless the chest was opened on the ruler's other device, whose gift
  // came there: it then shows as received. A lost answer is retried, for the realm may have paid the chest already.
  const auto refused = [rewardDays, self = Ref(this), sentIn = SignUpCalendar::HeldMonth()](const std::string&,
                                                                                            const std::string& code) {
    // The day is marked as received only if the calendar still holds the month in which the claim
    // was sent. After a change of month, the same number would mark a day of the new one.
    unblock();
    SignUpCalendar::TellOfRefusal(code);
    if (code != kChestTakenAlready || sentIn != SignUpCalendar::HeldMonth()) return;
    if (self) self->showReceived();
    if (const auto calendar = calendarPopUp()) calendar->ClaimRewards(rewardDays);
  };
  // The block goes up before the request is sent, so that an answer cannot lift it too early.
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::ClaimUserSignupRewoards(claimed, refused, rewardDays);
}

void ChestDetail::CheckIn() {
  // For a daily sign-up the pushed "ID" is the day, not a chest; the chest, where there is one,
  // comes as "ChestID".
  const int day = chestId;
  // A check-in on its way holds the block; a second tap before its answer sends nothing more.
  if (MenuMgr::Instance().netBlock() || !ItemIds::isIn(SignUpCalendar::landingNotGetDay(), day)) return;
  // The month is noted when the request is made, since another may be held when the answer comes.
  // The calendar's data is updated before its pop-up is refreshed. Unlike a claimed reward, this
  // pop-up stays open and its button turns to received.
  const auto signedIn = [day, self = Ref(this), sentIn = SignUpCalendar::HeldMonth()](const Hash& answer) {
    unblock();
    SignUpCalendar::SignedIn(answer, day, sentIn);
    if (self) self->showReceived();
    if (const auto calendar = calendarPopUp()) calendar->RefreshAfterDailySignup();
  };
  const auto refused = [day, self = Ref(this), sentIn = SignUpCalendar::HeldMonth()](const std::string&,
                                                                                     const std::string& code) {
    unblock();
    SignUpCalendar::TellOfRefusal(code);
    // Signed on the ruler's other device, whose gift came there.
    if (code != SignUpCalendar::kSignedAlready) return;
    // The month goes along with the day, and the result is shown just as after a check-in made
    // here.
    SignUpCalendar::SignedElsewhere(day, sentIn);
    if (self) self->showReceived();
    if (const auto calendar = calendarPopUp()) calendar->RefreshAfterDailySignup();
  };
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::UserCheckIn(signedIn, refused, day);
}

}  // namespace vellgard
