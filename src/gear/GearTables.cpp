/*
 * Holds the rows of the gear, gear skill and base skill tables in three variables shared by the
 * whole program, and turns ids, levels and stones into cells of those rows. A table object's
 * fileType decides where its text and number lookups go: to these rows for CSV, or to the object's
 * own value tree for JSON. So Init or LoadGearDataFromLocal has to set the type before values are
 * asked for. New rows are parsed aside first and then published whole. The suits keep published
 * rows of their own, while materials and unlocks read straight from their value trees.
 */
#include "gear/GearTables.h"

#include <limits>

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/device/Files.h"
#include "gear/Arm.h"

namespace vellgard {
namespace {

// These belong to no table object, which is why the static lookups need no instance. Rows stay
// here until another publish replaces them.
Published<GearCSV::Rows> gearHash, gearSkillHash, baseSkill;

/// A cell as a number; an empty cell reads 0.
int cellNumber(const std::string& text) { return text.empty() ? 0 : Global::INT32(engine::Value(text)); }

}  // namespace

// Rows

Published<GearCSV::Rows>* GearCSV::tableOf(std::string_view type) {
  // The one place that ties a type name to its rows. Any other name gives null, which each caller
  // tests before use.
  if (type == kGear) return &gearHash;
  if (type == kGearSkill) return &gearSkillHash;
  if (type == kBaseSkill) return &baseSkill;
  return nullptr;
}

GearCSV::Rows GearCSV::read(CSVReader reader) {
  auto rows = reader.ReadInHash();
  return Rows(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

GearCSV::Rows GearCSV::ReadRows(std::string text) { return read(CSVReader::ofText(std::move(text))); }

void GearCSV::Publish(std::string_view type, Rows rows) {
  if (Published<Rows>* table = tableOf(type)) table->set(std::move(rows));
}

// The type is tested before parsing, so text for an unknown table costs nothing and cannot throw.
void GearCSV::LoadStringToHash(std::string text, std::string_view type) {
  if (tableOf(type)) Publish(type, ReadRows(std::move(text)));
}

// Base skills are not taken from a file; LoadBaseSkill hands them over as text. Parsing ends
// before Publish is called, so a file that throws leaves the old rows standing.
void GearCSV::LoadToHash(const std::string& path, std::string_view type) {
  if (type == kGear || type == kGearSkill) Publish(type, read(CSVReader::ofFile(path, true)));
}

// An unknown type yields an empty table instead of null, because callers dereference the result at
// once.
std::shared_ptr<const GearCSV::Rows> GearCSV::rowsOf(std::string_view type) {
  Published<Rows>* table = tableOf(type);
  return table ? table->get() : std::make_shared<const Rows>();
}

std::string GearCSV::GetItemValue(int id, int columnNum, std::string_view type) {
  if (type != kGear && type != kGearSkill) return {};
  const std::string key = std::to_string(id);
  const auto cell = [&](const Rows& rows) -> std::optional<std::string> {
    const auto row = rows.find(key);
    // A missing row is told apart from a missing cell. Only the missing row sends a skill lookup
    // on to the base table; a downloaded skill with a short row reads as empty there and is not
    // filled from the base.
    if (row == rows.end()) return std::nullopt;
    return columnNum >= 0 && std::size_t(columnNum) < row->second.size() ? row->second[columnNum] : std::string();
  };
  if (auto found = cell(*rowsOf(type))) return *found;
  if (type == kGearSkill)
    if (auto found = cell(*baseSkill.get())) return *found;
  return {};
}

// For kGearSkill this lists the base table, not the download. Keys are sorted as text, so 10 comes
// before 9.
std::vector<int> GearCSV::GetBaseID(std::string_view type) {
  std::vector<int> ids;
  if (type != kGear && type != kGearSkill) return ids;
  // Keys in digits alone are ids: the header line is none, nor is a number too big for an id.
  for (const auto& [key, row] : *rowsOf(type == kGear ? kGear : kBaseSkill)) {
    // The test for an empty key is needed because a search in empty text finds no wrong character
    // and would let it pass.
    if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) continue;
    if (const auto id = Text::parseInteger(key); id && *id <= std::numeric_limits<int>::max()) ids.push_back(int(*id));
  }
  return ids;
}

// Storage

void GearCsvTable::Init(int type) { fileType = type; }

std::string GearCsvTable::getFullFilePath() const {
  if (fileType == kCsv) return GDS_CSV::getFullFilePath();
  if (fileType == kJson) return GDS::getFullFilePath();
  return {};
}

bool GearCsvTable::IsGDSFileExist() const {
  const std::string path = getFullFilePath();
  return !path.empty() && engine::files::exists(path);
}

// The type is stored first, since getFullFilePath picks the cache file by it.
void GearCsvTable::LoadGearDataFromLocal(int type) {
  fileType = type;
  if (type == kJson) return loadDataFromLocal(fileName);
  if (type != kCsv) return;
  const std::string path = getFullFilePath();
  if (engine::files::exists(path)) {
    try {
      return GearCSV::LoadToHash(path, rowsType);
    } catch (const std::exception& failure) {
      // A cache that will not read is no better than none.
      Global::Log(fmt::format("{} cache unreadable: {}", fileName, failure.what()));
    }
  }
  // Reached when there is no cache file or reading it threw. If the package has no table either,
  // the rows in memory stay. Faulty built-in text throws to the caller, as this lies outside the
  // try.
  if (auto builtIn = LoadFromPackage()) GearCSV::LoadStringToHash(std::move(*builtIn), rowsType);
}

// load2RAM and bReload matter for JSON alone; CSV rows are published whenever the file was
// written.
bool GearCsvTable::SetGearData(std::string_view bytes, bool load2RAM, bool bReload) {
  if (fileType == kJson) return setData(bytes, fileName, load2RAM, bReload);
  if (fileType != kCsv) return false;
  // Faulty rows throw here and leave the cache file as it was; a file that cannot be written leaves the rows in
  // memory as they were, so that memory and cache never tell of two different downloads.
  GearCSV::Rows rows = GearCSV::ReadRows(std::string(bytes));
  const bool stored = writeToFileCSV(bytes, getFullFilePath());
  if (stored) GearCSV::Publish(rowsType, std::move(rows));
  if (rowsType == GearCSV::kGearSkill) Global::Log("download gdsskill");
  return stored;
}

// Each value has two addresses, a column and a JSON path, so a getter must name both and they must
// be changed together.
std::string GearCsvTable::text(int id, int column, std::string_view jsonPath) const {
  if (fileType == kCsv) return GearCSV::GetItemValue(id, column, rowsType);
  if (fileType == kJson) return getData().child(std::to_string(id)).at(jsonPath).toText();
  return {};
}

int GearCsvTable::number(int id, int column, std::string_view jsonPath) const {
  if (fileType == kCsv) return cellNumber(GearCSV::GetItemValue(id, column, rowsType));
  if (fileType == kJson) return getData().child(std::to_string(id)).at(jsonPath).toInt();
  return 0;
}

// Gear

GearGDSCS& GearGDSCS::Instance() { return GearGDS::instance(); }

bool GearGDSCS::IsGear(int itemId) { return !GetItemValue(itemId, 0).empty(); }

// In CSV this is the same column that GetIcon reads; the JSON tree has separate keys for the two.
std::string GearGDSCS::GetPic(int id) const { return text(id, 0, "pic"); }

// JSON holds the requirement as a node of values, of which the first counts; CSV has it in column
// 3.
std::string GearGDS::GetReq(int id) const {
  if (fileType == kJson) {
    const auto values = getData().child(std::to_string(id)).child("req").values();
    return values.empty() ? std::string() : values.front().toText();
  }
  return text(id, 3, "");
}

// Each star level takes seven columns from 15 on: life at level 2 is 7 * 2 + 15 + 1 = 30. Levels 0
// to 6 end at column 63, just before the legendary columns, and the level is not checked here.
int GearGDS::perLevel(int id, int level, int offset, std::string_view key) const {
  if (fileType == kJson)
    return getData().child(std::to_string(id)).child("gearConf").child(fmt::format("l{}", level)).child(key).toInt();
  return fileType == kCsv ? cellNumber(GetItemValue(id, 7 * level + 15 + offset)) : 0;
}

// Lets the getters written in the header share the rule that an empty cell reads 0.
int GearGDS::Global_INT(const std::string& text) { return cellNumber(text); }

std::string GearGDS::GetGearName(int id) { return Datas::getArString(fmt::format("gearName.g{}", id)); }

// Skills

void GearSkillGDS::Init(int type) {
  // The base rows are read whatever the type. LoadGearDataFromLocal does not read them, so the
  // fallback for missing skills depends on this call.
  GearCsvTable::Init(type);
  LoadBaseSkill();
}

void GearSkillGDS::LoadBaseSkill() {
  GDS_CSV base("baseGearSkill");
  if (auto text = base.LoadFromPackage()) GearCSV::LoadStringToHash(std::move(*text), GearCSV::kBaseSkill);
}

// Level 1 sits in column 8 and level 10 in column 17. Level 0 would land on column 7, the percent
// flag, hence the guard.
int GearSkillGDS::GetLevelData(int id, int level) const {
  if (level < 1) return 0;
  return number(id, level + 7, fmt::format("level.lv{}", level));
}

int GearSkillGDS::GetStoneData(int id, int stoneId) const {
  if (stoneId < Constant::StoneType::Smallest || stoneId > Constant::StoneType::Largetest) return -1;
  if (fileType == kJson)
    return getData().child(std::to_string(id)).child("stone").child(std::to_string(stoneId)).toInt();
  if (fileType != kCsv) return 0;
  // "42000:300+42200:150": each stone of a colour adds the value once for each grade it has.
  const int colour = stoneId / 100 * 100, grade = stoneId % 100 + 1;
  // With the pairs above, stone 42203 has colour 42200 and grade 4, so it gives 150 * 4 = 600.
  for (const std::string& pair : Text::split(GetItemValue(id, kStoneColumn), "+")) {
    const auto colon = pair.find(':');
    // A piece without a colon is passed over, so an empty column ends in -1, meaning no fit.
    if (colon != std::string::npos && cellNumber(pair.substr(0, colon)) == colour)
      return cellNumber(pair.substr(colon + 1)) * grade;
  }
  return -1;
}

// CSV lists the built-in base skills, so a skill found only in the download is not among them.
// JSON lists its own tree, leaving out ids from NullSkillID up.
std::vector<int> GearSkillGDS::GetBaseSkills() const {
  if (fileType == kCsv) return GearCSV::GetBaseID(GearCSV::kGearSkill);
  std::vector<int> ids;
  if (fileType == kJson)
    for (const std::string& key : getData().keys())
      if (const int id = cellNumber(key); id < Constant::Gear::NullSkillID) ids.push_back(id);
  return ids;
}

// Suits

void SuitGDS::ParseCSVData(CSVReader& reader) {
  // The failure ends here and is only logged; whoever calls ReadCSV directly gets the exception.
  try {
    ReadCSV(reader);
  } catch (const std::exception& failure) {
    Global::Log(fmt::format("Parse SuitGDS error :{}", failure.what()));
  }
}

void SuitGDS::ReadCSV(CSVReader& reader) {
  Rows rows;
  // What was read before a faulty record stays, as when the reading stops there.
  struct Publish {
    // Its destructor publishes on a normal return and on a throw alike. It must be declared after
    // rows, so that it runs while they still exist.
    Published<Rows>& into;
    Rows& rows;
    ~Publish() { into.set(std::move(rows)); }
  } publish{mData, rows};
  // Skips the header line. Input without even that publishes an empty table over the old one.
  if (!reader.ReadNextRecord()) return;
  while (reader.ReadNextRecord()) {
    const auto& f = reader.Fields();
    // Must come before the fields are indexed up to 16; further fields are ignored.
    if (f.size() < kFields) throw std::runtime_error(fmt::format("a suit row of {} fields", f.size()));
    auto row = std::make_shared<const ItemSuitGDS>(
        ItemSuitGDS{Global::INT32(engine::Value(f[0])), Global::INT32(engine::Value(f[1])), f[2], f[3], f[4], f[5],
                    f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16]});
    rows[row->gearid].push_back(std::move(row));
  }
}

// The result shares ownership of its row, so it stays valid after newer rows are published.
std::shared_ptr<const SuitGDS::ItemSuitGDS> SuitGDS::GetSuitGDS(int gearId) const {
  if (gearId <= 0) return nullptr;
  const auto rows = mData.get();
  const auto found = rows->find(gearId);
  return found == rows->end() || found->second.empty() ? nullptr : found->second.back();
}

// Materials and unlocks

std::vector<int> GearItemChestListGDS::GetCanBuyItemList(int itemId) const {
  // Counting p0, p1 and so on keeps p10 after p9, whatever order the tree has its keys in.
  std::vector<int> items;
  const Hash list = getData().child(std::to_string(itemId)).child("chestList");
  // Entries are read by index; one that the list skips gives no row, rather than a row of no item.
  for (int i = 0; i < list.size(); ++i)
    if (const Hash entry = list.child(fmt::format("p{}", i)); entry && !entry.value().isNull())
      items.push_back(entry.toInt());
  return items;
}

Hash GearSysUnlockGDS::GetConditions(std::string_view type) const { return getData().child(type); }

}  // namespace vellgard
