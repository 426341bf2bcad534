#pragma once

// The part of the client state that records which version of each data table the device holds.

#include <atomic>
#include <string>

namespace vellgard {

/// Versions are kept per world, some also per race; 0 means that there is no usable local copy.
class TableVersions {
 public:
  int getStrVer(int race) const;
  void setStrVer(int version, int race);

  int getGdsVer() const;
  void setGDSVer(int version);
  int getTroopVer() const;
  void setTroopVer(int version);
  int getBuildingVer() const;
  void setBuildingVer(int version);
  int getPveVer() const;
  void setPVEVer(int version);
  int getElitePveVer() const;
  void setElitePVEVer(int version);
  int getEpicPveVer() const;
  void setEpicPVEVer(int version);
  int getJewelVer() const;
  void setJewelVer(int version);
  int getMystryVer() const;
  void setMystryVer(int version);
  int getCustomChestVer() const;
  void setCustomChestVer(int version);
  int getGearVer() const;
  void setGearVer(int version);
  int getGearSkillVer() const;
  void setGearSkillVer(int version);
  int getGearSysVer() const;
  void setGearSysVer(int version);
  int getSkillLevelUpVer() const;
  void setSkillLevelUpVer(int version);
  int getSkillChestVer() const;
  void setSkillChestVer(int version);
  int getAlliacneBossVer() const;
  void setAllianceBossVer(int version);
  int getKnightSkillVer() const;
  void setKnightSkillVer(int version);
  int getMountGDSVer() const;
  void setMountGDSVer(int version);
  int getMountGearGDSVer() const;
  void setMountGearGDSVer(int version);
  int getDragonGDSVer() const;
  void setDragonGDSVer(int version);
  int getSuitGDSVer() const;
  void setSuitGDSVer(int version);
  int getPersonalBossConfigGDSVer() const;
  void setPersonalBossConfigGDSVer(int version);
  int getPersonalBossLevelGDSVer() const;
  void setPersonalBossLevelGDSVer(int version);
  int getMountAdvanceGDSVer() const;
  void setMountAdvanceGDSVer(int version);
  int getRallyBossConfigGDSVer() const;
  void setRallyBossConfigGDSVer(int version);
  int getRallyBossLevelGDSVer() const;
  void setRallyBossLevelGDSVer(int version);
  int getMapVer() const;
  void setMapVer(int version);

 protected:
  // The table writer's thread reads these to name its files.
  std::atomic<int> worldId_ = 0;
  std::atomic<int> raceId_ = 0;

 private:
  std::string key(const char* pattern) const;
  int read(const char* pattern) const;
  void write(const char* pattern, int version);
};

}  // namespace vellgard
