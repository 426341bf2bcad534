// The requests that act on a city as a whole: its gate, tax, levies, festivals, skins and conquered wilds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "city/SkinData.h"
#include "core/Singleton.h"

namespace vellgard {

/// Without a city, the current one is meant.
class CityCastle : public engine::Tracked {
 public:
  struct SkinItemData : SkinData {
    bool parser(const Hash& entry);
  };

  struct ConquerItem : engine::Record {
    /// False for what is held but is no wild.
    bool parser(const Hash& entry);
    static std::string tileNameByType(int tileType);

    int id = 0, type = 0, xCoor = 0, yCoor = 0, level = 0;
    std::string status, tileName;
  };

  using Skins = std::vector<Shared<SkinItemData>>;
  using Wilds = std::vector<Shared<ConquerItem>>;
  using Answer = std::function<void(const Hash&)>;
  using ErrorAction = std::function<void(const std::string& message, const std::string& code)>;

  /// The kind of wild on which a city can be founded.
  static constexpr int kPlainTile = 50;

  static CityCastle& instance() { return PerSession<CityCastle>::get(); }

  void init(const Hash& newSeed) { seed = newSeed; }

  /// Does nothing at all when the gate stands so already. Storing the new state is the caller's business.
  void sanctuaryChange(int cityId, const std::string& gate, const Answer& success, const ErrorAction& error = {}) const;
  void changeTaxModal(int newTaxRate, Answer success) const;
  void raiseGoldModal() const;
  void cityActionAbandon(int tileID, int cityID, int xcoord, int ycoord, Answer success) const;
  void increaseHappinessModal() const;
  void chariotRaceModal() const;
  void getCastleSkins(std::function<void(Skins)> success) const;
  /// Also replaces the seed's wilds of the city.
  void getCityWilds(std::function<void(Wilds)> success);

 private:
  void storeWilds(int cityId, const Hash& wilds);

  Hash seed;
};

}  // namespace vellgard
