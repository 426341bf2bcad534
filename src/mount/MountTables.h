// The tables of mounts, their gear and their stars. A download refills them on the writer's thread: each is read
// whole into new containers and published at once, so a reader sees the old table or the new one, never a mix.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "gamedata/GDS_CSV.h"
#include "gamedata/Published.h"

namespace vellgard {

class MountGDS : public GDS_CSV, public SingletonCS<MountGDS> {
 public:
  struct ItemMountGDS {
    int mountId = 0;
    std::string iconPic;
    int rare = 1, knightLvReq = 0, level = 0;
    float attack = 0, life = 0, speed = 0, load = 0;
    int limit = 0, cricital_odds = 0, critical_damage = 0;
    float steal = 0, protect = 0;
    int restore = 0, exp = 0, feed = 0, downtime = 0;
    float downPercentHigh = 0, downPercentMiddle = 0, downPercentLow = 0;
  };
  using Row = std::shared_ptr<const ItemMountGDS>;
  struct Data {
    std::map<int, std::vector<ItemMountGDS>> rows;
    int maxRareLv = 0, maxLv = 0;
  };

  MountGDS() : GDS_CSV("MountGDSCSV") {}
  /// Reads a whole table from its text, header included.
  void loadText(std::string text) {
    CSVReader reader = CSVReader::ofText(std::move(text));
    ParseCSVData(reader);
  }

  /// None for a level below 1 or a kind or level that the table lacks.
  Row GetMountGDS(int mountId, int level) const;
  int GetMaxRareLv() const { return maxRareLv_; }
  int GetMaxLv() const { return maxLv_; }
  /// The highest level of one kind; 0 for an unknown kind.
  int GetMaxLvOf(int mountId) const;
  std::vector<int> kinds() const;
  std::shared_ptr<const Data> snapshot() const { return data_.get(); }

  /// Reads rows after the header; a faulty row stops the reading and keeps the rows before it.
  static Data read(CSVReader& reader, int maxRareLv, int maxLv);

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Published<Data> data_;
  std::atomic<int> maxRareLv_ = 0, maxLv_ = 0;
};

class MountGearGDS : public GDS_CSV, public SingletonCS<MountGearGDS> {
 public:
  struct ItemMountGearGDS {
    int mountEquipmentId = 0;
    std::string iconPic;
    int mountid = 0, level = 0;
    float attack = 0, life = 0, speed = 0, load = 0, limit = 0;
    int upgradeNeeds = 0;
  };
  using Row = std::shared_ptr<const ItemMountGearGDS>;
  struct Data {
    std::vector<int> TmpList;
    std::map<std::string, std::vector<ItemMountGearGDS>> mGearData;
    int maxLevel = 0;
  };

  MountGearGDS() : GDS_CSV("MountGearGDSCSV") {}
  /// Reads a whole table from its text, header included.
  void loadText(std::string text) {
    CSVReader reader = CSVReader::ofText(std::move(text));
    ParseCSVData(reader);
  }

  Row GetMountGearGDS(int mountid, int mountEquipmentId, int level) const;
  /// True when the kind has gear rows.
  bool GetMountInfo(int mountid) const;
  int GetMaxLevel() const { return data_.get()->maxLevel; }
  int GetMaxRareLv() const { return 0; }
  /// The highest level of one gear of a kind.
  int GetMaxLevelOf(int mountid, int mountEquipmentId) const;

  static Data read(CSVReader& reader, int maxLevel);

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Published<Data> data_;
};

class MountAdvanceGDS : public GDS_CSV, public SingletonCS<MountAdvanceGDS> {
 public:
  struct ItemMountAdvanceGDS {
    int Mount_id = 0, Star = 0, req_item = 0, req_num = 0, max_level = 0;
    float attack = 0, life = 0, speed = 0, load = 0;
    int limit = 0, critical_odds = 0, critical_damage = 0;
    std::string display;
  };
  using Row = std::shared_ptr<const ItemMountAdvanceGDS>;
  using Data = std::map<int, std::vector<ItemMountAdvanceGDS>>;

  MountAdvanceGDS() : GDS_CSV("MountAdvanceGDSCSV") {}
  /// Reads a whole table from its text, header included.
  void loadText(std::string text) {
    CSVReader reader = CSVReader::ofText(std::move(text));
    ParseCSVData(reader);
  }

  Row GetMountAdvanceGDS(int MountId, int star) const;
  int GetMountAdvanceGDSMaxStar(int mountId) const;

  static Data read(CSVReader& reader);

 protected:
  void ParseCSVData(CSVReader& reader) override;

 private:
  Published<Data> data_;
};

}  // namespace vellgard
