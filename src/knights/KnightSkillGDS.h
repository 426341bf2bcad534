// The table of knight skills: what each skill does at each level, what unlocks it in the library, and the books that
// raise it. Each row is the record of the table's protobuf form.
#pragma once

#include "core/Singleton.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/GDS_KnightSkill_Protocol.pb.h"
#include "gamedata/GDS_Protobuf.h"
#include "gamedata/Published.h"

namespace vellgard {

using PB_GDS_KnightSkill = GDS_KnightSkill_Protocol::PB_GDS_KnightSkill;
using PB_GDS_KnightSkills = GDS_KnightSkill_Protocol::PB_GDS_KnightSkills;

class KnightSkillGDS : public GDS_CSV, public SingletonCS<KnightSkillGDS> {
 public:
  /// The books that raise a skill from one level to the next.
  struct Books {
    int item = 0, count = 0;
  };

  static constexpr int kTopLevel = 5;

  KnightSkillGDS() : GDS_CSV("knightSkillCSV") {}

  /// The rows in the table's order. Hold on to the snapshot while reading it.
  std::shared_ptr<const PB_GDS_KnightSkills> GetDataEnumerator() const { return skills_.get(); }
  /// Empty for an unknown skill.
  std::optional<PB_GDS_KnightSkill> skillOf(int skillType) const;
  /// The item id of the skill's book; 0 for an unknown skill.
  int GetSkillIconID(int skillType) const;
  /// The rarity of the skill; 0 for an unknown skill.
  int rarityOf(int skillType) const;
  /// The rarity of the first skill that this book teaches; 0 without one.
  int rarityOfBook(int itemId) const;
  /// What the skill adds at that level for a knight of that many stars, in hundredths of a per cent.
  int effectValue(int skillType, int level, int star) const;
  /// Nothing at the top level and for an unknown skill.
  Books booksToRaise(int skillType, int level) const;
  int highestRarity() const;

  /// The table's columns, as the generator writes them, read into a row; throws on a malformed cell.
  static PB_GDS_KnightSkill ParseRow(const CSVReader::Record& header, const CSVReader::Record& fields);

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Published<PB_GDS_KnightSkills> skills_;
};

/// The same table stored as one protobuf message. The game reads the CSV table; this form is kept for the tools.
class KnightSkillGDSProtoBuf : public GDS_Protobuf {
 public:
  std::string GetFileName() const override { return "KnightSkillGDS"; }
  std::shared_ptr<const PB_GDS_KnightSkills> GetDataEnumerator() const { return skills_.get(); }

 protected:
  /// Bytes that do not parse leave the table as it was.
  void ParseGDSData(std::string_view bytes) override;

 private:
  Published<PB_GDS_KnightSkills> skills_;
};

}  // namespace vellgard
