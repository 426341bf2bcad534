#include "knights/KnightSkillGDS.h"

namespace vellgard {

void KnightSkillGDS::ParseCSVData(CSVReader& reader) {
  if (!reader.ReadNextRecord()) return;
  const CSVReader::Record header = reader.Fields();
  const auto field = [&](std::string_view column) {
    const std::size_t index = std::find(header.begin(), header.end(), column) - header.begin();
    return index < reader.Fields().size() ? engine::Value(reader.Fields()[index]).toInt() : 0;
  };
  std::vector<Skill> skills;
  while (reader.ReadNextRecord()) skills.push_back({field("skillType"), field("skillBook"), field("rare")});
  skills_.set(std::move(skills));
}

KnightSkillGDS::Skill KnightSkillGDS::find(int Skill::*column, int value) const {
  const auto skills = skills_.get();
  for (const Skill& skill : *skills)
    if (skill.*column == value) return skill;
  return {};
}

}  // namespace vellgard
