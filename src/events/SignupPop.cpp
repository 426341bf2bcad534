/*
 * Shows the sign-in calendar as a month grid with a row of chest buttons and a progress bar.
 * OnPush picks the theme and then InitSignupConfig clones the grid from templates, using what
 * SignUpCalendar holds. A click on a day either opens a detail menu or sends a check-in, whose
 * answer goes to SignUpCalendar first and then redraws the pop-up. Update rebuilds the grid
 * whenever a new calendar has been applied. The chest objects are shared with SignUpCalendar, so a
 * mark set here shows there as well.
 */
#include "events/SignupPop.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Util.h"
#include "engine/gui/Theme.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace Category = Constant::ItemCategory;
using Theme = Themes::ThemeData_SignUp;

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int kColumns = 7;
constexpr float kLine = 2;

std::string text(const std::string& key) { return Datas::getArString(key); }

// Takes "i205" to 205. A result of 0 stands for no item, which GetIconOfDailyReward turns into an
// empty name.
int idAfterPrefix(const std::string& key) { return key.size() > 1 ? Global::INT32(key.substr(1)) : 0; }

// Lifts the block that CheckIn puts up; both of its answer handlers call this first.
void unblock() { MenuMgr::Instance().SetNetBlock(false); }

}  // namespace

namespace Themes {
VG_DESCRIBE(SignUpChestTexture) { VG_FIELDS(notClaim, claimed); }
VG_DESCRIBE(ThemeData_SignUp) { VG_FIELDS(banner, specialChestIcon, chestTextures, blinkEffect); }
}  // namespace Themes

VG_DESCRIBE(ThemeConfig_SignUp) { VG_FIELDS(themeConfig); }

VG_DESCRIBE(SignupDateItem) {
  VG_FIELDS(lb_date, img_today, img_claimed, img_mask, lb_itemCount, img_reward, btn_claim, padding_Claimed,
            padding_ItemCount, padding_Reward);
}

void SignupDateItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // Later parts lie over earlier ones: the shade covers the reward and the claimed mark, while the
  // count and the date are drawn on top of it. Missing or hidden parts are skipped.
  for (UIObject* part :
       std::initializer_list<UIObject*>{img_today.get(), img_reward.get(), img_claimed.get(), img_mask.get(),
                                        lb_itemCount.get(), lb_date.get(), btn_claim.get()})
    if (part && part->visible) part->Draw();
}

VG_DESCRIBE(SignupPop) {
  VG_FIELDS(weekdayTemplate, lineTemplateH, lineTemplateV, borderTop, borderBottom, borderLeft, borderRight,
            rankTipTemplate, blinkTemplate, timer, lblDes, lb_titleBG, dayTemplate, btn1, btn2, btn3, btn4, btn5,
            percentBar, themeConfig);
}

// Copies a template under this pop-up's node and makes the copy visible, whatever the template's
// own state. Each copy has to be kept in a member that Init, destroyGrid or destroyTips clears, or
// it would outlive its use.
template <class T>
Ref<T> SignupPop::cloneOf(const Ref<T>& original) {
  T& copy = engine::clone(*original, &node());
  copy.visible = true;
  return Ref<T>(&copy);
}

void SignupPop::Init() {
  Super::Init();
  // Labels from an earlier Init go first, so that a second call does not leave two sets of
  // headings.
  for (Ref<Label>& label : weekdays) UIObject::TryDestroy(label.get());
  weekdays.clear();
  // The headings start at Sunday, which fixes the meaning of `start`: 0 puts the first day under
  // Sunday, 3 under Wednesday.
  for (int column = 0; column < kColumns; ++column) {
    Ref<Label> label = cloneOf(weekdayTemplate);
    label->txt = text(std::string("Calendar.") + kWeekdays[column]);
    label->rect.x = borderLeft->rect.x + static_cast<float>(column * kCell);
    weekdays.push_back(label);
  }
  // The order matters: a button, its tip label and its threshold share the index of a chest in the
  // sorted list.
  btnClaims = {btn1, btn2, btn3, btn4, btn5};
}

void SignupPop::OnPush(const Value& param) {
  Super::OnPush(param);
  // Cleared before the build, which already reads the current calendar; left set, it would make
  // the next Update build everything again.
  SignUpCalendar::Updated = false;
  // The theme has to come first, because InitSignupConfig takes the banner, the glow and the chest
  // pictures from it.
  InitThemeConfig();
  InitSignupConfig();
}

void SignupPop::InitThemeConfig() {
  currentThemeData = nullptr;
  // Without a configuration currentThemeData stays null, and each use of it tests for that.
  if (!themeConfig) return;
  using Festival = Constant::FestivalThemeCategory::Type;
  static constexpr Festival kDefined[] = {
      Constant::FestivalThemeCategory::Normal, Constant::FestivalThemeCategory::HallowsDay,
      Constant::FestivalThemeCategory::Christmas, Constant::FestivalThemeCategory::Valentine,
      Constant::FestivalThemeCategory::StarsilverChest};
  const Hash seed = GameMain::getSeed();
  Festival category = Constant::FestivalThemeCategory::Normal;
  // The seed's number is cast only after it is found among the defined festivals; any other number
  // leaves the normal theme.
  if (seed.has("calendarTheme") &&
      Util::CheckEnumContainsValue<Festival>(kDefined, seed.child("calendarTheme").toInt()))
    category = static_cast<Festival>(seed.child("calendarTheme").toInt());
  themeConfig->InitializeTheme(category);
  currentThemeData = themeConfig->GetCurrentThemeData();
}

// Destroys the lines, the day cells and the glow, and empties their lists so that DrawItem cannot
// reach a destroyed widget. Tips and weekday labels are left alone, having their own lifetimes.
void SignupPop::destroyGrid() {
  for (auto* list : {&hLines, &vLines})
    for (Ref<Label>& line : *list) UIObject::TryDestroy(line.get());
  hLines.clear();
  vLines.clear();
  for (Ref<SignupDateItem>& cell : cells) UIObject::TryDestroy(cell.get());
  cells.clear();
  if (blinkClone) UIObject::TryDestroy(blinkClone.get());
  blinkClone = nullptr;
}

void SignupPop::destroyTips() {
  for (Ref<Label>& label : rankTipLbls) UIObject::TryDestroy(label.get());
  rankTipLbls.clear();
}

// The index counts from 0 and the rewards from day 1, hence the + 1. A reward of several items has
// no single count to show, so the text stays empty.
std::string SignupPop::GetItemCountOfDailyReward(int dayIndex) const {
  const Shared<SignUpChest> reward = SignUpCalendar::GetDailyRewardByDay(dayIndex + 1);
  if (!reward || reward->Items.size() != 1) return {};
  return timesCount("X{}", reward->Items.values().front().toText());
}

// One item shows its own picture. Several items share the theme's chest icon, or get 0 when there
// is no theme, and a day without a reward gives 0 too.
int SignupPop::GetItemIdOfDailyReward(int dayIndex) const {
  const Shared<SignUpChest> reward = SignUpCalendar::GetDailyRewardByDay(dayIndex + 1);
  if (!reward || reward->Items.size() == 0) return 0;
  if (reward->Items.size() == 1) return idAfterPrefix(reward->Items.keys().front());
  return currentThemeData ? idAfterPrefix(currentThemeData->specialChestIcon) : 0;
}

std::string SignupPop::GetIconOfDailyReward(int dayIndex) const {
  const int id = GetItemIdOfDailyReward(dayIndex);
  return id < 1 ? std::string() : "i" + std::to_string(id);
}

// Rebuilds the whole grid from SignUpCalendar. It may be called at any time after the theme is
// chosen, since it destroys the former grid first.
void SignupPop::InitSignupConfig() {
  destroyGrid();
  if (currentThemeData) {
    if (currentThemeData->banner) lb_titleBG->image = currentThemeData->banner;
    if (currentThemeData->blinkEffect) blinkTemplate->image = currentThemeData->blinkEffect;
  }
  signDays = SignUpCalendar::SignedDaysCount();
  // The offset has to stay within one row, because it is added to each day to find its cell.
  start = std::clamp(SignUpCalendar::FirstDayOfWeek(), 0, kColumns - 1);
  dayCount = SignUpCalendar::DaysTotal();
  today = SignUpCalendar::Today();
  landingNotGetDay = SignUpCalendar::landingNotGetDay();
  chests = SignUpCalendar::RewordChests();
  const std::vector<int>& signedState = SignUpCalendar::SignedDays();
  lblDes->txt = text("LogInCalendar.Tip");

  const float left = borderLeft->rect.x, top = borderTop->rect.y;
  const int rows = rowsOf(start, dayCount);
  const float height = static_cast<float>(rows * kCell);
  // The number of rows changes with the month, so the side borders are stretched and the bottom
  // one moved each time.
  borderLeft->rect.height = borderRight->rect.height = height;
  borderBottom->rect.y = top + height;
  // Only inner lines are cloned, the borders being the outer edges: five rows get four lines
  // between them.
  for (int row = 1; row < rows; ++row) {
    Ref<Label> line = cloneOf(lineTemplateH);
    line->rect = {left, top + static_cast<float>(row * kCell), borderTop->rect.width, kLine};
    hLines.push_back(line);
  }
  for (int column = 1; column < kColumns; ++column) {
    Ref<Label> line = cloneOf(lineTemplateV);
    line->rect = {left + static_cast<float>(column * kCell), top, kLine, height};
    vLines.push_back(line);
  }
  for (int day = 1; day <= dayCount; ++day) {
    // With start 3, day 1 has index 3, so column 3 of row 0, and day 31 has index 33, so column 5
    // of row 4.
    const int cellIndex = start + day - 1, column = cellIndex % kColumns, row = cellIndex / kColumns;
    Ref<SignupDateItem> cell = cloneOf(dayTemplate);
    cell->node().name = Global::Format("SignupItem({0},{1})(Clone)", {column, row});
    cell->rect.x = left + static_cast<float>(column * kCell);
    cell->rect.y = top + static_cast<float>(row * kCell);
    cell->lb_date->txt = std::to_string(day);
    cell->lb_itemCount->txt = GetItemCountOfDailyReward(day - 1);
    cell->img_reward->SetId(GetItemIdOfDailyReward(day - 1));
    cell->btn_claim->OnClick = guard([this, day] { EventHandle_ClickDailyButton(day); });
    // A day beyond the list of states counts as Neither instead of being read out of range.
    const int state = static_cast<std::size_t>(day - 1) < signedState.size()
                          ? signedState[static_cast<std::size_t>(day - 1)]
                          : SignUpCalendar::Neither;
    // A day without a login is struck out only up to today. Days still to come, and days with a
    // login but no signature, carry no mark.
    if (state == SignUpCalendar::Neither && day <= today) {
      cell->img_claimed->image = Picture::load("Textures/UI/Signup/ban");
      cell->img_claimed->SetVisible(true);
    } else if (state == SignUpCalendar::Signed) {
      cell->img_claimed->image = Picture::load("Textures/UI/Signup/claimed");
      cell->img_claimed->SetVisible(true);
    } else {
      cell->img_claimed->SetVisible(false);
    }
    cell->img_mask->SetVisible(day > today);
    // The shade over the days to come would swallow their dark dates.
    if (day > today) cell->lb_date->SetTextColor(engine::Theme::color("creamSoft"));
    cell->isToday = day == today;
    cell->img_today->SetVisible(cell->isToday);
    const auto place = [](Widget& widget, const Rect& padding) { widget.rect = padding; };
    place(*cell->img_claimed, cell->padding_Claimed);
    place(*cell->lb_itemCount, cell->padding_ItemCount);
    place(*cell->img_reward, cell->padding_Reward);
    cells.push_back(cell);
  }
  // This fills rankArr, which the bar reads in the next call, so the two cannot be swapped.
  InitBtnClaimsLightAndText();
  AdjustPrecentBar(rankArr);
  // The title takes its month and year from the running calendar clock, not from the month and
  // year of the last answer.
  const SignUpCalendar::Date date = SignUpCalendar::dateOf(SignUpCalendar::CalendarTime());
  if (title)
    title->txt =
        Datas::getArString("LogInCalendar.LogInReward",
                           {date.year, text(std::string("Calendar.") + SignUpCalendar::monthName(date.month))});
}

void SignupPop::InitBtnClaimsLightAndText() {
  destroyTips();
  // A slot without a chest keeps -1, and barValue passes over thresholds below 1.
  rankArr.assign(kChests, -1);
  const Rect bar = percentBar->rect;
  for (int index = 0; index < kChests; ++index) {
    Ref<Label> label = cloneOf(rankTipTemplate);
    // The labels stand at quarter steps of the bar less 100: for a width of 500 they lie 0, 100,
    // 200, 300 and 400 from its left edge.
    label->rect.x = bar.x + static_cast<float>(index) * (bar.width - 100) / 4;
    label->txt.clear();
    rankTipLbls.push_back(label);
  }
  // Sorting lets the index alone pair each chest with its button, label and threshold, and makes
  // the first match below the lowest chest.
  std::ranges::stable_sort(chests, {}, [](const Shared<SignUpChest>& chest) { return chest->ChestId; });
  // Read again, because a check-in may have added a signed day since the grid was built.
  signDays = SignUpCalendar::SignedDaysCount();
  // The days still to be signed are the ones after today, and today itself until it is signed: a login waiting to be
  // signed is one of them as much as a day without a login yet.
  const bool todayToSign = static_cast<std::size_t>(today - 1) < SignUpCalendar::SignedDays().size() && today >= 1 &&
                           SignUpCalendar::SignedDays()[static_cast<std::size_t>(today - 1)] != SignUpCalendar::Signed;
  Ref<Button> blinking;
  // Stops at the shorter list, so chests beyond the buttons are not shown and spare buttons keep
  // their state.
  for (std::size_t index = 0; index < chests.size() && index < btnClaims.size(); ++index) {
    const Shared<SignUpChest>& chest = chests[index];
    const Ref<Button>& button = btnClaims[index];
    rankArr[index] = chest->ChestId;
    button->OnClick = guard([this, id = chest->ChestId] { ShowChestDetail(id); });
    if (currentThemeData && index < currentThemeData->chestTextures.size()) {
      const Themes::SignUpChestTexture& looks = currentThemeData->chestTextures[index];
      button->SetBackground(chest->Claimed ? looks.claimed : looks.notClaim);
    }
    // A chest that can no longer be reached this month keeps an empty label. On day 20 of 30, with
    // today unsigned and 12 days signed, 11 days remain: chest 21 needs 9 and is labelled, chest
    // 28 needs 16 and is not.
    if (chest->Claimed)
      rankTipLbls[index]->txt = text("Common.Received");
    else if (chest->ChestId - signDays <= dayCount - today + (todayToSign ? 1 : 0))
      rankTipLbls[index]->txt = countPhrase("LogInCalendar.XDays", chest->ChestId);
    // Only the first chest that is open and not yet taken gets the glow.
    if (!blinking && chest->ChestId - signDays <= 0 && chest->CanClaim && !chest->Claimed) blinking = button;
  }
  if (blinking) {
    // One glow is kept and moved from chest to chest; it is cloned only when none exists.
    if (!blinkClone) blinkClone = cloneOf(blinkTemplate);
    blinkClone->node().name = "blinkChestEffect(Clone)";
    // The glow stands out around the chest.
    blinkClone->rect.x = blinking->rect.x + (blinking->rect.width - blinkClone->rect.width) / 2;
    // Centres the glow on the button. A glow 120 high on a button 80 high starts 20 above the
    // button's top.
    blinkClone->rect.y = blinking->rect.y + (blinking->rect.height - blinkClone->rect.height) / 2;
  } else if (blinkClone) {
    // With nothing left to claim the glow is removed, so that it does not stay on a chest just
    // taken.
    UIObject::TryDestroy(blinkClone.get());
    blinkClone = nullptr;
  }
}

// Gives each gap between neighbouring chests the same share of the bar, however many days it
// spans, and moves evenly within a gap. With kSteps at 4, thresholds 3, 7, 14, 21, 28 and 10
// signed days, the value is 25 * (1 + 3 / 7) + 5, about 40.7. The thresholds must be in rising
// order, with unused slots last.
double SignupPop::barValue(int signedDays, const std::vector<int>& thresholds) {
  constexpr int kSteps = kChests - 1;
  constexpr double kStart = 5;
  if (thresholds.empty() || signedDays < thresholds[0]) return kStart;
  // The first chest stands at the start of the bar: reaching it keeps the bar there even when no chest follows.
  double value = kStart;
  for (std::size_t k = 1; k < thresholds.size() && k < static_cast<std::size_t>(kChests); ++k) {
    if (thresholds[k] < 1) continue;
    // A chest already reached puts the bar at its mark, and the loop goes on to see how far the
    // next gap is filled.
    if (thresholds[k] <= signedDays) {
      value = 100.0 * static_cast<double>(k) / kSteps + kStart;
      continue;
    }
    // The previous threshold is at most signedDays and the current one is above it, so the
    // division below cannot be by zero.
    const double previous = thresholds[k - 1];
    value =
        100.0 / kSteps *
            (static_cast<double>(k - 1) + (signedDays - previous) / (static_cast<double>(thresholds[k]) - previous)) +
        kStart;
    // The thresholds rise, so no later one can have been reached.
    break;
  }
  return value;
}

// Uses the signDays that InitBtnClaimsLightAndText has just read, so it is called after that
// method.
void SignupPop::AdjustPrecentBar(const std::vector<int>& thresholds) {
  percentBar->Init(barValue(signDays, thresholds), 100);
}

// Opens each untaken chest whose number of signed days has been reached: chest 7 opens at 7, since
// 7 - 7 is below 1. A taken chest is shut.
void SignupPop::UpdateTotalChestState() {
  for (const Shared<SignUpChest>& chest : chests)
    chest->CanClaim = chest->Claimed ? false : chest->ChestId - SignUpCalendar::SignedDaysCount() < 1;
}

// The first call draws the chests with their CanClaim from before the check-in. Once
// UpdateTotalChestState has opened what the new day earned, the buttons are set again so that such
// a chest gets its glow at once.
void SignupPop::RefreshAfterDailySignup() {
  InitSignupConfig();
  UpdateTotalChestState();
  InitBtnClaimsLightAndText();
  AdjustPrecentBar(rankArr);
}

// Marks the chest in the shared object and sets the row again, so its label changes and the glow
// passes to the next open chest. An unknown number marks nothing.
void SignupPop::ClaimRewards(int rewardDays) {
  const auto found =
      std::ranges::find(chests, rewardDays, [](const Shared<SignUpChest>& chest) { return chest->ChestId; });
  if (found != chests.end()) (*found)->Claimed = true;
  InitBtnClaimsLightAndText();
}

// Chooses by the reward: several items, or a single item that is itself a chest, open the detail
// menu, and any other single item checks in directly. A day without a reward does nothing.
void SignupPop::EventHandle_ClickDailyButton(int day) {
  const Shared<SignUpChest> reward = SignUpCalendar::GetDailyRewardByDay(day);
  if (!reward || reward->Items.size() == 0) return;
  if (reward->Items.size() > 1) {
    MenuMgr::Instance().PushMenu("ChestDetail",
                                 Hash{{"ID", reward->ChestId},
                                      {"Category", Category::DailySignup},
                                      {"subItems", reward->Items},
                                      {"canclaim", reward->CanClaim},
                                      {"claimed", reward->Claimed}},
                                 "trans_pop");
    return;
  }
  const int itemId = idAfterPrefix(reward->Items.keys().front());
  if (MyItems::GetItemCategory(itemId) == Category::Chest) {
    // Here ID is the day and ChestID the item, whose contents come from the chest table under a
    // key such as "i205".
    MenuMgr::Instance().PushMenu("ChestDetail",
                                 Hash{{"ID", day},
                                      {"ChestID", itemId},
                                      {"Category", Category::DailySignup_SingleChest},
                                      {"subItems", Datas::Instance().chestlist().child("i" + std::to_string(itemId))},
                                      {"canclaim", reward->CanClaim},
                                      {"claimed", reward->Claimed}},
                                 "trans_pop");
    return;
  }
  // A direct check-in needs the day on the list of logins not yet rewarded. Claimed is tested too,
  // because that list is a copy which a check-in does not shorten.
  for (const int waiting : landingNotGetDay)
    if (waiting == day && reward->CanClaim && !reward->Claimed) CheckIn(day);
}

void SignupPop::CheckIn(int day) {
  MenuMgr& menus = MenuMgr::Instance();
  // While the block is up a second click sends nothing, so one day is not signed twice.
  if (menus.netBlock()) return;
  LoomNet::UserCheckIn(
      [self = Ref(this), day, sentIn = SignUpCalendar::HeldMonth()](const Hash& answer) {
        unblock();
        SignUpCalendar::SignedIn(answer, day, sentIn);
        if (self) self->RefreshAfterDailySignup();
      },
      // A refusal lifts the block and tells its reason, unless the day was signed on the ruler's other device, which
      // marks it signed here; a lost answer is retried, for the realm may have signed the day.
      [self = Ref(this), day, sentIn = SignUpCalendar::HeldMonth()](const std::string&, const std::string& code) {
        unblock();
        // Says nothing for kSignedAlready, which is not among the codes it has words for; that
        // case goes on to mark the day.
        SignUpCalendar::TellOfRefusal(code);
        if (code != SignUpCalendar::kSignedAlready) return;
        SignUpCalendar::SignedElsewhere(day, sentIn);
        if (self) self->RefreshAfterDailySignup();
      },
      day);
  menus.SetNetBlock(true);
}

void SignupPop::ShowChestDetail(int chestId) {
  const auto found =
      std::ranges::find(chests, chestId, [](const Shared<SignUpChest>& chest) { return chest->ChestId; });
  if (found == chests.end()) return;
  const Shared<SignUpChest>& chest = *found;
  // remainDays is what is still missing: chest 14 with 10 signed days gives 4, and a chest already
  // reached gives 0 or less.
  MenuMgr::Instance().PushMenu("ChestDetail",
                               Hash{{"ID", -1},
                                    {"rewardId", chestId},
                                    {"remainDays", chestId - signDays},
                                    {"canclaim", chest->CanClaim},
                                    {"claimed", chest->Claimed},
                                    {"Category", Category::SignRewordChest},
                                    {"subItems", chest->Items}},
                               "trans_pop");
}

void SignupPop::Update() {
  Super::Update();
  // Picks up any answer applied while the pop-up is open, such as the one for a new day.
  // InitSignupConfig is enough here, since getConfigOk has already worked out CanClaim for the new
  // chests.
  if (SignUpCalendar::Updated) {
    SignUpCalendar::Updated = false;
    InitSignupConfig();
  }
  // The calendar time holds the calendar's own zone already.
  timer->txt = Assets::Script::Common::Utility::DateTime(SignUpCalendar::CalendarTime(), "HH:mm");
}

// Removes the clones that belong to one showing. The weekday labels stay, being made in Init and
// not in OnPush.
void SignupPop::OnPop() {
  Super::OnPop();
  destroyGrid();
  destroyTips();
}

// Lets go of the shared chests. destroyTips may run again here because it leaves an empty list
// behind.
void SignupPop::OnPopOver() {
  Super::OnPopOver();
  chests.clear();
  destroyTips();
}

// The order sets what covers what: cells lie over the grid lines, the borders over the cells, and
// the glow behind the chest buttons.
void SignupPop::DrawItem() {
  for (const Ref<Label>& label : weekdays) label->Draw();
  borderTop->Draw();
  timer->Draw();
  for (const Ref<Label>& line : hLines) line->Draw();
  for (const Ref<Label>& line : vLines) line->Draw();
  for (const Ref<SignupDateItem>& cell : cells) cell->Draw();
  for (const Ref<Label>& label : rankTipLbls) label->Draw();
  for (const auto& border : {borderBottom, borderLeft, borderRight, borderTop}) border->Draw();
  percentBar->Draw();
  lblDes->Draw();
  if (blinkClone) blinkClone->Draw();
  for (const Ref<Button>& button : btnClaims) button->Draw();
  // Puts the tint back to white for whatever is drawn next but keeps the current alpha, so a fade
  // in progress is not cut off.
  Gui::setColor({1, 1, 1, Gui::color().a});
}

}  // namespace vellgard
