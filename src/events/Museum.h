// The museum: its exchange events and artifacts, for the three kinds of museum building. One service, reached through
// the service locator; the base does nothing, and `MuseumImpl` is the museum of the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class ArtifactCategory;
class EventEntity;
class QVRSprite;

class Museum : public engine::Tracked {
 public:
  using Events = std::vector<Shared<EventEntity>>;
  using Categories = std::vector<Shared<ArtifactCategory>>;
  using Done = std::function<void()>;
  using CategoriesDone = std::function<void(const Categories&)>;

  static constexpr int MUSEUM = 20, REEDMERE_MUSEUM = 24, HOLLOWPEAKS_MUSEUM = 27;

  virtual ~Museum() = default;
  virtual void init(const Hash& /*seed*/) {}
  virtual void UpdateEventNum(const Hash& /*answer*/) {}
  virtual void checkForRoundTower() {}
  virtual void updateEvent(int /*towerType*/, int /*newEventNum*/) {}
  virtual const Events& getOrderedEvents() const;
  virtual Events getSeriesEvents() const { return {}; }
  virtual bool HasEvent(int /*towerType*/) const { return false; }
  virtual std::string getNoEventDes() const { return {}; }
  virtual int getEventNum(int /*towerType*/) const { return 0; }
  /// Whether the museum collects the item as an artifact.
  virtual bool isItemExist(int /*itemId*/) const { return false; }
  /// `claimed` is the record that the claim was made from, for an answer that comes after a fetch has dropped it.
  virtual void OnClaimEventOk(int /*eventId*/, const Hash& /*result*/, const Shared<EventEntity>& /*claimed*/ = {}) {}
  virtual void GetEvents(int /*towerType*/, Done /*callback*/) {}
  virtual void GetArtifactCategory(int /*towerType*/, CategoriesDone /*callback*/) {}
  virtual void RefreshAllArtifactRequirePieces() {}
  virtual std::string loadArtifactTexture(int /*category*/) const { return {}; }
  virtual Shared<QVRSprite> loadArtifactSprite(int /*category*/) const { return {}; }
};

class MuseumImpl : public Museum {
 public:
  static constexpr int kFirstArtifact = 20410, kLastArtifact = 21000;

  void init(const Hash& seed) override;
  void UpdateEventNum(const Hash& data) override;
  void updateEvent(int towerType, int newEventNum) override;
  const Events& getOrderedEvents() const override { return eventsByOrder; }
  Events getSeriesEvents() const override;
  bool HasEvent(int towerType) const override { return getEventNum(towerType) > 0; }
  std::string getNoEventDes() const override { return noEventDes; }
  int getEventNum(int towerType) const override;
  bool isItemExist(int itemId) const override { return itemId >= kFirstArtifact && itemId <= kLastArtifact; }
  void OnClaimEventOk(int eventId, const Hash& result, const Shared<EventEntity>& claimed = {}) override;
  void GetEvents(int towerType, Done callback) override;
  void GetArtifactCategory(int towerType, CategoriesDone callback) override;
  void RefreshAllArtifactRequirePieces() override;
  std::string loadArtifactTexture(int category) const override;
  Shared<QVRSprite> loadArtifactSprite(int category) const override;

  /// What a fetch's answer holds; public for the fetches and their tests.
  void ReadEvents(const Hash& answer);
  /// Null when the answer is refused; else the categories in their order.
  std::optional<Categories> ReadArtifactCategories(const Hash& answer);
  const Categories& Artifacts() const { return artifactArray; }
  Shared<EventEntity> FindEventEntity(int eventId) const;

  /// The reward items and arms of a claim's answer, into the bag and the armoury.
  static void AddLocalItem(const Hash& result);
  /// Takes the arms of these ids out of the armoury and out of the gear screens.
  static void ConsumeGears(const std::vector<int>& gearPlayerIds);
  /// The ids under "consumeGear" for one gear of the table, as the answer lists them.
  static std::vector<int> ConsumedIds(const Hash& result, int gearId);

 private:
  int& countOf(int towerType);
  void UpdateRoundTowerIcon() const;
  void UpdateDecoration(int towerType);

  Categories artifactArray;
  std::string noEventDes;
  Events eventsByOrder;
  int eventNum = 0, reedmereEventNum = 0, hollowPeaksEventNum = 0;
};

}  // namespace vellgard
