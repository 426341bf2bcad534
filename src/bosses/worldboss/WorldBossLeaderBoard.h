// The world boss's board: one page of ranks as the realm sent it, the player's own line, page controls and, for
// events with two boards, the tabs between them.
#pragma once

#include <functional>
#include <vector>

#include "bosses/worldboss/WorldBossData.h"
#include "core/Engine.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"

namespace vellgard::WorldBoss {

class WorldBossRankItem : public engine::Component {
  VG_CLASS(WorldBossRankItem, engine::Component)

  int rank = 0;
  VO::RankInfoData myData;

  virtual engine::Node* GetButtonObject() const = 0;
  virtual void SetData(const VO::RankInfoData& data) = 0;
};

class WorldBossRankItem_Normal : public WorldBossRankItem {
  VG_CLASS(WorldBossRankItem_Normal, WorldBossRankItem)

  Ref<engine::PaneLabel> lbRank, lbPlayerName, lbScore;
  Ref<engine::PaneButton> btnViewAward;

  engine::Node* GetButtonObject() const override { return btnViewAward ? &btnViewAward->node() : nullptr; }
  void SetData(const VO::RankInfoData& data) override;
};

class WorldBossRankItem_CrossWorld : public WorldBossRankItem {
  VG_CLASS(WorldBossRankItem_CrossWorld, WorldBossRankItem)

  Ref<engine::PaneLabel> lbRank, lbPlayerName, lbWorld, lbScoreName;
  Ref<engine::PaneButton> btnViewAward;

  engine::Node* GetButtonObject() const override { return btnViewAward ? &btnViewAward->node() : nullptr; }
  void SetData(const VO::RankInfoData& data) override;
};

class WorldBossLeaderBoard : public engine::Component {
  VG_CLASS(WorldBossLeaderBoard, engine::Component)

  /// A score as the realm sends it, in groups of three digits when it is a whole number ("7,385"); any other text
  /// stands as it came.
  static std::string ScoreText(const std::string& score);

  bool isCrossWorld = true;
  Ref<engine::Node> title_normal, title_crossWorld;
  Ref<engine::Node> originRankItem_normal, originRankItem_crossWorld;
  Ref<engine::PaneLayout> grid;
  int maxItemCountInPage = 5;
  int maxItemCountTotal = 100;
  Ref<engine::PaneLabel> lbLastRefesh, lbCurrentPage;
  Ref<engine::PaneLabel> lbYourName, lbYourScore, lbYourRanking;
  Ref<engine::PaneButton> btnGotoFirstPages, btnPreviousPage, btnNextPage, btnGotoLastPage;
  Ref<engine::PaneInput> inputPage;
  Ref<engine::PaneLabel> lbScoreName;
  /// Shown while the board holds no rank.
  Ref<engine::Node> emptyNote;
  int currentPage = 1, totalPage = 1;
  std::vector<VO::RankInfoData> allRankDatas;
  std::vector<Ref<WorldBossRankItem>> managedItems;
  std::function<void(int rank)> onClickRankItem;

  void OnFieldsSet() override;
  void SetRankInfoDatas(const std::vector<VO::RankInfoData>& datas, int page, int total);
  void SetRankInfoDatas(const std::vector<VO::RankInfoData>& datas) { SetRankInfoDatas(datas, 1, 1); }
  void CreateTitle(bool crossWorld, const std::string& scoreName);
  Ref<engine::Node> GetOriginalRankItem() const {
    return isCrossWorld ? originRankItem_crossWorld : originRankItem_normal;
  }
  int GetInputPage() const;
  void RegisterRankItem(std::function<void(int)> action) { onClickRankItem = std::move(action); }
  engine::Task RefreshCurrentPage();
  void ClearCurrentPage();
  void CreateItemsByPage();
  void InvokeClickItem(engine::Node& clicked);
  void GotoFirstPage();
  void GotoPreviousPage();
  void GotoNextPage();
  void GoToLastPage();
  void OnGotoPageButtonClick();
  void SetSimulateDatas(int num);

 private:
  int localPages() const;
  void rebuild();
};

}  // namespace vellgard::WorldBoss
