// The jewels set into the six sockets of every arm, and the requests that open, fill and empty the sockets.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "gear_views/IJewelSocketModel.h"

namespace vellgard {

class JewelSocketsManager : public engine::Described, public engine::Tracked, public IJewelSocketModel {
  VG_CLASS(JewelSocketsManager, engine::Described)

 public:
  static constexpr int kSockets = 6;
  static constexpr char kMoreThanOneProvider[] = "More than one provider registered";

  /// The implementation that the game names; a soft restart forgets it, and with it every row.
  static JewelSocketsManager& Instance();

  virtual void Init() {}
  /// The answer to the list of jewels on gear: the arms it names get their rows, and whoever shows a row that
  /// changed hears of it; the others keep theirs.
  virtual void InitWithData(const Hash& answer) {}
  /// Asks the realm for the list again, as a socket may have been opened or filled from another device.
  virtual void Reload() {}
  /// The list that came may no longer be the realm's: the gear menu opens anew, the gear's own answer came, or a
  /// socket action here was answered without saying what became of the socket. The next `ReloadIfOutdated` asks again.
  virtual void ListOutdated() {}
  /// Asks for the list once after it was outdated; the jewel tab calls it whenever it comes to the front.
  virtual void ReloadIfOutdated() {}

  void RegisterContainerModel(IJewelContainerModel* container) override;
  void UnRegisterContainerModel(IJewelContainerModel* container) override;
  /// An arm that the realm never described has its first socket open and the others locked.
  std::vector<int> GetJewelSockets(int gearId) override;
  /// A row of any other length than six is ignored.
  void SetSocketValue(int gearId, const std::vector<int>& row);
  void SetSocketValue(int gearId, int socketIndex, int value);
  void RemoveGearSocket(int gearId) override { socketsMap.erase(gearId); }
  void RegisterObserver(IJewelSocketModelObserver* observer) override;
  void RemoveObserver(IJewelSocketModelObserver* observer) override;

  int GetUnlockConsumerExpense(int socketIndex) override { return 10; }
  int GetUnlockStarsilverExpense(int socketIndex) override { return 100; }
  int GetPlayerRuneCount() override { return 0; }
  int GetPlayerDrillCount() override { return 0; }
  int GetPlayerCirDrillCount() override { return 0; }
  std::int64_t GetPlayerStarsilverCount() override { return 0; }
  /// What taking out the jewel of that socket costs, in runes or in gems; 0 for an empty or locked socket.
  virtual int GetRemoveConsumerExpense(int gearId, int socketIndex);
  virtual int GetRemoveStarsilverExpense(int gearId, int socketIndex);

  static bool IsCritSocket(int socketIndex) { return socketIndex == 4 || socketIndex == 5; }

 protected:
  IJewelContainerModel* containerModel = nullptr;

  void NotifyGearSocketInfoChanged(int gearId);
  void NotifyRemoveCanceled(int socketIndex);
  void NotifyUnlockCanceled(int socketIndex);
  void NotifyEmbedCanceled(int socketIndex);
  void NotifyConsumerCountUpdate(int itemId, int currentCount);
  void NotifyStarsilverCountUpdate(std::int64_t currentCount);
  /// Calls each observer that is still registered when its turn comes, so a callback may close its screen.
  template <class Call>
  void notify(const Call& call);

 private:
  void AddGearDefaultSockets(int gearId);

  std::map<int, std::vector<int>> socketsMap;
  std::vector<IJewelSocketModelObserver*> observerList;
};

/// The sockets as the realm keeps them: every change is a request, and the answer says what it cost.
class JewelSocketsManagerImpl : public JewelSocketsManager {
  VG_CLASS(JewelSocketsManagerImpl, JewelSocketsManager)

 public:
  void InitWithData(const Hash& answer) override;
  void Reload() override;
  void ListOutdated() override { listCurrent = false; }
  void ReloadIfOutdated() override;
  void EmbedJewelInSocket(int gearId, int socketIndex, int jewelId) override;
  void RemoveJewelFromSocket(int gearId, int socketIndex, bool useStarsilver) override;
  void RemoveAllJewelFromSocket(int gearId, int totalstarsilver) override;
  void UnlockJewelSocket(int gearId, int socketIndex, bool useStarsilver) override;

  int GetUnlockConsumerExpense(int socketIndex) override;
  int GetUnlockStarsilverExpense(int socketIndex) override;
  int GetPlayerRuneCount() override;
  int GetPlayerDrillCount() override;
  int GetPlayerCirDrillCount() override;
  std::int64_t GetPlayerStarsilverCount() override;

  /// The six numbers of an entry of the unlock table, as "a-b-c-d-e-f"; none unless there are six numbers.
  static std::optional<std::array<int, kSockets>> ParseGDSArrayValue(const std::string& key);
  static std::optional<int> ParseGDSIntValue(const std::string& key);

 private:
  static int entry(const std::optional<std::array<int, kSockets>>& list, int socketIndex);
  void spentTokens(const Hash& data, const char* field, int item);
  void spentGems(const Hash& data);
  /// A refusal, told in the sockets' own words; the rows are then asked for again, as the realm may know of a change
  /// made elsewhere.
  void refused(const std::string& code);
  /// Counts the answers that changed a row, so that a list sent before one of them does not undo it.
  int rowChanges = 0;
  /// Whether the last list came since the list was last outdated.
  bool listCurrent = false;
  /// An answer here changed a row, and told how: the rows stay as current as the list was.
  void rowChanged() { ++rowChanges; }
  static constexpr double kNever = -1e9;
  /// When the list that has not been answered yet was sent.
  double listSentAt = kNever;
  /// The notice that nothing was sent comes one frame later, as the outcome of a request would.
  void delayCancel(void (JewelSocketsManager::*cancel)(int), int socketIndex);

  std::optional<std::array<int, kSockets>> unlockRunesNeed, unlockStarsilverNeed;
};

}  // namespace vellgard
