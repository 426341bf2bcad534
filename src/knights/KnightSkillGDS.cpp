/*
 * Turns the knight skill table into protobuf rows and answers lookups on it. ParseCSVData reads
 * the header, lets ParseRow build each record and publishes the finished table in one step, so a
 * malformed cell that throws leaves the earlier table in place. The lookups by id scan a snapshot
 * from the front, so the first of two rows with the same id wins, and an unknown id gives 0 or an
 * empty result. The protobuf form at the end publishes the same kind of table from bytes.
 */
#include "knights/KnightSkillGDS.h"

#include <charconv>

#include "core/Global.h"

namespace vellgard {
namespace {

/// The parts of a text between separators; none for an empty text.
std::vector<std::string> partsOf(std::string_view cell, char separator) {
  // Empty parts are kept: "a;;b" gives three parts, and "1;2;" ends with an empty one. The number
  // readers below then throw on such a part instead of skipping it.
  std::vector<std::string> parts;
  if (cell.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = cell.find(separator, start);
    parts.emplace_back(cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

int whole(std::string_view text) {
  int value = 0;
  // Parsing stops at the first character that is no digit, so the end is compared as well: "12a"
  // would otherwise pass as 12. Leading spaces, a plus sign and values beyond an int are refused
  // too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("not a number in the knight skill table: " + std::string(text));
  return value;
}

/// The numbers of a cell, each part split again into `width` numbers.
std::vector<std::vector<int>> numbersOf(std::string_view cell, std::size_t width) {
  // With a width of 2, "3:2;5:1" gives {3, 2} and {5, 1}, while "3" throws. Callers can therefore
  // index each row up to the width without checking.
  std::vector<std::vector<int>> rows;
  for (const std::string& part : partsOf(cell, ';')) {
    std::vector<int> row;
    for (const std::string& number : partsOf(part, ':')) row.push_back(whole(number));
    if (row.size() != width) throw std::invalid_argument("a knight skill cell has the wrong shape: " + part);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

PB_GDS_KnightSkill KnightSkillGDS::ParseRow(const CSVReader::Record& header, const CSVReader::Record& fields) {
  const auto cell = [&](std::string_view column) -> std::string_view {
    // A column that the header lacks gives the header's size as index, which is past the end of a
    // record no longer than the header, so the cell reads as empty. The views point into the
    // record and are valid only while it lives.
    const auto index = std::size_t(std::find(header.begin(), header.end(), column) - header.begin());
    return index < fields.size() ? std::string_view(fields[index]) : std::string_view();
  };
  const auto number = [&](std::string_view column) { return cell(column).empty() ? 0 : whole(cell(column)); };
  // The reader gives an empty cell as "0", which for a list means none.
  const auto list = [&](std::string_view column) { return cell(column) == "0" ? std::string_view() : cell(column); };
  PB_GDS_KnightSkill row;
  row.set_skilltype(number("skillType"));
  row.set_rare(number("rare"));
  row.set_isuniq(number("isUniq") != 0);
  row.set_category(number("category"));
  for (const auto& earlier : numbersOf(list("preSkill"), 1)) row.add_preskill(earlier[0]);
  for (const auto& tech : numbersOf(list("preTech"), 2)) {
    auto* need = row.add_pretech();
    need->set_techtype(tech[0]);
    need->set_techlevel(tech[1]);
  }
  row.set_costskillpoint(number("costSkillPoint"));
  for (const auto& step : numbersOf(list("upgradeScrolls"), 4)) {
    auto* scroll = row.add_upgradescrolls();
    scroll->set_fromlevel(step[0]);
    scroll->set_tolevel(step[1]);
    scroll->set_scrolltype(step[2]);
    scroll->set_scrollnum(step[3]);
  }
  // An effect is "level:entity:category:action:value"; the entity is a word.
  for (const std::string& part : partsOf(list("skillEffects"), ';')) {
    const auto pieces = partsOf(part, ':');
    if (pieces.size() != 5) throw std::invalid_argument("a knight skill effect has the wrong shape: " + part);
    // Each part adds an effect of its own with exactly one detail; effectValue relies on this and
    // reads detail 0 alone.
    auto* effect = row.add_skilleffects();
    effect->set_effectlevel(whole(pieces[0]));
    auto* detail = effect->add_effectdetails();
    detail->set_entity(pieces[1]);
    detail->set_category(whole(pieces[2]));
    detail->set_action(whole(pieces[3]));
    detail->set_val(whole(pieces[4]));
  }
  for (const auto& share : numbersOf(list("starEffects"), 1)) row.add_stareffects(share[0]);
  row.set_knightpos(number("knightPos"));
  row.set_inmarching(number("inMarching"));
  row.set_citynum(number("cityNum"));
  row.set_tiletype(number("tileType"));
  // Both columns hold "slot:weight" pairs, so one loop serves them and the pointer to member picks
  // the list that grows. "1:30;2:70" adds two weights.
  for (const auto& [column, add] : {std::pair{"freeSlotWeights", &PB_GDS_KnightSkill::add_freeslotweights},
                                    std::pair{"priceSlotWeights", &PB_GDS_KnightSkill::add_priceslotweights}})
    for (const auto& pair : numbersOf(list(column), 2)) {
      auto* weight = (row.*add)();
      weight->set_slot(pair[0]);
      weight->set_weight(pair[1]);
    }
  row.set_skillbook(number("skillBook"));
  return row;
}

void KnightSkillGDS::ParseCSVData(CSVReader& reader) {
  if (!reader.ReadNextRecord()) return;
  // The header is a copy, as the reader moves on to the following records while the column names
  // are still needed.
  const CSVReader::Record header = reader.Fields();
  PB_GDS_KnightSkills skills;
  while (reader.ReadNextRecord()) *skills.add_knightskills() = ParseRow(header, reader.Fields());
  skills_.set(std::move(skills));
}

std::optional<PB_GDS_KnightSkill> KnightSkillGDS::skillOf(int skillType) const {
  // The snapshot keeps the table alive during the loop even if a new one is published meanwhile.
  // The result is a copy of the row and needs no snapshot.
  const auto skills = skills_.get();
  for (const PB_GDS_KnightSkill& skill : skills->knightskills())
    if (skill.skilltype() == skillType) return skill;
  return std::nullopt;
}

int KnightSkillGDS::GetSkillIconID(int skillType) const {
  const auto skill = skillOf(skillType);
  return skill ? skill->skillbook() : 0;
}

int KnightSkillGDS::rarityOf(int skillType) const {
  const auto skill = skillOf(skillType);
  return skill ? skill->rare() : 0;
}

int KnightSkillGDS::rarityOfBook(int itemId) const {
  const auto skills = skills_.get();
  for (const PB_GDS_KnightSkill& skill : skills->knightskills())
    if (skill.skillbook() == itemId) return skill.rare();
  return 0;
}

int KnightSkillGDS::effectValue(int skillType, int level, int star) const {
  const auto skill = skillOf(skillType);
  if (!skill) return 0;
  // A star without an entry in the list adds nothing. The share is a percentage on top of the
  // value: 300 with a share of 20 gives 300 * 120 / 100 = 360. Multiplying first means that only
  // the final fraction is dropped, so 55 with a share of 10 gives 60.
  const int share = star >= 0 && star < skill->stareffects_size() ? skill->stareffects(star) : 0;
  for (const auto& effect : skill->skilleffects())
    if (effect.effectlevel() == level && effect.effectdetails_size() > 0)
      return effect.effectdetails(0).val() * (100 + share) / 100;
  return 0;
}

KnightSkillGDS::Books KnightSkillGDS::booksToRaise(int skillType, int level) const {
  const auto skill = skillOf(skillType);
  if (!skill) return {};
  // Only the starting level is compared, and the first matching step counts. A level without a
  // step falls through to item 0 and count 0.
  for (const auto& scroll : skill->upgradescrolls())
    if (scroll.fromlevel() == level) return {scroll.scrolltype(), scroll.scrollnum()};
  return {};
}

int KnightSkillGDS::highestRarity() const {
  int highest = 0;
  const auto skills = skills_.get();
  for (const PB_GDS_KnightSkill& skill : skills->knightskills()) highest = std::max(highest, skill.rare());
  return highest;
}

void KnightSkillGDSProtoBuf::ParseGDSData(std::string_view bytes) {
  PB_GDS_KnightSkills skills;
  // A failure here is only logged, unlike in the CSV form, where a bad cell throws.
  if (!skills.ParseFromArray(bytes.data(), int(bytes.size()))) {
    Global::Log("The knight skill table does not parse");
    return;
  }
  skills_.set(std::move(skills));
}

}  // namespace vellgard
