// A CSV text held in memory, with its fields reached by position or by the name of their column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/CSVReader.h"

namespace vellgard {

struct CsvRecord {
  int FieldCount() const { return static_cast<int>(Fields.size()); }

  std::vector<std::string> Fields;
};
using CsvRecords = std::vector<CsvRecord>;

/// A record, field or column that is not there throws.
class CSVFile {
 public:
  /// Replaces the contents: `Populate(CSVReader::ofText(text), true)`.
  void Populate(CSVReader reader, bool hasHeaderRow, bool trimColumns = false);

  int HeaderCount() const { return static_cast<int>(Headers.size()); }
  int RecordCount() const { return static_cast<int>(Records.size()); }

  CsvRecord& Item(int recordIndex);
  const std::string& Item(int recordIndex, int fieldIndex) { return field(recordIndex, fieldIndex); }
  const std::string& Item(int recordIndex, std::string_view fieldName);
  void SetItem(int recordIndex, int fieldIndex, std::string value);
  void SetItem(int recordIndex, std::string_view fieldName, std::string value);

  std::vector<std::string> Headers;
  CsvRecords Records;

 private:
  void PopulateCsvFile(CSVReader& reader);
  std::string& field(int recordIndex, int fieldIndex);
  std::string& field(int recordIndex, std::string_view fieldName);
};

}  // namespace vellgard
