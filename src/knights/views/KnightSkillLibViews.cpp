/*
 * Drives the library tab and the pop-up of one skill. The tab lists the skills of the chosen
 * rarity as pooled rows, and a tap on a row opens the pop-up with the skill's id, where the
 * conditions are listed and the unlocking is requested. Both read their state from
 * GeneralSkillManager: the tab compares its revision in Update and rebuilds on a difference, while
 * the pop-up fills itself on opening and after its own request is answered. Rows must go back to
 * the pool before a pane is refilled or cleaned.
 */
#include "knights/views/KnightSkillLibViews.h"

#include "Views/Common/VistaItemCacheManager.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaScrollViewExt.h"
#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Research.h"
#include "knights/KnightSkillGDS.h"
#include "knights/views/SkillLearningViews.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::KnightSkillLib {
namespace {

using Common::VistaItemCacheManager;
using Condition = GeneralSkillManager::Condition;
constexpr auto kSkillRows = VistaItemCacheManager::CacheType::ItemKnightSkillLib;
constexpr auto kConditionRows = VistaItemCacheManager::CacheType::ItemKNSkillUnlockCondition;
constexpr int kRarities = 4;

GeneralSkillManager& library() { return GeneralSkillManager::instance(); }

std::string skillName(int skillType) { return Datas::getArString(fmt::format("KSkill.SkillName_{}", skillType)); }

VistaItemCacheManager& pool() { return VistaItemCacheManager::Instance(); }

// Lets the recycling calls pass null for a missing grid instead of dereferencing it.
Node* nodeOf(PaneWidget* widget) { return widget ? &widget->node() : nullptr; }

}  // namespace

// A row of the library.

VG_DESCRIBE(ItemKnightSkillLib) {
  VG_FIELDS(iconSp, frameSp, lockSp, pointsSp, nameLab, descLab, stateLab, costLab);
  VG_MESSAGES(OnClickItem);
}

// A pooled row may have shown another skill before, so each call sets the icon, texts, colours and
// visibility anew. What is set in one state only, such as the cost text, has to be hidden in the
// others.
void ItemKnightSkillLib::Init(int skillType, std::function<void(int)> onClick) {
  SkillType = skillType;
  mOnClick = std::move(onClick);
  node().name = fmt::format("Skill{}", skillType);
  const int rare = KnightSkillGDS::Instance().rarityOf(skillType);
  iconSp->setPicture(skillPicture(skillType));
  frameSp->setPicture(rarityFrame(rare));
  nameLab->text = skillName(skillType);
  nameLab->setTextColor(GeneralSkillManager::InkOf(rare));
  // The library belongs to no single knight, so the effect is shown for level 1 and 0 stars.
  descLab->text = GeneralSkillManager::EffectText(skillType, 1, 0);
  const auto state = library().StateOf(skillType);
  const auto skill = KnightSkillGDS::Instance().skillOf(skillType);
  using State = GeneralSkillManager::State;
  stateLab->text = Datas::getArString(state == State::Unlocked     ? "KSkill.Unlocked"
                                      : state == State::Unlockable ? "KSkill.CanUnlock"
                                                                   : "KSkill.Locked");
  stateLab->setTextColor(state == State::Locked ? Color::rgb(0x8a7a66) : Color::rgb(0x3f7d2a));
  lockSp->node().setActive(state == State::Locked);
  // An id that the table lacks has no skill to read a price from, so the cost is hidden as it is
  // for an unlocked skill.
  const bool showCost = state != State::Unlocked && skill;
  costLab->node().setActive(showCost);
  pointsSp->node().setActive(showCost);
  if (showCost) costLab->text = Global::NumFormat(skill->costskillpoint());
  iconSp->grey = state == State::Locked;
}

void ItemKnightSkillLib::OnClickItem() {
  if (mOnClick) mOnClick(SkillType);
}

// A condition of a skill.

VG_DESCRIBE(ItemKNSkillUnlockCondition) { VG_FIELDS(stateSp, conditionLab); }

std::string ItemKNSkillUnlockCondition::TextOf(const Condition& condition) {
  switch (condition.kind) {
    case Condition::Kind::Skill:
      return Datas::getArString("KSkill.CondSkill", {skillName(condition.id)});
    case Condition::Kind::Research:
      // Progress is capped at the goal: with a need of 5 and 7 reached, the text gets 5 and 5.
      // Cities and knowledge show the real amount.
      return Datas::getArString("KSkill.CondTech", {Research::getResearchNameById(condition.id), condition.need,
                                                    std::min(condition.have, condition.need)});
    case Condition::Kind::Cities:
      return Datas::getArString("KSkill.CondCities", {condition.need, condition.have});
    case Condition::Kind::Knowledge:
      return Datas::getArString("KSkill.CondPoints",
                                {Global::NumFormat(condition.need), Global::NumFormat(condition.have)});
  }
  // Each kind returns above, so this is reached only by a value outside the enum.
  return {};
}

void ItemKNSkillUnlockCondition::Init(const Condition& condition) {
  stateSp->setPicture(condition.met() ? "kskill_met" : "kskill_unmet");
  conditionLab->text = TextOf(condition);
  conditionLab->setTextColor(condition.met() ? Color::rgb(0x3f7d2a) : Color::rgb(0xa0342a));
}

// The library tab.

VG_DESCRIBE(KnightSkillLibPane) { VG_FIELDS(pointsLab, hintLab, waitingLab, rareTabs, skillScroll, skillGrid); }

void KnightSkillLibPane::Init() {
  VistaPaneBase::Init();
  // Rarities count from 1 and the tabs from 0, so rarity 1 belongs to rareTabs[0].
  for (int rare = 1; rare <= std::ssize(rareTabs); ++rare) {
    Common::TabViewBtnCtrl* tab = rareTabs[std::size_t(rare - 1)].get();
    if (!tab) continue;
    tab->SetLabelTxt(Datas::getArString(fmt::format("KSkill.Rarity{}", rare)));
    // Clearing first keeps a repeated Init from adding a second handler, which would rebuild the
    // list twice for one tap.
    tab->clickAction.clear();
    tab->clickAction.push_back(guard([this, rare](Common::TabViewBtnCtrl&) { ShowRarity(rare); }));
  }
}

void KnightSkillLibPane::Show() {
  VistaPaneBase::Show();
  if (!initialized) Init();
  // Draws at once what is already known. When the answer to the request below changes the library,
  // its revision rises and Update draws the list again.
  ShowRarity(mRarity);
  // The library is asked again at each showing: crystals and other rulers' doings change nothing here, but the
  // realm is the judge of what is unlocked.
  library().ReqLibraryData();
}

void KnightSkillLibPane::HideAndClean() {
  RecycleRows();
  VistaPaneBase::HideAndClean();
}

void KnightSkillLibPane::CleanImmediately() {
  // The rows on show go back first, so that they are in the cache when it is cleared.
  RecycleRows();
  VistaItemCacheManager::Instance().ClearCache(kSkillRows);
  VistaPaneBase::CleanImmediately();
}

void KnightSkillLibPane::Update() {
  // Several changes between two updates cost only one rebuild, as only the latest revision is
  // compared.
  if (mShownRevision != library().Revision()) Refresh();
}

void KnightSkillLibPane::ShowRarity(int rare) {
  // Values outside the range move to the nearest rarity: 0 becomes 1 and 9 becomes 4.
  mRarity = std::clamp(rare, 1, kRarities);
  for (std::size_t i = 0; i < rareTabs.size(); ++i)
    if (rareTabs[i]) rareTabs[i]->SetIsSelect(int(i) + 1 == mRarity);
  Refresh();
  // Only the choice of a rarity asks for the scroll to be reset. Refresh does not, as Update also
  // calls it while the player may be reading further down.
  if (skillScroll) skillScroll->ResetPosition();
}

void KnightSkillLibPane::RecycleRows() {
  pool().RecycleRowsUnder<ItemKnightSkillLib>(kSkillRows, nodeOf(skillGrid.get()));
}

void KnightSkillLibPane::Refresh() {
  // Noting the revision here also covers a Refresh that did not come from Update, which would
  // otherwise rebuild the same list again.
  mShownRevision = library().Revision();
  pointsLab->text = Datas::getArString("KSkill.Points", {Global::NumFormat(library().TotalPoint())});
  waitingLab->node().setActive(!library().IsLoaded());
  RecycleRows();
  if (!skillGrid) return;
  // The pool may give no row, in which case the skill is left out and the rest are still listed.
  for (const int skillType : library().SkillsOfRarity(mRarity))
    if (auto* row = pool().TakeRow<ItemKnightSkillLib>(kSkillRows, &skillGrid->node()))
      row->Init(skillType, guard([this](int skill) { OnClickSkill(skill); }));
  skillGrid->reposition();
}

void KnightSkillLibPane::OnClickSkill(int skillType) {
  MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::KnightSkillUnlockPane, skillType);
}

// The pop-up of one skill.

VG_DESCRIBE(KnightSkillUnlockPane) {
  VG_FIELDS(iconSp, frameSp, nameLab, rarityLab, effectLab, descLab, conditionTitleLab, unlockedLab, costLab,
            conditionGridTf, conditionGrid, unlockBtn, closeBtn, frameBox, conditionsBox);
  VG_MESSAGES(OnClickUnlock, CloseMenu);
}

void KnightSkillUnlockPane::OnInitWithData(const Value& obj) {
  // Expects the plain int that OnClickSkill passes along.
  mSkillType = obj.as<int>();
  Fill();
}

void KnightSkillUnlockPane::HideAndClean() {
  RecycleRows();
  VistaMenuPane::HideAndClean();
}

void KnightSkillUnlockPane::CleanImmediately() {
  RecycleRows();
  VistaItemCacheManager::Instance().ClearCache(kConditionRows);
  VistaMenuPane::CleanImmediately();
}

void KnightSkillUnlockPane::RecycleRows() {
  pool().RecycleRowsUnder<ItemKNSkillUnlockCondition>(kConditionRows, nodeOf(conditionGridTf.get()));
}

void KnightSkillUnlockPane::Fill() {
  const int rare = KnightSkillGDS::Instance().rarityOf(mSkillType);
  const auto skill = KnightSkillGDS::Instance().skillOf(mSkillType);
  iconSp->setPicture(skillPicture(mSkillType));
  frameSp->setPicture(rarityFrame(rare));
  nameLab->text = skillName(mSkillType);
  nameLab->setTextColor(GeneralSkillManager::InkOf(rare));
  std::string rarity = Datas::getArString(fmt::format("KSkill.Rarity{}", rare));
  if (skill && skill->isuniq()) rarity += " · " + Datas::getArString("KSkill.Unique");
  rarityLab->text = rarity;
  effectLab->text = Datas::getArString("KSkill.AtLevel", {1, GeneralSkillManager::EffectText(mSkillType, 1, 0)});
  descLab->text = Datas::getArString(fmt::format("KSkill.SkillDesc_{}", mSkillType));

  const bool unlocked = library().IsUnlocked(mSkillType);
  // This has to come before the early return for an unlocked skill, or the conditions from before
  // the unlocking would stay in the grid.
  RecycleRows();
  conditionTitleLab->node().setActive(!unlocked);
  unlockedLab->node().setActive(unlocked);
  unlockBtn->node().setActive(!unlocked);
  costLab->node().setActive(!unlocked);
  FitToState(unlocked);
  if (unlocked) return;
  for (const Condition& condition : library().ConditionsOf(mSkillType))
    if (auto* row = pool().TakeRow<ItemKNSkillUnlockCondition>(kConditionRows, &conditionGridTf->node()))
      row->Init(condition);
  if (conditionGrid) conditionGrid->reposition();
  if (skill) costLab->text = Datas::getArString("KSkill.Cost", {Global::NumFormat(skill->costskillpoint())});
  // Fill can run while an answer is still due, for example when the pane is given a skill again,
  // so mWaiting keeps the button disabled until then.
  unlockBtn->setIsEnabled(library().StateOf(mSkillType) == GeneralSkillManager::State::Unlockable && !mWaiting);
}

namespace {

/// Around the unlocked skill's line, in the inset; and from the frame's top, which the heading and the skill keep,
/// to under the inset.
constexpr float kHintRoom = 12, kFrameHeadRoom = 290, kFrameFootRoom = 28;

}  // namespace

// A skill that waits lists its conditions and price in the frame as laid out; an unlocked one shows only its line,
// and the pop-up ends under it rather than keep the room of the conditions and the price.
void KnightSkillUnlockPane::FitToState(bool unlocked) {
  if (!frameBox || !conditionsBox || !unlockedLab) return;
  // The same pane can show a waiting skill after an unlocked one, so the boxes are brought back to
  // their laid-out form here.
  if (!unlocked) {
    mConditionsFit.restore(*conditionsBox);
    mFrameFit.restore(*frameBox);
    return;
  }
  // The inner box must be fitted first, since the frame is then fitted around the size it ends up
  // with.
  mConditionsFit.fitAround(*conditionsBox, unlockedLab->node(), kHintRoom, kHintRoom);
  mFrameFit.fitAround(*frameBox, conditionsBox->node(), kFrameHeadRoom, kFrameFootRoom);
}

void KnightSkillUnlockPane::OnClickUnlock() {
  if (mWaiting) return;
  const auto conditions = library().ConditionsOf(mSkillType);
  // Knowledge is the last condition in the list, so the message about missing points appears only
  // when everything else is met. If an earlier skill and the points are both lacking, the player
  // reads that the conditions are not met.
  const auto unmet = std::ranges::find_if(conditions, [](const Condition& condition) { return !condition.met(); });
  if (unmet != conditions.end()) {
    MenuMgr::Instance().PushMessage(unmet->kind == Condition::Kind::Knowledge
                                        ? Datas::getArString("KSkill.NotEnoughPoints")
                                        : Datas::getArString("KSkill.ConditionsNotMet"));
    return;
  }
  // Set before the request goes out, so that a callback which runs at once finds it set and clears
  // it; set afterwards, it would stay true and block the button for good.
  mWaiting = true;
  unlockBtn->setIsEnabled(false);
  library().ReqUnlock(
      mSkillType, guard([this](bool unlocked) {
        // Cleared before the check for an active pane, so a pop-up closed during the wait is
        // usable when it opens again, and before Fill, which reads it.
        mWaiting = false;
        if (!IsActive()) return;
        if (unlocked)
          MenuMgr::Instance().PushMessage(Datas::getArString("KSkill.UnlockSuccess", {skillName(mSkillType)}));
        // Runs after a refusal as well: the button was disabled above, and Fill decides from the
        // current state whether it may be pressed again.
        Fill();
      }));
}

}  // namespace vellgard::Views::KnightSkillLib
