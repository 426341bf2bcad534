// The war screen's honour: the ranking of the alliances, the player's own honour, and the reward that he claims once
// the war is over.
#pragma once

#include "Views/Common/VistaScrollView.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"

namespace vellgard {

class ItemAllianceHonorRank : public VistaScrollViewItem {
  VG_CLASS(ItemAllianceHonorRank, VistaScrollViewItem)

 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  /// A tap on the row.
  void OnClick();

  std::function<void(const AlliWarDataClass::ItemAlliHonorRankData&)> clickAction;

 private:
  Ref<PaneLabel> rankNumLab, allianceNameLab, reputationLab;
};

/// A reward of a rank in a row of its own: the item and how many, and what it does.
class ItemAlliRankAwardLong : public VistaItem {
  VG_CLASS(ItemAlliRankAwardLong, VistaItem)

 public:
  static constexpr std::string_view ResPath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/AllianceRank/ItemAlliRankAwardLong";
  void Init(const AlliWarDataClass::ItemRewardData& item);

 private:
  Ref<PaneImage> icon;
  Ref<PaneLabel> nameLab, descLab;
};

/// A reward of a rank among others in a row: the item and how many.
class ItemAlliRankRewardShort : public VistaItem {
  VG_CLASS(ItemAlliRankRewardShort, VistaItem)

 public:
  static constexpr std::string_view ResPath =
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/AllianceRank/ItemAlliRankRewardShort";
  void Init(const AlliWarDataClass::ItemRewardData& item);

 private:
  Ref<PaneImage> icon;
  Ref<PaneLabel> descLab, numLab;
};

/// What one rank of the honour ranking wins: for the alliance, and for each of its members.
class AllianceRankRewardPane : public AllianceWarPaneBase {
  VG_CLASS(AllianceRankRewardPane, AllianceWarPaneBase)

 public:
  /// The line above the rewards, filled with the rank.
  static constexpr char AWARD_DESC[] = "Allw.RankAwardDesc";

  void AwakeInit() override;
  void Show() override;
  void InitReward(int rank, const AlliWarDataClass::AlliRankAwardData& data);
  /// Null changes nothing.
  void InitAlliReward(const std::vector<AlliWarDataClass::ItemRewardData>* list);
  void InitPersonReward(const std::vector<AlliWarDataClass::ItemRewardData>* list);
  void ResizeAlliBonusBg();
  /// The touch area behind the rewards, as high as they are, so that a drag anywhere on them scrolls.
  void ResizeCollider();

 private:
  engine::Task ResetLayout();

  Ref<Views::Common::VistaScrollViewExt> scrollList;
  Ref<engine::PaneTable> uiTable;
  Ref<PaneButton> closeBtn;
  Ref<PaneLabel> awardDescLab;
  Ref<engine::PaneLayout> alliBonusGrid, personalGrid;
  Ref<PaneWidget> alliBonusBg, contentCollider;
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
  void OnReqAllianceWarRank(const Shared<AlliWarDataClass::AlliHonorRankData>& data);
  void InitHonorRank(const AlliWarDataClass::AlliHonorRankData& data);
  void SetCurPage(int page);
  void OnFrontPageBtn() { ReqAllianceWarRank(1); }
  void OnEndPageBtn() { ReqAllianceWarRank(MaxPage); }
  void OnPrePageBtn();
  void OnNextPageBtn();
  void ShowReward(const AlliWarDataClass::ItemAlliHonorRankData& row);
  void ShowMyReward();
  /// Made from its template the first time it is asked for.
  Ref<AllianceRankRewardPane> RewardDetailPane();
  /// Closes the rank's reward card when it is open.
  bool OnBackButton() override;
  void Hide() override;
  void HideImmediately() override;
  void HideAndClean() override;
  void CleanImmediately() override;

 private:
  void ReqAllianceWarRank(int page);
  /// The list's window ends above the alliance's own card, or takes the card's room too when the card is hidden.
  void FitRankList(bool cardShown);

  Ref<PaneLabel> pageNumLab, myAllianceRankLab, myAllianceNameLab, myReputationLab;
  Ref<PaneButton> frontPageBtn, endPageBtn, prePageBtn, nextPageBtn;
  Ref<VistaScrollView> rankScrollList;
  Ref<Node> myAllianceGo;
  Ref<PaneButton> myHonorInfoBtn;
  Ref<AllianceRankRewardPane> rewardDetailTemplate, mRewardDetailPane;
  std::optional<AlliWarDataClass::ItemAlliHonorRankData> MyAlliHonorData;
  bool isRankInited = false;
  int mCurPage = 1, MaxPage = 1;
  /// The window's height beside the card, and what it gains without it; taken from the template at the first fit.
  std::optional<float> mListHeight;
  float mCardRoom = 0;
};

class MyHonorInfoPane : public AllianceWarPaneBase {
  VG_CLASS(MyHonorInfoPane, AllianceWarPaneBase)

 public:
  void Show() override;
  bool RegisterUIHandler() override;
  void OnReqPersonalHonor(const AlliWarDataClass::PersonalHonorData& data);

 private:
  Ref<PaneLabel> totalHonorLab, honorFromAttackLab, honorFromSiegeLab;
};

class AllianceWarRewardPane : public AllianceWarPaneBase {
  VG_CLASS(AllianceWarRewardPane, AllianceWarPaneBase)

 public:
  static constexpr char AWARD_SAVE_KEY[] = "AlliRewardSave";
  /// Where the copy is stored: the ruler's own, in this world, so that another ruler or world on the device never
  /// shows it.
  static std::string SaveKey();
  /// Moves a copy stored under `AWARD_SAVE_KEY` alone, as older versions stored it for the whole device, to this
  /// ruler's key, unless he has a copy of his own.
  static void AdoptDeviceWideCopy();
  using AwardState = AlliWarDataClass::RewardData::AwardState;

  /// The stored copy of the last reward that had not been claimed; false, with an empty one, without a readable copy.
  static bool GetRewardDataFromLocal(AlliWarDataClass::RewardData& data);
  static void SaveRewardDataToLocal(const AlliWarDataClass::RewardData& data);
  /// What the pane shows for an answer: an unclaimed reward is stored as it comes; a claimed one that the answer
  /// no longer details is shown from that stored copy.
  static AlliWarDataClass::RewardData RewardShown(AlliWarDataClass::RewardData answer);

  void Init() override;
  void Show() override;
  bool RegisterUIHandler() override;
  void OnReqWarRewardData(const Shared<AlliWarDataClass::RewardData>& data);
  void InitReward(AlliWarDataClass::RewardData data);
  void ReqClaimAward();
  void OnReqClaimAward(bool isOk) { SetAwardState(isOk ? AwardState::haveClaimed : AwardState::notClaimed); }
  void SetAwardState(AwardState state);
  void InitAllianceBonus(const std::vector<AlliWarDataClass::ItemRewardData>& list);

 private:
  engine::Task ResizeAllianceBonusBg();

  Ref<PaneLabel> privateHonorLab, convertedAPLab, noAwardHintLab, haveClaimHintLab;
  Ref<VistaScrollView> allianceBonusList;
  /// Behind the bonus rows, as high as they are; off without any.
  Ref<PaneWidget> allianceBonusBg;
  Ref<Node> awardDetailGo, noAwardHintGo;
  Ref<PaneButton> claimBtn;
  bool isRewardInit = false;
  AwardState mAwardState = AwardState::noAward;
};

}  // namespace vellgard
