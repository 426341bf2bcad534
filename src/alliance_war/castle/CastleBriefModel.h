// What the alliance castle pane knows of the castle, and how it builds, raises and finds it. The game's model asks
// the server; the canned one answers with sample data so that the pane can be laid out without one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "alliance_war/AllianceWarUIEvtManager.h"
#include "alliance_war/castle/WarViewObjects.h"
#include "core/HashObject.h"
#include "engine/Geometry.h"
#include "engine/runtime/Component.h"
#include "net/http/Request.h"

namespace vellgard {

struct CastleInfoData {
  std::string cityName;
  int coordX = 0, coordY = 0, tileId = 0;
  /// Towards the next level, and what the next level needs; 0 at the highest.
  int currentExp = 0, levelupExp = 0;
};

struct CastleLevelInfo {
  int level = 0, wallHp = 0, attack = 0;
};

class ICastleBriefModel {
 public:
  virtual ~ICastleBriefModel() = default;
  virtual void Initialize() = 0;
  virtual bool IsBuildAllowed() const = 0;
  virtual bool IsPlayerQualified() const = 0;
  virtual Shared<CastleInfoData> GetCastleInfoData() const = 0;
  virtual Shared<CastleLevelInfo> GetCurrentLevelInfo() const = 0;
  virtual Shared<CastleLevelInfo> GetNextLevelInfo() const = 0;
  /// Null when there is nothing to meet.
  virtual const std::vector<RequirementData>* GetUpgradeRequire() const = 0;
  virtual const std::vector<MapTileData>* GetMapTiles() const = 0;
  virtual void RequestCastleInfo() = 0;
  virtual void RequestBuildCastle(int tileId, const std::string& castleName) = 0;
  virtual void RequestDonateMarble() = 0;
  virtual void JumpToMapView(int x, int y) = 0;
  virtual void JumpToMapView() = 0;
  virtual int GetCastleMaxLevel() const = 0;
  virtual int GetDonateBundleCount() const = 0;
  virtual int GetDonateItemId() const = 0;
  virtual int GetDonateItemCount() const = 0;
  virtual void PushInGameHelp() = 0;
  virtual int GetDonateGainHpRatio() const = 0;
};

class CastleBriefModel : public engine::Component, public ICastleBriefModel {
  VG_CLASS(CastleBriefModel, engine::Component)

 public:
  static constexpr int MARBLE_ITEM_ID = 4081;
  using Callback = WarEvent<>;
  using TileCallback = WarEvent<const MapTileData&>;

  void Initialize() override { initialized = true; }
  bool IsPlayerQualified() const override { return qualified; }
  bool IsBuildAllowed() const override { return allowed; }
  Shared<CastleInfoData> GetCastleInfoData() const override { return castleInfoData; }
  Shared<CastleLevelInfo> GetCurrentLevelInfo() const override { return currentLevelInfo; }
  Shared<CastleLevelInfo> GetNextLevelInfo() const override { return nextLevelInfo; }
  int GetCastleMaxLevel() const override { return maxLevel; }
  int GetDonateGainHpRatio() const override { return gainHpRatio; }
  int GetDonateItemId() const override { return MARBLE_ITEM_ID; }

  void RegisterOnInitOK(Callback::Handler callback, bool add) { enrol(onInitOK, std::move(callback), add); }
  void RegisterOnInitFailed(Callback::Handler callback, bool add) { enrol(onInitFailed, std::move(callback), add); }
  void RegisterOnBuildOK(TileCallback::Handler callback, bool add) { enrol(onBuildOK, std::move(callback), add); }
  void RegisterOnBuildFailed(Callback::Handler callback, bool add) { enrol(onBuildFailed, std::move(callback), add); }
  void RegisterOnDonateOK(Callback::Handler callback, bool add) { enrol(onDonateOK, std::move(callback), add); }
  void RegisterOnDonateFailed(Callback::Handler callback, bool add) { enrol(onDonateFailed, std::move(callback), add); }

 public:
  void OnInitOK() const { onInitOK.raise(); }
  void OnInitFailed() const { onInitFailed.raise(); }
  void OnBuildOK(const MapTileData& tile) const { onBuildOK.raise(tile); }
  void OnBuildFailed() const { onBuildFailed.raise(); }
  void OnDonateOK() const { onDonateOK.raise(); }
  void OnDonateFailed() const { onDonateFailed.raise(); }
  /// What the model made of a notice of the castle from the realm: it took the notice's figures as all that changed;
  /// it cannot tell until the answers still to come of its own posts are in; or the castle must be asked for again.
  enum class News { Taken, Later, Ask };
  /// A notice with the castle's level, marble and wall where it names them.
  virtual News TakeCastleNews(const Hash& /*news*/) { return News::Ask; }

 protected:
  template <class Event>
  static void enrol(Event& event, typename Event::Handler handler, bool add) {
    add ? event.add(std::move(handler)) : event.remove(handler);
  }
  int maxLevel = 0;
  /// Points that each donated piece gives.
  int gainHpRatio = 0;
  bool qualified = false, allowed = false;
  Shared<CastleInfoData> castleInfoData;
  Shared<CastleLevelInfo> currentLevelInfo, nextLevelInfo;
  bool initialized = false;

 private:
  Callback onInitOK, onInitFailed, onBuildFailed, onDonateOK, onDonateFailed;
  TileCallback onBuildOK;
};

class CastleBriefModelGame : public CastleBriefModel {
  VG_CLASS(CastleBriefModelGame, CastleBriefModel)

 public:
  void Initialize() override;
  const std::vector<RequirementData>* GetUpgradeRequire() const override {
    return requirementList ? &*requirementList : nullptr;
  }
  const std::vector<MapTileData>* GetMapTiles() const override { return mapTileData ? &*mapTileData : nullptr; }
  void RequestCastleInfo() override;
  void RequestBuildCastle(int tileId, const std::string& castleName) override;
  void RequestDonateMarble() override;
  void JumpToMapView(int x, int y) override;
  void JumpToMapView() override;
  /// The realm's bundle as a whole number; one past what a whole number holds, as a damaged answer may give, holds
  /// the most there is.
  int GetDonateBundleCount() const override { return engine::saturate<int>(donateBundleCount); }
  int GetDonateItemCount() const override;
  void PushInGameHelp() override;

  /// What the castle's answer says, read into the model; also for tests.
  void RequestInitOK(const Hash& answer);
  void OnDonateReqOK(const Hash& answer);
  /// The castle stands: the world map goes to the coordinates that the answer names.
  void OnBuildReqOK(const Hash& answer);
  /// Takes the figures of a notice that tells of a gift or a blow at the castle's level, when no answer of this
  /// device is still to come that could show the castle as it stood before them. Any other notice, one that names
  /// no figures, another level or the figures shown (the news lies elsewhere: in the needs of the next level), the
  /// marble that ends the level, or a need still unmet that the change may have met, is left to an ask. The notice
  /// of this device's own gift, whose answer showed its figures already, is taken as it comes.
  News TakeCastleNews(const Hash& news) override;
  static std::optional<RequirementData> BuildSplitRequirement(RequireCategory category, const std::string& current,
                                                              const std::string& required);
  static bool IsBuildableTile(int tileType) { return tileType >= 10 && tileType <= 40; }
  /// Whether a gift's answer that leaves the castle at its level shows what the model knows to be out of date, so that
  /// the castle is asked for again: `castleExp` has reached the next level, which somebody else has given meanwhile;
  /// or the next bundle would finish the level while a need is counted unmet, and the points that the gift earned may
  /// have raised the alliance to it.
  bool IsOutOfDateAfterGift(int castleExp) const;

 private:
  /// Whether the answer read now was posted before the one whose figures the model holds, and so tells of the castle
  /// as it stood before them: the realm applies posts in their order, but their answers may come in any.
  bool IsAnsweredBeforeShown() const;
  void NoteShown();
  void Reset();
  void ParseCastleInfoData(const Hash& data);
  static Shared<CastleLevelInfo> ParseLevelInfo(const Hash& level);
  bool CheckQualified() const;
  bool CheckBuildAllowed() const;
  void ParseMapTile();
  void ParseUpgradeRequirement(const Hash& data);
  FailureFunc failed(void (CastleBriefModel::*report)() const);

  std::optional<std::vector<MapTileData>> mapTileData;
  std::optional<std::vector<RequirementData>> requirementList;
  float donateBundleCount = 0;
  /// The place among the game's posts of the newest answer whose figures the model holds.
  std::uint64_t shownTurn = 0;
  /// Posts of the castle whose answers are still to come.
  int postsOut = 0;
  /// The realm's notice of this device's own gift is still to come, its figures shown already.
  bool ownGiftTold = false;
};

/// Sample answers, set on the template, for laying the pane out.
class CastleBriefModelEditor : public CastleBriefModel {
  VG_CLASS(CastleBriefModelEditor, CastleBriefModel)

 public:
  static constexpr int kLevels = 5, kBundle = 10;

  bool isQualified = true, isAllowed = true, hasCastleInfo = false;
  int currentExp = 0;
  std::vector<int> levelExp{100, 300, 700, 1500, 3000};
  int level = 1, mapTileCount = 3, marbleCount = 100;

  void Initialize() override { OnInitOK(); }
  bool IsPlayerQualified() const override { return isQualified; }
  bool IsBuildAllowed() const override { return isAllowed; }
  Shared<CastleInfoData> GetCastleInfoData() const override;
  Shared<CastleLevelInfo> GetCurrentLevelInfo() const override;
  Shared<CastleLevelInfo> GetNextLevelInfo() const override;
  const std::vector<RequirementData>* GetUpgradeRequire() const override;
  const std::vector<MapTileData>* GetMapTiles() const override;
  void RequestCastleInfo() override {}
  void RequestBuildCastle(int, const std::string&) override { OnBuildFailed(); }
  void RequestDonateMarble() override;
  void JumpToMapView(int, int) override {}
  void JumpToMapView() override {}
  int GetCastleMaxLevel() const override { return kLevels; }
  int GetDonateBundleCount() const override { return kBundle; }
  int GetDonateItemCount() const override { return marbleCount; }
  void PushInGameHelp() override {}

 private:
  int expOfNextLevel() const { return level >= 1 && level <= int(levelExp.size()) ? levelExp[level - 1] : 0; }
  mutable std::vector<RequirementData> cannedRequirements;
  mutable std::vector<MapTileData> cannedTiles;
};

}  // namespace vellgard
