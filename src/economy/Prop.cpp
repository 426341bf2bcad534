/*
 * Answers questions about single items by joining the game data's row for an item with the
 * player's seed, which init has to set first.
 */
#include "economy/Prop.h"

#include "app/Datas.h"
#include "items/ItemIds.h"

namespace vellgard {
namespace {

constexpr IdRange kDragonDamage{2021, 2024}, kAttackCharms{261, 262}, kDefenseCharms{271, 272};

}  // namespace

PropVO Prop::getPropById(int pid) const {
  const std::string key = fmt::format("i{}", pid), textKey = "itemDesc." + key;
  const Hash row = Datas::Instance().getGameData().at("itemlist." + key);
  // Looked up for any id, but put into the text only for those in kDragonDamage.
  const std::string damage = seed.at(fmt::format("DamageDragonItems.Damage_Dragon_Items.{}", pid)).toText();
  return {.id = pid,
          .name = Datas::getItemName(pid),
          .description = kDragonDamage.has(pid) ? Datas::getArString(textKey, {damage}) : Datas::getItemDesc(pid),
          .price = row.child("price").toInt(),
          .category = row.child("category").toInt(),
          .propNum = getPropNum(pid)};
}

int Prop::getPropNum(int pid) const { return seed.at(fmt::format("items.i{}", pid)).toInt(); }

PropVO Prop::getBoostCombatProp(int pid) const {
  PropVO prop = getPropById(pid);
  // The two ranges share no id, so at most one applies; any other item keeps expire at 0.
  if (kAttackCharms.has(pid)) prop.expire = seed.at("bonus.bC2600.bT2601").toLong();
  if (kDefenseCharms.has(pid)) prop.expire = seed.at("bonus.bC2700.bT2701").toLong();
  return prop;
}

}  // namespace vellgard
