// Reads the game's variant of CSV: an empty field reads as "0", and an empty line ends the table.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellgard {

struct SimpleGear {
  std::string m_ID;
  std::vector<std::string> gearTable;
};

/// A row of the alliance boss table, in the order of its columns.
struct BossInfo {
  std::string bossID, name, headIcon, icon, level, unitID, unitNum, damage, badRewards, goodRewards;
  std::string lastTime;  ///< Not in the table.
};

class CSVReader {
 public:
  using Record = std::vector<std::string>;

  static CSVReader ofText(std::string text);
  /// A missing file has no lines. Throws when an encrypted one will not decrypt.
  static CSVReader ofFile(const std::string& path, bool isEncrypted = false);
  /// Reads the stream from its start.
  static CSVReader ofStream(std::istream& stream);

  /// False at the end of the text or at an empty line.
  bool ReadNextRecord();
  /// Of the current record; empty when there is none.
  const Record& Fields() const { return fields_; }
  std::optional<int> FieldCount() const;

  // Each reads all remaining records. The two that key them by their first field throw when it repeats.
  std::vector<Record> ReadIntoString();
  std::map<std::string, Record> ReadInHash();
  std::vector<SimpleGear> ReadInClass();
  std::map<std::string, BossInfo> ReadAllianceBoss();

  bool TrimColumns = false;
  bool HasHeaderRow = false;  ///< For the caller: the header is read like any other record.

 private:
  explicit CSVReader(std::string text) : text_(std::move(text)) {}
  std::string_view nextLine();

  std::string text_;
  std::size_t position_ = 0;
  Record fields_;
};

}  // namespace vellgard
