/*
 * Walks a text line by line and cuts each line into fields, which the bulk readers copy out as
 * lists or maps. The factories end in `ofText`, which starts past a byte-order mark; from there
 * `ReadNextRecord` advances the position and refills the one shared record. Bulk reads therefore
 * start wherever earlier calls stopped, so a header row has to be read off first.
 */
#include "gamedata/CSVReader.h"

#include <istream>
#include <iterator>
#include <stdexcept>

#include "core/Text.h"
#include "engine/device/Files.h"
#include "gamedata/CryptographyUtil.h"
#include "gamedata/TableFiles.h"

namespace vellgard {
namespace {

constexpr char kEmptyField[] = "0";

/// Takes a quoted field off the front of the line, up to its comma.
std::string takeQuoted(std::string_view& line) {
  std::string value;
  line.remove_prefix(1);
  // A quote closes the field only before a comma or at the end of the line, and a doubled one
  // gives a single quote: `"a""b",c` yields `a"b` and leaves `,c`. An unclosed field runs to the
  // end of the line.
  while (!line.empty()) {
    const bool closes = line == "\"" || line.starts_with("\",");
    if (!closes) value += line.front();
    line.remove_prefix(line.starts_with("\"\"") ? 2 : 1);
    if (closes) break;
  }
  return value;
}

std::string takeField(std::string_view& line) {
  if (line.starts_with('"')) return takeQuoted(line);
  const std::string_view value = line.substr(0, line.find(','));
  line.remove_prefix(value.size());
  return value.empty() ? kEmptyField : std::string(value);
}

template <class Row>
void addOnce(std::map<std::string, Row>& table, const std::string& key, Row row) {
  if (!table.emplace(key, std::move(row)).second) throw std::invalid_argument("The key " + key + " occurs twice");
}

}  // namespace

CSVReader CSVReader::ofText(std::string text) {
  CSVReader reader(std::move(text));
  reader.position_ = reader.text_.size() - tableFiles::withoutByteOrderMark(reader.text_).size();
  return reader;
}

CSVReader CSVReader::ofFile(const std::string& path, bool isEncrypted) {
  return ofText(isEncrypted ? CryptographyUtil::DecryptStringFromFile(path) : engine::files::read(path).value_or(""));
}

CSVReader CSVReader::ofStream(std::istream& stream) {
  stream.clear();
  stream.seekg(0);
  return ofText({std::istreambuf_iterator<char>(stream), {}});
}

std::string_view CSVReader::nextLine() {
  const std::string_view rest = std::string_view(text_).substr(position_);
  const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
  const std::size_t lineEnd = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
  // The last line may have no line end, so the step past it is held at the text's size; a larger
  // position would make the next `substr` throw.
  position_ = std::min(position_ + line.size() + lineEnd, text_.size());
  return line;
}

bool CSVReader::ReadNextRecord() {
  fields_.clear();
  std::string_view line = nextLine();
  if (line.empty()) return false;
  while (true) {
    const std::string field = takeField(line);
    // Trimming follows the "0" for empty fields, so a field of blanks does not become "0".
    fields_.emplace_back(TrimColumns ? Text::trim(field) : field);
    if (line.empty()) return true;
    // Only a comma can stand here. After `a,` the empty rest is read once more, which gives `a`
    // and "0".
    line.remove_prefix(1);
  }
}

std::optional<int> CSVReader::FieldCount() const {
  return fields_.empty() ? std::nullopt : std::optional(static_cast<int>(fields_.size()));
}

std::vector<CSVReader::Record> CSVReader::ReadIntoString() {
  std::vector<Record> records;
  while (ReadNextRecord()) records.push_back(fields_);
  return records;
}

std::vector<SimpleGear> CSVReader::ReadInClass() {
  std::vector<SimpleGear> rows;
  while (ReadNextRecord()) rows.push_back({fields_.front(), {fields_.begin() + 1, fields_.end()}});
  return rows;
}

std::map<std::string, CSVReader::Record> CSVReader::ReadInHash() {
  std::map<std::string, Record> table;
  for (SimpleGear& row : ReadInClass()) addOnce(table, row.m_ID, std::move(row.gearTable));
  return table;
}

std::map<std::string, BossInfo> CSVReader::ReadAllianceBoss() {
  std::map<std::string, BossInfo> table;
  while (ReadNextRecord()) {
    const Record& f = fields_;
    // `at` throws for a row with fewer than ten fields; `f[0]` exists because a record that was
    // read has at least one.
    addOnce(table, f[0], {f[0], f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7), f.at(8), f.at(9)});
  }
  return table;
}

}  // namespace vellgard
