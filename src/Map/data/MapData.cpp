/*
 * Keeps the terrain of one world in a file and answers from its bytes what kind and level a tile
 * has. `Init` has to come first, since reading and storing both use the path that it sets.
 * `GetTileInfo` asks `bytes`, which reads the file at the first question if that was put off,
 * while `GetMapData` stores a download and decides whether to read it at once. The bytes are never
 * changed in place but swapped as a whole, so a reader keeps a consistent map during a swap.
 */
#include "Map/data/MapData.h"

#include "Map/data/TileCoord.h"
#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace vellgard {
namespace {

constexpr std::size_t kMapBytes = MapData::mapSizeX * MapData::mapSizeY;

}  // namespace

void MapData::Init() {
  const auto folder = engine::device::isMobile() ? engine::device::cacheFolder() : engine::device::dataFolder() / "txt";
  m_fileName = folder / fmt::format("{}{}.txt", mapFileName, Datas::Instance().worldid());
}

bool MapData::IsMapFileExist() const {
  std::error_code missing;
  // On failure `file_size` returns the largest possible number, which would pass the comparison,
  // so the error has to be checked as well.
  return std::filesystem::file_size(m_fileName, missing) >= kMapBytes && !missing;
}

std::shared_ptr<const std::string> MapData::readFile() const {
  try {
    auto bytes = engine::files::read(m_fileName);
    if (!bytes) return nullptr;
    bytes->resize(std::min(bytes->size(), kMapBytes));
    return std::make_shared<const std::string>(std::move(*bytes));
  } catch (const std::exception& failure) {
    Global::Log(fmt::format("error=={}", failure.what()));
    return nullptr;
  }
}

bool MapData::LoadDataFromFile() {
  m_readWhenAsked = false;
  auto bytes = readFile();
  if (!bytes) return false;
  // The old bytes are replaced only after a successful read.
  m_mapData = std::move(bytes);
  return true;
}

std::shared_ptr<const std::string> MapData::bytes() const {
  if (auto bytes = m_mapData.load()) return bytes;
  if (!m_readWhenAsked) return nullptr;
  // A download stored while the file is being read waits, and then finds the bytes read and reads its own.
  const std::lock_guard reading(m_reading);
  // Two threads may both have seen the flag set. The first to get the lock clears it and reads;
  // the second then finds the flag cleared and takes the bytes that the first has stored.
  if (!m_readWhenAsked.exchange(false)) return m_mapData.load();
  auto read = readFile();
  m_mapData = read;
  return read;
}

bool MapData::GetMapData(const std::string& bytes) {
  const bool isWhole = bytes.size() >= kMapBytes;
  // A download that is too short is not written, so it cannot overwrite a good file.
  const bool stored = isWhole && writeToFile(bytes, m_fileName);
  std::unique_lock reading(m_reading);
  // The map replaces bytes already read at once; until something asks for a tile, as the city never does, the file
  // stays unread.
  if (m_mapData.load()) {
    reading.unlock();
    LoadDataFromFile();
  } else {
    m_readWhenAsked = true;
  }
  m_Loaded = isWhole;
  return stored;
}

bool MapData::writeToFile(const std::string& bytes, const std::filesystem::path& fileName) {
  try {
    engine::files::writeAtomically(fileName, bytes);
    return true;
  } catch (const std::exception& failure) {
    Global::Log(fmt::format("error{}\nerr:{}", fileName.string(), failure.what()));
    engine::files::remove(fileName);
    return false;
  }
}

TileInfo MapData::GetTileInfo(int x, int y) const {
  const auto bytes = this->bytes();
  if (!bytes || !TileCoord{x, y}.isOnMap()) return {};
  // The file runs row by row from tile (1,1) at offset 0, so tile (3,2) is at 800 + 2 = 802.
  const std::size_t offset = (y - 1) * mapSizeX + x - 1;
  if (offset >= bytes->size()) return {};
  const auto byte = static_cast<std::uint8_t>((*bytes)[offset]);
  return {.iType = GetTypeFromData(byte), .iLevel = GetLevelFromData(byte)};
}

int MapData::GetTypeFromData(std::uint8_t byte) {
  using namespace Constant::TileType;
  static constexpr std::array<int, 8> kinds{BOG, GRASSLAND, LAKE, WOODS, HILLS, MOUNTAIN, PLAIN, CITY};
  // The upper four bits hold the kind and the lower four the level: 0x35 is index 3, woods, at
  // level 5. Indexes 8 to 15 have no kind and count as bog.
  const std::size_t index = byte >> 4;
  return index < kinds.size() ? kinds[index] : kinds[0];
}

}  // namespace vellgard
