// What the ladder war's deployment panel works on: the knight and troop rows, the chosen knight's capacities, how the
// selected and the deployed soldiers fill them, each row's limit, and the request that sends the deployment.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "knights/GeneralInfoVO.h"
#include "troops/TroopInfo.h"

namespace vellgard {

class LadderWarUIData {
 public:
  static LadderWarUIData& instance();
  /// Drops the state; the next use builds it afresh.
  static void Free();

  std::vector<Shared<TroopInfo>> troopList;
  std::vector<Shared<GeneralInfoVO>> generalList;
  int knightID = 0, cityID = 0;

  std::int64_t MaxTroops() const { return maxTroops; }
  void setMaxTroops(std::int64_t value) { maxTroops = value; }
  std::int64_t MaxCadreTroops() const { return maxCadreTroops; }
  std::int64_t CadreTacticsTroops() const { return cadreTacticsTroops; }
  std::int64_t ExistBasicTroops() const { return existBasicTroops; }
  std::int64_t ExistCadreTroops() const { return existCadreTroops; }
  std::int64_t SelectedTroops() const { return selectedTroops; }
  void setSelectedTroops(std::int64_t value) { selectedTroops = value; }
  std::int64_t SelectedBasicTroops() const { return selectedBasicTroops; }
  std::int64_t ExceededTacticsTroops() const { return exceededTacticsTroops; }
  std::int64_t GetBasicTroopSpare() const { return troopSpare; }
  std::int64_t GetTacticsTroopSpare() const { return tacticsTroopSpare; }
  bool IsOverTroopLimit() const { return maxTroops < exceededTacticsTroops + selectedBasicTroops + existBasicTroops; }
  bool getChangeDepoly() const { return isChange1; }

  /// The panel's first state: the deployed knight and the deployment city's troops.
  void InitWithData();
  void UpdateGeneralListData(int kinghtId);
  void refreshGeneral();
  void refreshTroop();
  void UpdateMaxTroops();
  /// Against the deployed counts of the model.
  void CalcTroops();
  /// Counts the selection; the two numbers are the soldiers already deployed.
  void CalcTroops(std::int64_t tacticsTroopNum, std::int64_t troopNum);
  void CalcTroopSpare(std::int64_t tacticsTroopNum, std::int64_t troopNum);
  void CalcCadreTroops();
  void UpdateTroopLimit();
  void ClearTroopSelect() { selectedBasicTroops = selectedTacticsTroops = 0; }
  /// Sends a new knight, another knight or other troops, as the pick says.
  void excuteMarch();
  /// The fields of that request; the pick is cleared as they are made.
  Hash marchFields();
  void applyAnswer(const Hash& answer);

  /// The capacities, as the rules of the arithmetic need them; tests set them directly.
  void setCapacities(std::int64_t march, std::int64_t cadre) {
    maxTroops = march;
    maxCadreTroops = cadre;
  }

 private:
  void useTroops(std::vector<Shared<TroopInfo>> rows);

  std::int64_t maxTroops = 0, maxCadreTroops = 0;
  std::int64_t selectedTroops = 0, selectedBasicTroops = 0, selectedTacticsTroops = 0;
  std::int64_t existBasicTroops = 0, existCadreTroops = 0, cadreTacticsTroops = 0, exceededTacticsTroops = 0;
  std::int64_t troopSpare = 0, tacticsTroopSpare = 0;
  bool isChange1 = true;
};

}  // namespace vellgard
