// The terrain of the whole world: a byte per tile, downloaded once and kept in a file.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/Singleton.h"

namespace vellgard {

/// -1 stands for unknown.
struct TileInfo {
  int iType = -1;
  int iLevel = -1;
  bool bUser = false;
  int iUserId = -1;
  int iAllianceId = -1;
};

class MapData {
 public:
  static constexpr int mapSizeX = 800, mapSizeY = 800;
  static constexpr std::string_view mapFileName = "mapData_";

  static MapData& getInstance() { return PerSession<MapData>::get(); }
  static void free() { PerSession<MapData>::drop(); }

  /// Chooses the file of the current world.
  void Init();
  bool IsMapFileExist() const;
  /// A failure leaves the map as it was.
  bool LoadDataFromFile();
  /// Reads the file only once a tile is first asked for, or whether the map is there: the city needs none of it.
  void LoadDataWhenNeeded() { m_readWhenAsked = true; }
  /// On the table writer's thread. True when the download was a whole map and is now cached; it is read only once the
  /// map's bytes have been, or when they are first asked for.
  bool GetMapData(const std::string& bytes);
  static bool writeToFile(const std::string& bytes, const std::filesystem::path& fileName);
  /// Whether a whole map was downloaded in this run.
  bool IsLoaded() const { return m_Loaded; }
  bool needConnectMenu() const { return !bytes(); }

  TileInfo GetTileInfo(int x, int y) const;
  static int GetTypeFromData(std::uint8_t byte);
  static int GetLevelFromData(std::uint8_t byte) { return byte & 0xF; }

 private:
  /// The map's bytes, read now if they were left for later.
  std::shared_ptr<const std::string> bytes() const;
  /// Of the file, or none when it could not be read.
  std::shared_ptr<const std::string> readFile() const;

  mutable std::atomic<std::shared_ptr<const std::string>> m_mapData;
  mutable std::atomic<bool> m_readWhenAsked = false;
  /// Held while the file is read for a first question, and while a download decides whether to read it.
  mutable std::mutex m_reading;
  std::atomic<bool> m_Loaded = false;
  std::filesystem::path m_fileName;
};

}  // namespace vellgard
