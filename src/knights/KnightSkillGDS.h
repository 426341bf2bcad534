// The table of knight skills.
#pragma once

#include "core/Singleton.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/Published.h"

namespace vellgard {

class KnightSkillGDS : public GDS_CSV, public SingletonCS<KnightSkillGDS> {
 public:
  struct Skill {
    int skillType, skillBook, rare;
  };

  KnightSkillGDS() : GDS_CSV("knightSkillCSV") {}

  std::vector<Skill> GetDataEnumerator() const { return *skills_.get(); }
  /// The item id of the skill's book; 0 for an unknown skill.
  int GetSkillIconID(int skillType) const { return find(&Skill::skillType, skillType).skillBook; }
  /// The rarity of the skill; 0 for an unknown skill.
  int rarityOf(int skillType) const { return find(&Skill::skillType, skillType).rare; }
  /// The rarity of the first skill that this book teaches; 0 without one.
  int rarityOfBook(int itemId) const { return find(&Skill::skillBook, itemId).rare; }

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Skill find(int Skill::*column, int value) const;

  Published<std::vector<Skill>> skills_;
};

}  // namespace vellgard
