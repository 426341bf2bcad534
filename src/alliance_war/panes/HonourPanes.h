// The war screen's honour: the ranking of the alliances, the player's own honour, and the reward that he claims once
// the war is over.
#pragma once

#include "Views/Common/VistaScrollView.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {

class ItemAllianceHonorRank : public VistaScrollViewItem {
  VG_CLASS(ItemAllianceHonorRank, VistaScrollViewItem)

 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

 private:
  Ref<PaneLabel> rankNumLab, allianceNameLab, reputationLab;
};

/// One reward: its item, how many, and what it does.
class ItemAlliRewardLong : public VistaScrollViewItem {
  VG_CLASS(ItemAlliRewardLong, VistaScrollViewItem)

 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

 private:
  Ref<PaneImage> icon;
  Ref<PaneLabel> nameLab, descLab;
};

class GuildHonorRankPane : public AllianceWarPaneBase {
  VG_CLASS(GuildHonorRankPane, AllianceWarPaneBase)

 public:
  void Show() override;
  bool RegisterUIHandler() override;
  bool UnRegisterUIHandler() override;
  void OnReqAllianceWarRank(const Shared<AlliWarDataClass::AlliHonorRankData>& data);
  void InitHonorRank(const AlliWarDataClass::AlliHonorRankData& data);
  void SetCurPage(int page);
  void OnFrontPageBtn() { ReqAllianceWarRank(1); }
  void OnEndPageBtn() { ReqAllianceWarRank(MaxPage); }
  void OnPrePageBtn();
  void OnNextPageBtn();

 private:
  void ReqAllianceWarRank(int page);

  Ref<PaneLabel> pageNumLab, myAllianceRankLab, myAllianceNameLab, myReputationLab;
  Ref<PaneButton> frontPageBtn, endPageBtn, prePageBtn, nextPageBtn;
  Ref<VistaScrollView> rankScrollList;
  Ref<Node> myAllianceGo;
  bool isRankInited = false;
  int mCurPage = 1, MaxPage = 1;
};

class MyHonorInfoPane : public AllianceWarPaneBase {
  VG_CLASS(MyHonorInfoPane, AllianceWarPaneBase)

 public:
  void Show() override;
  bool RegisterUIHandler() override;
  bool UnRegisterUIHandler() override;
  void OnReqPersonalHonor(const AlliWarDataClass::PersonalHonorData& data);

 private:
  Ref<PaneLabel> totalHonorLab, honorFromAttackLab, honorFromSiegeLab;
};

class AllianceWarRewardPane : public AllianceWarPaneBase {
  VG_CLASS(AllianceWarRewardPane, AllianceWarPaneBase)

 public:
  static constexpr char AWARD_SAVE_KEY[] = "AlliRewardSave";
  using AwardState = AlliWarDataClass::RewardData::AwardState;

  /// The stored copy of the last reward that had not been claimed; false, with an empty one, without a readable copy.
  static bool GetRewardDataFromLocal(AlliWarDataClass::RewardData& data);
  static void SaveRewardDataToLocal(const AlliWarDataClass::RewardData& data);

  void Init() override;
  void Show() override;
  bool RegisterUIHandler() override;
  bool UnRegisterUIHandler() override;
  void OnReqWarRewardData(const Shared<AlliWarDataClass::RewardData>& data);
  void InitReward(AlliWarDataClass::RewardData data);
  void ReqClaimAward();
  void OnReqClaimAward(bool isOk) { SetAwardState(isOk ? AwardState::haveClaimed : AwardState::notClaimed); }
  void SetAwardState(AwardState state);

 private:
  Ref<PaneLabel> privateHonorLab, convertedAPLab, noAwardHintLab, haveClaimHintLab;
  Ref<VistaScrollView> allianceBonusList;
  Ref<Node> awardDetailGo, noAwardHintGo;
  Ref<PaneButton> claimBtn;
  bool isRewardInit = false;
  AwardState mAwardState = AwardState::noAward;
};

}  // namespace vellgard
