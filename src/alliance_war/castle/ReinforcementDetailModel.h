// Where the list of marches that reinforce the castle comes from. The base answers with a sample of two marches, so
// that the list can be laid out without a server; the game's model asks the server.
#pragma once

#include <string>

#include "alliance_war/AllianceWarUIEvtManager.h"
#include "core/HashObject.h"
#include "engine/runtime/Component.h"

namespace vellgard {

class IReinforcementDetailModel {
 public:
  virtual ~IReinforcementDetailModel() = default;
  virtual int GetUserId() const = 0;
  virtual std::string GetMarchStatus(int status) const = 0;
  virtual std::string GetMarchType(int type) const = 0;
  virtual void Initialize() = 0;
};

class ReinforcementDetailModel : public engine::Component, public IReinforcementDetailModel {
  VG_CLASS(ReinforcementDetailModel, engine::Component)

 public:
  using InitOK = WarEvent<const Hash&>;
  using InitFailed = WarEvent<>;
  /// Every reinforcement in the list stands in the alliance's castle.
  static constexpr int kCastleTileType = 70;
  /// Two marches of 5,000 troops to (117,46); the second is the sample user's own.
  static constexpr char MARCH_RESULT[] = R"({"ok": true, "data": [
    {"marchId": 1, "playerId": "120", "playerName": "Halvard", "x": 117, "y": 46, "race": 1, "marchStatus": 2,
     "marchType": 15, "kname": 1, "kstar": 1, "klv": 10, "cityOrder": 1, "troops": {"10": 5000}},
    {"marchId": 2, "playerId": "1520", "playerName": "Ysolde", "x": 117, "y": 46, "race": 2, "marchStatus": 2,
     "marchType": 15, "kname": 2, "kstar": 2, "klv": 12, "cityOrder": 1, "troops": {"10": 5000}}]})";

  void Initialize() override;
  void RegisterOnInitOK(InitOK::Handler handler, bool add);
  void RegisterOnInitFailed(InitFailed::Handler handler, bool add);
  int GetUserId() const override { return 1520; }
  std::string GetMarchStatus(int /*status*/) const override { return "DEFENDING"; }
  std::string GetMarchType(int /*type*/) const override { return "REINFORCE"; }
  virtual int GetTileType(int /*tileId*/) const { return kCastleTileType; }
  void OnInitOK(const Hash& answer) const { onInitOK.raise(answer); }
  void OnInitFailed() const { onInitFailed.raise(); }

  bool initialized = false;

 private:
  InitOK onInitOK;
  InitFailed onInitFailed;
};

class ReinforcementDetailModelGame : public ReinforcementDetailModel {
  VG_CLASS(ReinforcementDetailModelGame, ReinforcementDetailModel)

 public:
  void Initialize() override;
  int GetUserId() const override;
  std::string GetMarchStatus(int status) const override;
  std::string GetMarchType(int type) const override;
};

}  // namespace vellgard
