/*
 * Lets the player pick a boss's level with a slider or a number field and posts the summons.
 * OnPush takes the item and the highest level from its parameter and sets the range; after that
 * the slider holds the choice, and Update copies it to the texts. The price lies in a stored
 * preference, where 0 means that an owned item is used. summonBoss chooses the request by the
 * item's id, and onSummoned settles the cost, closes the menus and moves the map to the boss.
 */
#include "bosses/screens/SelectPersonalBossLevel.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "events/RewardLine.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Read afresh wherever the price is needed, so the stored number is what the buttons, the form and
// the payment share. onSummoned puts it back to 0.
constexpr char kGemsKey[] = "BossItemBuyAndUseGems";

// Both ends belong to the range: 81002 is personal, 81003 is neither. An id in neither range gets
// no boss name and posts no request.
bool summonsPersonal(int item) { return item >= 81000 && item <= 81002; }
bool summonsRally(int item) { return item >= 81100 && item <= 81102; }

}  // namespace

VG_DESCRIBE(SelectPersonalBossLevel) {
  VG_FIELDS(bg, titleName, bossName, curLevel, description, sliderFrame, slider, useCnt, confirm, confirm_buy,
            img_gems);
}

int SelectPersonalBossLevel::gems() const { return engine::preferences::getInt(kGemsKey); }

void SelectPersonalBossLevel::Init() {
  Super::Init();
  // maxUse is still 1 here. The field keeps a reference to it, so the limit that OnPush sets later
  // counts for typed levels too.
  BindLevelField(*useCnt, *slider, maxUse, defValue);
  slider->valueChangedFunc = guard([this](std::int64_t value) { handlerSliderValueChanged(value); });
  confirm->OnClick = guard([this] { summonBoss(); });
  confirm_buy->OnClick = guard([this] { summonBoss(); });
}

// The slider starts at the top of its range, so the highest level is the one offered first.
void SelectPersonalBossLevel::SetOwnedCnt(int cnt) {
  maxUse = cnt;
  slider->Init(cnt);
  slider->SetMinValue(defValue);
  slider->SetCurValue(cnt);
}

void SelectPersonalBossLevel::OnPush(const Value& param) {
  Super::OnPush(param);
  if (param.isNull()) return;
  m_data = param.as<Hash>();
  // A level below 1 is raised to defValue, so the range holds at least one level.
  const int maxLevel = std::max(defValue, m_data.child("maxLevel").toInt());
  SetOwnedCnt(maxLevel);
  personalBossConfigGds = PersonalBossConfigGDS::Instance().GetPersonalBossConfigGDS(itemId());
  rallyBossConfigGds = RallyBossConfigGDS::Instance().GetRallyBossConfigGDS(itemId());
  titleName->txt = Datas::getArString("PersonalBoss.Choice_Title");
  const int kills = m_data.child("upgradeKillNumber").toInt();
  description->SetVisible(kills != 0);
  if (kills != 0) description->txt = Datas::getArString("PersonalBoss.Choice_Tips", {kills, maxLevel});
  curLevel->txt = Datas::getArString("PersonalBoss.Choice_Lv", {maxLevel});
  useCnt->txt = std::to_string(maxLevel);
  // Both tables were asked for the same id; its range decides which row gives the name. A missing
  // row leaves the name empty.
  const auto& row = summonsPersonal(itemId()) ? personalBossConfigGds : rallyBossConfigGds;
  bossName->txt = row && (summonsPersonal(itemId()) || summonsRally(itemId())) ? row->displayName() : "";
  confirm->txt = Datas::getArString("Common.Confirm");
  confirm_buy->txt = std::to_string(gems());
}

// The slider has the last word: whatever the texts held is written over with its value.
void SelectPersonalBossLevel::Update() {
  Super::Update();
  useCnt->txt = std::to_string(slider->GetCurValue());
  curLevel->txt = Datas::getArString("PersonalBoss.Choice_Lv", {slider->GetCurValue()});
}

void SelectPersonalBossLevel::DrawItem() {
  // With a price the button with the gems stands in for the plain one. Both lead to summonBoss,
  // which reads the price itself.
  const bool buys = gems() != 0;
  confirm->SetVisible(!buys);
  confirm_buy->SetVisible(buys);
  img_gems->SetVisible(buys);
  Super::DrawItem();
}

void SelectPersonalBossLevel::handlerSliderValueChanged(std::int64_t value) { useCnt->txt = std::to_string(value); }

std::string SelectPersonalBossLevel::filterLevel(Slider& slider, int most, const std::string& typed) {
  const std::string digits = Global::FilterStringToNumberStr(typed);
  // At most nine digits are read, so the number stays below 1,000,000,000 however long the text.
  // With `most` at 30, "45" becomes 30, and "0" gives an empty text with the slider at 0.
  std::int64_t level = digits.empty() ? 0 : Global::INT64(Value(digits.substr(0, 9)));
  if (level < 1) level = 0;
  if (level > most) level = most;
  slider.SetCurValue(level);
  return level == 0 ? "" : std::to_string(level);
}

// Text with a digit in it is returned untouched, since filterLevel has already limited it while it
// was typed. Otherwise the slider is set back along with the text.
std::string SelectPersonalBossLevel::endLevelInput(Slider& slider, int lowest, const std::string& input) {
  if (!Global::FilterStringToNumberStr(input).empty()) return input;
  slider.SetCurValue(lowest);
  return std::to_string(lowest);
}

void SelectPersonalBossLevel::BindLevelField(InputText& field, Slider& slider, const int& most, int lowest) {
  constexpr int kNumberPad = 4;
  field.type = kNumberPad;
  field.filterInputFunc = [&slider, &most](const std::string& /*old*/, const std::string& typed) {
    return filterLevel(slider, most, typed);
  };
  field.inputDoneFunc = [&slider, lowest](const std::string& typed) { return endLevelInput(slider, lowest, typed); };
  field.txt = std::to_string(lowest);
}

std::string SelectPersonalBossLevel::handlerFilterInputFunc(const std::string& /*oldStr*/, const std::string& newStr) {
  return filterLevel(*slider, maxUse, newStr);
}

std::string SelectPersonalBossLevel::handlerInputDoneFunc(const std::string& input) {
  return endLevelInput(*slider, defValue, input);
}

// The order of the values is what the request expects. A price of 50 ends the form with 1, 50; an
// owned item ends it with 0, 0.
std::vector<Value> SelectPersonalBossLevel::summonForm(int cityId, int itemId, std::int64_t level, int gems) {
  return {cityId, itemId, level, gems != 0 ? 1 : 0, gems};
}

void SelectPersonalBossLevel::summonBoss() {
  const int price = gems();
  // When the price is not covered the window closes and nothing is posted.
  if (!Payment::instance().CheckGems(price)) {
    Global::Log("钱不够，打开充值界面，原逻辑");
    return closeSelf();
  }
  Global::Log("钱够，召唤Boss============");
  const auto form = summonForm(GameMain::instance().getCurCityId(), itemId(), slider->GetCurValue(), price);
  const auto done = guard([this](const Hash& answer) { onSummoned(answer); });
  if (summonsPersonal(itemId()))
    LoomNet::reqSummonPersonalBoss(form, done);
  else if (summonsRally(itemId()))
    LoomNet::reqSummonRallyBoss(form, done);
}

void SelectPersonalBossLevel::onSummoned(const Hash& answer) {
  if (!answer["ok"].toBool()) return;
  // A lure bought with the summoning is paid for and used at once: the gems go, and no owned lure.
  const int price = gems();
  // The price has to be read before this reset; read afterwards it would be 0, and a bought
  // summons would take an owned item instead of the gems.
  engine::preferences::setInt(kGemsKey, 0);
  const int item = itemId();
  // What follows the close works with the locals, the answer and a static method, and no longer
  // with the window's fields.
  closeSelf();
  if (price != 0)
    Payment::instance().SubtractGems(price);
  else
    MyItems::instance().subtractItem(item);
  MenuMgr& menus = MenuMgr::Instance();
  menus.PushMessage(Datas::getArString("PersonalBoss.Reward_Summoned") + getRewardDetails(answer["data"]));
  GameMain::instance().gotoMap(answer.at("data.boss_LX").toInt(), answer.at("data.boss_LY").toInt());
  menus.PopMenu("InventoryMenu");
  menus.PopVistaMenuPane();
}

std::string SelectPersonalBossLevel::getRewardDetails(const Hash& data) {
  const Hash rewards = data.child("reward");
  std::vector<std::pair<std::int64_t, std::int64_t>> items;
  // Each entry is keyed by the item's id, with the count as its value: {"81000": 2} gives the pair
  // 81000, 2. The first key is read, and an entry without keys is skipped.
  for (const Hash& entry : rewards ? rewards.values() : std::vector<Hash>())
    if (const auto keys = entry.keys(); !keys.empty())
      items.emplace_back(Global::INT32(Value(keys.front())), entry.child(keys.front()).toInt());
  const std::string line = rewardLine(items);
  // The leading spaces part the rewards from the message they are appended to.
  return line.empty() ? std::string() : "  " + line + ".";
}

void SelectPersonalBossLevel::closeSelf() { MenuMgr::Instance().PopMenu("SelectPersonalBossLevel"); }

}  // namespace vellgard
