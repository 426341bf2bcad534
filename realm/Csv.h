// The rows of the CSV tables that the realm shares with the client.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace realm {

/// One row of a CSV table, by column. No cell holds a comma.
using CsvRow = std::vector<std::string>;

/// The rows after the header, up to the first empty line.
inline std::vector<CsvRow> readCsv(const std::string& bytes) {
  std::vector<CsvRow> rows;
  std::istringstream lines(bytes);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;
    CsvRow row;
    std::string cell;
    std::istringstream cells(line);
    while (std::getline(cells, cell, ',')) row.push_back(cell);
    // A last empty cell leaves no field behind.
    if (line.back() == ',') row.emplace_back();
    rows.push_back(std::move(row));
  }
  return rows;
}

/// The text between separators: "1;2;3" gives three; an empty text none.
inline std::vector<std::string> splitCell(const std::string& text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (text.back() == separator) parts.emplace_back();
  return parts;
}

/// The number that a cell holds; 0 for an empty cell or one that holds no number.
inline int cellNumber(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace realm
