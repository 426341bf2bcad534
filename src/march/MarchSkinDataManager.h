// The march skins of the current city, and the one that its marches wear.
#pragma once

#include <functional>
#include <vector>

#include "city/SkinData.h"
#include "core/Singleton.h"

namespace vellgard {

class MarchSkinDataManager : public engine::Tracked {
 public:
  struct MarchSkinItemData : SkinData {
    /// False for an entry that is no march skin.
    bool parser(const Hash& entry);
    int mountId = 0;
  };
  using Skins = std::vector<Shared<MarchSkinItemData>>;

  static MarchSkinDataManager& instance() { return PerSession<MarchSkinDataManager>::get(); }

  /// The list is fetched at the next tick, when the current city is known.
  void init() { ResetMarchSkinData(); }
  void ResetMarchSkinData();
  /// Once a second: fetches the list when there is none, or when a skin has run out.
  void CheckMarchSkinExpired();
  /// With a skin's code, also puts that skin on.
  void getMarchSkins(const std::string& wear = {}, std::function<void()> done = {});

  const Skins& GetMarchSkinItemDataList() const { return skins; }
  void setSkinDisplayData(Skins list);
  /// The "marchSkinTypeId" of a new march; 0 for the plain look.
  int skinInUse() const;

 private:
  Skins skins;
  /// When the list is to be fetched again; 0 for never.
  std::int64_t staleAt = 0;
};

}  // namespace vellgard
