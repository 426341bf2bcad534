/*
 * Keeps which knight skills the player has unlocked and the knowledge points left, and works out
 * what can be unlocked, learnt or raised. The library's answers replace or extend that state, and
 * each change raises revision_. What a knight holds is not kept here: SlotsOf reads it from
 * General's node at each call, and LearnRefusal, FreeSlotOf and Upgrade build on it. Learn and
 * Upgrade send their requests with General's callbacks, so their answers change the knights' data
 * and not the library.
 */
#include "knights/GeneralSkillManager.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "economy/Research.h"
#include "knights/General.h"
#include "knights/KnightSkillGDS.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using Controllers::KnightSkillLib::KnightSkillLibController;

constexpr char kSkillPhp[] = "knightSkill.php";
constexpr int kAtHome = 1;

KnightSkillGDS& table() { return KnightSkillGDS::Instance(); }

// Whole percents go without a decimal: 500 gives 5, while 1250 is handed on as 12.5 for one
// decimal.
std::string percent(int hundredths) {
  return withPercent(hundredths % 100 == 0 ? std::to_string(hundredths / 100)
                                           : Global::NumDecimal(hundredths / 100.0, 1));
}

}  // namespace

// Each condition pairs what is needed with what the player has. The knowledge cost is added for
// every skill in the table, so an empty list means that the table has no such skill.
std::vector<GeneralSkillManager::Condition> GeneralSkillManager::ConditionsOf(int skillType) const {
  std::vector<Condition> conditions;
  const auto skill = table().skillOf(skillType);
  if (!skill) return conditions;
  for (const int earlier : skill->preskill())
    conditions.push_back({Condition::Kind::Skill, earlier, 1, IsUnlocked(earlier) ? 1 : 0});
  for (const auto& tech : skill->pretech())
    conditions.push_back({Condition::Kind::Research, tech.techtype(), tech.techlevel(),
                          Research::instance().getMaxLevelForType(tech.techtype())});
  // A need of one city or less is met by any player who has a city, so it is not listed.
  if (skill->citynum() > 1)
    conditions.push_back({Condition::Kind::Cities, 0, skill->citynum(), GameMain::instance().getCitiesNumber()});
  conditions.push_back({Condition::Kind::Knowledge, 0, skill->costskillpoint(), totalPoint_});
  return conditions;
}

GeneralSkillManager::State GeneralSkillManager::StateOf(int skillType) const {
  if (IsUnlocked(skillType)) return State::Unlocked;
  const auto conditions = ConditionsOf(skillType);
  // all_of holds for an empty list, so without this line an unknown skill would count as
  // unlockable.
  if (conditions.empty()) return State::Locked;
  return std::ranges::all_of(conditions, &Condition::met) ? State::Unlockable : State::Locked;
}

std::vector<int> GeneralSkillManager::SkillsOfRarity(int rare) const {
  std::vector<int> skills;
  const auto rows = table().GetDataEnumerator();
  for (const PB_GDS_KnightSkill& skill : rows->knightskills())
    if (skill.rare() == rare) skills.push_back(skill.skilltype());
  return skills;
}

void GeneralSkillManager::ReqLibraryData(Action done) {
  auto* request = KnightSkillLibController::Instance().NetRequest();
  if (!request) return;
  request->ReqKnightSkillLibraryData(guard([this, done = std::move(done)](const KNSkillLibNetReqData& data) {
    // Applied before done runs, so that the caller's callback already reads the new state.
    ApplyLibrary(data);
    if (done) done();
  }));
}

void GeneralSkillManager::ReqUnlock(int skillType, std::function<void(bool)> done) {
  const auto skill = table().skillOf(skillType);
  auto* request = KnightSkillLibController::Instance().NetRequest();
  // When this returns, nothing is sent and done is not called, so a caller must not wait on it.
  if (!skill || !request) return;
  request->ReqUnlocknightSkill(skillType, skill->costskillpoint(),
                               guard([this, done = std::move(done)](const KNSkillUnlockNetReqData& data) {
                                 ApplyUnlock(data);
                                 // Called for a refusal too, with false; ApplyUnlock has then left
                                 // the skills and points as they were.
                                 if (done) done(data.isUnlock);
                               }));
}

void GeneralSkillManager::ApplyLibrary(const KNSkillLibNetReqData& data) {
  // The answer is the whole library, so it replaces the set; ApplyUnlock adds a single skill
  // instead.
  unlocked_ = {data.unlockSkills.begin(), data.unlockSkills.end()};
  totalPoint_ = data.totalPoint;
  loaded_ = true;
  ++revision_;
}

void GeneralSkillManager::ApplyUnlock(const KNSkillUnlockNetReqData& data) {
  if (!data.isUnlock) return;
  unlocked_.insert(data.skillType);
  totalPoint_ = data.totalPoint;
  ++revision_;
}

std::array<GeneralSkillManager::Slot, GeneralSkillManager::kSlots> GeneralSkillManager::SlotsOf(int knightId) const {
  // An id below 1 still gets the full array: every slot closed and empty, but with the level at
  // which it opens.
  std::array<Slot, kSlots> slots{};
  const auto knight = knightId > 0 ? General::instance().knight(knightId) : nullptr;
  const Hash held = knightId > 0 ? General::instance().skillsNodeOf(knightId) : Hash();
  for (int slot = 0; slot < kSlots; ++slot) {
    Slot& entry = slots[std::size_t(slot)];
    entry.opensAt = kSlotLevels[std::size_t(slot)];
    entry.open = knight && knight->level >= entry.opensAt;
    const Hash node = held.child(fmt::format("a{}", slot));
    entry.skillType = node.child("skillType").toInt();
    // A filled slot counts as level 1 at least, even when its node has no level; 0 is kept for an
    // empty slot.
    entry.level = entry.skillType > 0 ? std::max(1, node.child("skillLV").toInt()) : 0;
  }
  return slots;
}

// The lowest slot that is both open and empty, or -1, which LearnRefusal turns into NoFreeSlot.
int GeneralSkillManager::FreeSlotOf(int knightId) const {
  const auto slots = SlotsOf(knightId);
  for (int slot = 0; slot < kSlots; ++slot)
    if (slots[std::size_t(slot)].open && slots[std::size_t(slot)].empty()) return slot;
  return -1;
}

// The first reason that applies is the one given, so the order matters: a knight who is away and
// has no free slot is reported as Away.
GeneralSkillManager::Refusal GeneralSkillManager::LearnRefusal(int knightId, int skillType) const {
  const auto skill = table().skillOf(skillType);
  if (!skill || !IsUnlocked(skillType)) return Refusal::NotUnlocked;
  // A knight holds one skill of a category. Held skills that the table does not know are passed
  // over, as they have no category to compare.
  for (const Slot& slot : SlotsOf(knightId))
    if (!slot.empty() && table().skillOf(slot.skillType) &&
        table().skillOf(slot.skillType)->category() == skill->category())
      return Refusal::SameKind;
  // A unique skill may be held by one knight only, so the slots of the others are searched as
  // well.
  if (skill->isuniq())
    for (const auto& other : General::instance().knights())
      if (other->knightId != knightId)
        for (const Slot& slot : SlotsOf(other->knightId))
          if (slot.skillType == skillType) return Refusal::HeldByAnother;
  if (General::instance().getGeneralStatus(0, knightId) != kAtHome) return Refusal::Away;
  if (FreeSlotOf(knightId) < 0) return Refusal::NoFreeSlot;
  return Refusal::None;
}

std::vector<int> GeneralSkillManager::LearnableFor(int knightId) const {
  std::vector<int> skills(unlocked_.begin(), unlocked_.end());
  // Skills the knight can learn now come first, then the rarer ones; refused skills stay in the
  // list, at its end. Equal ones keep their order from unlocked_.
  std::ranges::stable_sort(skills, [&](int a, int b) {
    const bool aFits = LearnRefusal(knightId, a) == Refusal::None, bFits = LearnRefusal(knightId, b) == Refusal::None;
    if (aFits != bFits) return aFits;
    return table().rarityOf(a) > table().rarityOf(b);
  });
  return skills;
}

void GeneralSkillManager::Learn(int knightId, int skillType, int slot, Action onOk) {
  LoomNet::reqWWW(kSkillPhp,
                  {{"_ac", "learn"},
                   {"cid", GameMain::instance().getCurCityId()},
                   {"kid", knightId},
                   {"skillType", skillType},
                   {"slot", slot}},
                  General::instance().applyingAnswer(0, 0, std::move(onOk)), General::instance().refused());
}

void GeneralSkillManager::Upgrade(int knightId, int slot, Action onOk) {
  const Slot held = SlotsOf(knightId)[std::size_t(std::clamp(slot, 0, kSlots - 1))];
  // Worked out before sending, from the level held now, since the callback must know which books,
  // and how many, the raise used.
  const KnightSkillGDS::Books books = table().booksToRaise(held.skillType, held.level);
  LoomNet::reqWWW(
      kSkillPhp, {{"_ac", "upgrade"}, {"cid", GameMain::instance().getCurCityId()}, {"kid", knightId}, {"slot", slot}},
      General::instance().applyingAnswer(books.item, books.count, std::move(onOk)), General::instance().refused());
}

engine::Color GeneralSkillManager::InkOf(int rare) {
  constexpr std::array kColours{0x3a2410u, 0x2f7d1eu, 0x2a64b0u, 0x7a3aa8u};
  // Rarities 1 to 4 pick colours 0 to 3; any other, such as 0 or 5, gets the first.
  return engine::Color::rgb(rare >= 1 && rare <= std::ssize(kColours) ? kColours[std::size_t(rare - 1)] : kColours[0]);
}

std::string GeneralSkillManager::EffectText(int skillType, int level, int star) {
  return Datas::getArString(fmt::format("KSkill.SkillEffect_{}", skillType),
                            {percent(table().effectValue(skillType, level, star))});
}

}  // namespace vellgard
