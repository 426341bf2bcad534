/*
 * Parses lines of text into a map from name to position and looks names up in it.
 */
#include "city/PositionData.h"

#include <charconv>
#include <sstream>

namespace vellgard {
namespace {

// Runs of separators yield no empty parts, and a trailing carriage return is dropped:
// "gate:1,2.5,-3\r" gives "gate", "1", "2.5" and "-3".
std::vector<std::string_view> partsOf(std::string_view line) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start < line.size();) {
    const std::size_t end = std::min(line.find_first_of(":,\r", start), line.size());
    if (end > start) parts.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

float numberOf(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole part must be a number: "1.5x" throws just as "x" does, and so does a leading space.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::runtime_error(fmt::format("'{}' is not a coordinate", text));
  return number;
}

}  // namespace

void PositionData::InitCityPositions(std::string_view text) {
  std::map<std::string, Vec3> positions;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line) && !line.empty() && line != "\r";) {
    const auto parts = partsOf(line);
    if (parts.size() < 4) throw std::runtime_error(fmt::format("'{}' is not a position", line));
    // A repeated name keeps its last position; parts after the fourth are ignored.
    positions[std::string(parts[0])] = {numberOf(parts[1]), numberOf(parts[2]), numberOf(parts[3])};
  }
  // Replaced only once the whole text has been read, so a throw above leaves the old map.
  CityPositionDict = std::move(positions);
}

Vec3 PositionData::GetCityTilePosition(const std::string& name) {
  const auto found = CityPositionDict.find(name);
  return found == CityPositionDict.end() ? Vec3(0) : found->second;
}

}  // namespace vellgard
