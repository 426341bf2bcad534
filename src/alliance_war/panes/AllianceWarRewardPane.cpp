// What the alliance war paid the player: his honour, the alliance points it became and the alliance's bonus, with
// the button that claims them. The figures are kept on the device, for each ruler, once they come.
#include "alliance_war/panes/HonourPanes.h"

#include <fmt/format.h>

#include "Views/Common/VistaInput.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/device/Preferences.h"

namespace vellgard {
namespace {

AllianceWarController& war() { return AllianceWarController::Instance(); }
std::string localized(std::string_view key) { return VistaMediator::GetLocalizedString(key); }

// Writes the same three keys that itemsFrom reads; a key changed in one alone would lose that
// figure from the stored copies.
Hash itemsOf(const std::vector<AlliWarDataClass::ItemRewardData>& items) {
  Hash list = Hash::make();
  for (const auto& item : items) list.push(Hash{{"iconId", item.iconId}, {"desc", item.desc}, {"num", item.num}});
  return list;
}

std::vector<AlliWarDataClass::ItemRewardData> itemsFrom(const Hash& list) {
  std::vector<AlliWarDataClass::ItemRewardData> items;
  for (const Hash& item : list.items())
    items.push_back({.iconId = item.child("iconId").toInt(),
                     .desc = item.child("desc").toText(),
                     .num = item.child("num").toInt()});
  return items;
}

}  // namespace

VG_DESCRIBE(AllianceWarRewardPane) {
  VG_FIELDS(privateHonorLab, convertedAPLab, noAwardHintLab, haveClaimHintLab, allianceBonusList, allianceBonusBg,
            awardDetailGo, noAwardHintGo, claimBtn);
}

// World and ruler are both part of the key, so two rulers on one device, or one id in two worlds,
// never read each other's copy.
std::string AllianceWarRewardPane::SaveKey() {
  const Datas& datas = Datas::Instance();
  return fmt::format("{}_{}_{}", AWARD_SAVE_KEY, datas.worldid(), datas.tvuid());
}

// A copy stored before the copies were kept for each ruler lies under the device-wide key: it is the ruler's who
// reads first without a copy of his own, and moves to his key.
void AllianceWarRewardPane::AdoptDeviceWideCopy() {
  namespace preferences = engine::preferences;
  const std::string own = SaveKey();
  // A ruler who has a copy of his own keeps it, and the device-wide one stays for another who has
  // none.
  if (preferences::has(own) || !preferences::has(AWARD_SAVE_KEY)) return;
  // Written under the new key before the old one is removed, so that a stop between the two steps
  // leaves two copies and not none.
  preferences::setString(own, preferences::getString(AWARD_SAVE_KEY));
  preferences::remove(AWARD_SAVE_KEY);
}

// Clears data before anything else, its state included, so false means that the caller holds empty
// figures and no longer what he passed in.
bool AllianceWarRewardPane::GetRewardDataFromLocal(AlliWarDataClass::RewardData& data) {
  data = {};
  AdoptDeviceWideCopy();
  const std::string stored = engine::preferences::getString(SaveKey());
  if (stored.empty()) return false;
  try {
    const Hash saved = JSONParse::Parse(stored);
    if (!saved) return false;
    data.awardState = static_cast<AwardState>(saved.child("awardState").toInt());
    data.totalHonor = saved.child("totalHonor").toInt();
    data.convertedAP = saved.child("convertedAP").toInt();
    data.allianceBonus = itemsFrom(saved.child("allianceBonus"));
    data.additionalBonus = itemsFrom(saved.child("additionalBonus"));
    return true;
  } catch (const std::exception&) {
    // A failure halfway may have filled some fields already; they are emptied so that no half-read
    // reward is shown.
    data = {};
    return false;
  }
}

void AllianceWarRewardPane::SaveRewardDataToLocal(const AlliWarDataClass::RewardData& data) {
  const Hash saved{{"awardState", static_cast<int>(data.awardState)},
                   {"totalHonor", data.totalHonor},
                   {"convertedAP", data.convertedAP},
                   {"allianceBonus", itemsOf(data.allianceBonus)},
                   {"additionalBonus", itemsOf(data.additionalBonus)}};
  engine::preferences::setString(SaveKey(), saved.toJson());
}

// A claimed reward whose answer still names its figures shows them: the stored copy may be missing (a new device)
// or be that of an earlier war.
AlliWarDataClass::RewardData AllianceWarRewardPane::RewardShown(AlliWarDataClass::RewardData answer) {
  // Stored only while unclaimed, when the figures are to be had; the copy therefore carries the
  // state notClaimed, even when it is read after the claim.
  if (answer.awardState == AwardState::notClaimed) SaveRewardDataToLocal(answer);
  // A claimed answer with 500 honour is shown as it came; one with 0 honour, 0 points and no
  // alliance bonus is replaced by the stored copy. The additional bonus does not count here.
  const bool detailed = answer.totalHonor != 0 || answer.convertedAP != 0 || !answer.allianceBonus.empty();
  // The result is not looked at: without a readable copy the reward returned is empty, and the
  // pane shows zeros and no bonus.
  if (answer.awardState == AwardState::haveClaimed && !detailed) GetRewardDataFromLocal(answer);
  return answer;
}

void AllianceWarRewardPane::Init() {
  AllianceWarPaneBase::Init();
  claimBtn->onClick.set(guard([this] { ReqClaimAward(); }));
}

bool AllianceWarRewardPane::RegisterUIHandler() {
  // The handlers below are added only when hearing has just begun, so calling this from each Show
  // is harmless.
  if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
  hear(events().onReqWarRewardData, "reward", [this](const auto& data) { OnReqWarRewardData(data); });
  hear(events().onReqClaimReward, "claim", [this](bool isOk) { OnReqClaimAward(isOk); });
  return true;
}

void AllianceWarRewardPane::Show() {
  RegisterUIHandler();
  // While the flag stays set, later Shows send no request and keep what the answer filled in. Both
  // areas are hidden first, so that the template's texts do not appear before the answer.
  if (!std::exchange(isRewardInit, true)) {
    awardDetailGo->setActive(false);
    noAwardHintGo->setActive(false);
    war().ReqAllianceWarRewardData();
  }
  AllianceWarPaneBase::Show();
}

void AllianceWarRewardPane::OnReqWarRewardData(const Shared<AlliWarDataClass::RewardData>& data) {
  // The pane is shown even for an answer without data; the two areas then stay as they were.
  AllianceWarPaneBase::Show();
  if (data) InitReward(*data);
}

// Two states share the hint area and differ in its text; the other two share the detail area,
// where either the claim button or the claimed hint is on, never both.
void AllianceWarRewardPane::SetAwardState(AwardState state) {
  mAwardState = state;
  switch (state) {
    case AwardState::noAward:
    case AwardState::calculating:
      noAwardHintGo->setActive(true);
      awardDetailGo->setActive(false);
      noAwardHintLab->text = localized(state == AwardState::noAward ? "Allw.NoReward" : "Allw.NotRecieved");
      return;
    case AwardState::notClaimed:
    case AwardState::haveClaimed:
      noAwardHintGo->setActive(false);
      awardDetailGo->setActive(true);
      claimBtn->node().setActive(state == AwardState::notClaimed);
      haveClaimHintLab->node().setActive(state == AwardState::haveClaimed);
      return;
  }
}

void AllianceWarRewardPane::InitReward(AlliWarDataClass::RewardData data) {
  // The state is taken from the answer before RewardShown may swap in the stored copy. That copy
  // says notClaimed, and would bring the claim button back for a reward already claimed.
  SetAwardState(data.awardState);
  if (data.awardState == AwardState::calculating) return;
  data = RewardShown(std::move(data));
  privateHonorLab->text = Global::NumFormat(data.totalHonor);
  convertedAPLab->text = Global::NumFormat(data.convertedAP);
  InitAllianceBonus(data.allianceBonus);
}

void AllianceWarRewardPane::InitAllianceBonus(const std::vector<AlliWarDataClass::ItemRewardData>& list) {
  allianceBonusList->Clear();
  for (const auto& item : list) allianceBonusList->AddItem(Value::box(item));
  allianceBonusList->Reposition();
  // The background is fitted later, by a task, since it is measured from the rows once they are
  // laid out.
  CoHelper::Instance().StartCo(ResizeAllianceBonusBg());
}

// Fits the background to the bonus rows after a short wait, and hides it when there are none. Its
// top edge stays where it was, so it grows and shrinks at the bottom only.
engine::Task AllianceWarRewardPane::ResizeAllianceBonusBg() {
  constexpr float kMargin = 12, kLaidOut = 0.1f;
  const Ref<AllianceWarRewardPane> self(this);
  co_await engine::seconds(kLaidOut);
  // The pane or its widgets may have gone during the wait, so each is tested again before use.
  if (!self || !allianceBonusBg || !allianceBonusList) co_return;
  const int rows = allianceBonusList->GetItemCount();
  allianceBonusBg->node().setActive(rows > 0);
  if (rows == 0) co_return;
  const auto bounds = PaneWidget::boundsOf(allianceBonusList->node(), allianceBonusList->node());
  if (!bounds) co_return;
  const float height = std::ceil(bounds->size().y) + kMargin;
  // The position is the widget's centre. At y 100 with height 60 the top is 130; rows 81.2 high
  // give 82 + 12 = 94, and the centre moves to 130 - 47 = 83, which leaves the top at 130.
  const float top = allianceBonusBg->node().localPosition().y + allianceBonusBg->size.y / 2;
  allianceBonusBg->size.y = height;
  Vec3 at = allianceBonusBg->node().localPosition();
  at.y = top - height / 2;
  allianceBonusBg->node().setLocalPosition(at);
}

// Only sends the claim; the outcome comes back through the "claim" handler added in
// RegisterUIHandler.
void AllianceWarRewardPane::ReqClaimAward() { war().ReqClaimReward(); }

}  // namespace vellgard
