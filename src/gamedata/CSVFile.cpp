/*
 * Reads a whole CSV source into memory and hands out its fields by record index and field index or
 * header name. Populate puts its two settings on the reader before PopulateCsvFile replaces the
 * old content. Names are looked up in Headers, so after loading without a header row they throw.
 */
#include "gamedata/CSVFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vellgard {

void CSVFile::Populate(CSVReader reader, bool hasHeaderRow, bool trimColumns) {
  reader.HasHeaderRow = hasHeaderRow;
  reader.TrimColumns = trimColumns;
  PopulateCsvFile(reader);
}

void CSVFile::PopulateCsvFile(CSVReader& reader) {
  Headers.clear();
  Records.clear();
  while (reader.ReadNextRecord()) {
    // Only the first record can become the header; with Headers filled, the rest are data.
    if (reader.HasHeaderRow && Headers.empty()) {
      Headers = reader.Fields();
    } else {
      Records.push_back({reader.Fields()});
    }
  }
}

CsvRecord& CSVFile::Item(int recordIndex) {
  if (recordIndex < 0 || recordIndex >= RecordCount())
    throw std::out_of_range(fmt::format("There is no record at index {0}.", recordIndex));
  return Records[recordIndex];
}

std::string& CSVFile::field(int recordIndex, int fieldIndex) {
  CsvRecord& record = Item(recordIndex);
  if (fieldIndex < 0 || fieldIndex >= record.FieldCount())
    throw std::out_of_range(fmt::format("There is no field at index {0} in record {1}.", fieldIndex, recordIndex));
  return record.Fields[fieldIndex];
}

std::string& CSVFile::field(int recordIndex, std::string_view fieldName) {
  // Called for its range check alone, so a bad record index is reported before an unknown name.
  Item(recordIndex);
  // The match is exact, and of two equal headers the first wins.
  const auto header = std::find(Headers.begin(), Headers.end(), fieldName);
  if (header == Headers.end())
    throw std::invalid_argument(fmt::format("There is no field header with the name '{0}'", fieldName));
  // A record shorter than the header row still throws out_of_range here.
  return field(recordIndex, static_cast<int>(header - Headers.begin()));
}

const std::string& CSVFile::Item(int recordIndex, std::string_view fieldName) { return field(recordIndex, fieldName); }

void CSVFile::SetItem(int recordIndex, int fieldIndex, std::string value) {
  CsvRecord& record = Item(recordIndex);
  if (fieldIndex < 0 || fieldIndex >= record.FieldCount())
    throw std::out_of_range(fmt::format("There is no field at index {0}.", fieldIndex));
  record.Fields[fieldIndex] = std::move(value);
}

void CSVFile::SetItem(int recordIndex, std::string_view fieldName, std::string value) {
  field(recordIndex, fieldName) = std::move(value);
}

}  // namespace vellgard
