/*
 * Binds a knight's fields to the keys of his seed node and keeps his arms in slots indexed by
 * category. One key list drives three passes: Parse fills the fields, SynSeed writes them back
 * into the node, and IsChanged compares the two. The last two refuse to run until a parse has
 * succeeded. The suit and effect checks at the end read the slots only, so they follow whatever
 * PutArm and RemoveArm last left there.
 */
#include "gear/Knight.h"

#include <ranges>

#include "core/Global.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"

namespace vellgard {
/// The keys of a knight's node, in the order that reading, writing and comparing visit them.
template <class Self, class Visit>
void Knight::eachKey(Visit&& visit, Self& knight) {
  // A field takes part in all three passes once it is listed here. knightRace is not listed, so
  // parsing leaves the value given by SetRace.
  visit("cityId", knight.cityId);
  visit("energyReplenishmentTickerUT", knight.energyReplenishmentTickerUT);
  visit("experience", knight.experience);
  visit("knightEnergy", knight.knightEnergy);
  visit("knightFbuid", knight.knightFbuid);
  visit("knightId", knight.knightId);
  visit("knightLevel", knight.knightLevel);
  visit("knightLordUserid", knight.knightLordUserId);
  visit("knightMaxEnergy", knight.knightMaxEnergy);
  visit("knightName", knight.knightName);
  visit("knightStatus", knight.knightStatus);
  visit("loginYMD", knight.loginYMD);
  visit("loyalty", knight.loyalty);
  visit("pic_square", knight.pic_square);
  visit("playerLevel", knight.playerLevel);
  visit("salaryTickerUT", knight.salaryTickerUT);
  visit("updateYMD", knight.updateYMD);
  visit("star", knight.star);
  visit("isLock", knight.isLock);
  visit("note", knight.note);
}

// The flag is kept as text, so it is turned into a number first: "1" is locked, "0" is not.
bool Knight::IsLocked() const { return Global::INT32(engine::Value(isLock)) > 0; }

void Knight::SetNote(const std::string& text) {
  note = text;
  // Without a node the note still changes on the knight, but nothing is written to a seed.
  if (!mSeed) return;
  mSeed.setLeaf("note", note);
}

Shared<Arm> Knight::GetArm(int position) const {
  return position >= 1 && position <= Constant::Gear::ArmPositionNumber ? mArms[position - 1] : nullptr;
}

void Knight::PutArm(const Shared<Arm>& arm) {
  if (!arm) return;
  // An arm of category 3 goes into slot 2, replacing any arm already there. Categories outside the
  // slots are ignored.
  const int slot = arm->Category() - 1;
  if (slot >= 0 && slot < Constant::Gear::ArmPositionNumber) mArms[slot] = arm;
}

void Knight::RemoveArm(const Shared<Arm>& arm) {
  if (!arm) return;
  const int slot = arm->Category() - 1;
  if (slot >= 0 && slot < Constant::Gear::ArmPositionNumber) mArms[slot] = nullptr;
}

void Knight::RemoveArm(int position) {
  if (const auto arm = GetArm(position)) RemoveArm(arm);
}

bool Knight::IsArmChanged() const {
  return std::ranges::any_of(mArms, [](const auto& arm) { return arm && arm->IsArmChanged(); });
}

void Knight::PutSkill(const Shared<ReportSkillInfo>& skill, int index) {
  if (skill && index >= 0 && index < kReportSkills) skillList[index] = skill;
}

bool Knight::IsFullWear6StarEquip() const {
  if (mArms.size() <= 4) return false;
  // This loop must come first: it rejects empty slots, so the lines below can dereference each
  // one.
  for (const auto& arm : mArms)
    if (!arm || Arm::GetGearStarLevel(arm->GDSID()) < 6) return false;
  const int suit = Arm::GetSuitID(mArms[0]->GDSID());
  if (suit == 0) return false;
  return std::ranges::all_of(mArms, [suit](const auto& arm) { return Arm::GetSuitID(arm->GDSID()) == suit; });
}

int Knight::GetAttackFX_ID() const {
  if (!IsFullWear6StarEquip()) return 0;
  const auto& first = mArms[0];
  const int fx = Arm::GetGearFX_ID(first->GDSID());
  const std::string hero = GearGDS::instance().GetHeroGearInfo(first->GDSID());
  // A list of "0" is no list, as everywhere else that hero lists are read.
  if (hero.empty() || hero == "0") return fx;
  return GearSysHelpUtils::IsLegendaryGearForKnight(knightName, first) ? fx : 0;
}

bool Knight::Parse() {
  if (!mSeed) return false;
  const Hash seed = mSeed;
  const auto read = [&seed](std::string_view key, auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    const Hash child = seed.child(key);
    // The field's type picks the conversion, so changing a member's type in the header also
    // changes how its key is read.
    if constexpr (std::same_as<Field, std::string>)
      field = child.toText();
    else if constexpr (std::same_as<Field, std::int64_t>)
      field = child.toLong();
    else
      field = child.toInt();
  };
  eachKey(read, *this);
  return true;
}

bool Knight::SynSeed() {
  if (!IsParseValid()) return false;
  eachKey([this](std::string_view key, const auto& field) { SetSeedValue(key, field); }, *this);
  return true;
}

bool Knight::IsChanged() {
  if (!IsParseValid()) return false;
  bool changed = false;
  // Calls the two-argument overload from IParser. After the first difference the remaining keys
  // are visited but no longer compared.
  eachKey([&](std::string_view key, const auto& field) { changed = changed || IsChanged(key, field); }, *this);
  return changed;
}

}  // namespace vellgard
