// The terrain of the whole world: a byte per tile, downloaded once and kept in a file.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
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
  /// On the table writer's thread. True when the download was a whole map and is now cached.
  bool GetMapData(const std::string& bytes);
  static bool writeToFile(const std::string& bytes, const std::filesystem::path& fileName);
  /// Whether a whole map was downloaded in this run.
  bool IsLoaded() const { return m_Loaded; }
  bool needConnectMenu() const { return !m_mapData.load(); }

  TileInfo GetTileInfo(int x, int y) const;
  static int GetTypeFromData(std::uint8_t byte);
  static int GetLevelFromData(std::uint8_t byte) { return byte & 0xF; }

 private:
  std::atomic<std::shared_ptr<const std::string>> m_mapData;
  std::atomic<bool> m_Loaded = false;
  std::filesystem::path m_fileName;
};

}  // namespace vellgard
