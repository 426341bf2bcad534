// The alliance menu's directory of the other alliances, with a name search, and the glory ranking of the season; a row
// opens the alliance's detail, from which its leader can be written to or its castle found on the map.
#pragma once

#include "alliance/AllianceVO.h"
#include "alliance/screens/BaseAllianceTab.h"

namespace vellgard {

class AllianceDetailCon2;
class Button4Page;
class ComposedUIObj;
class AllianceSearchBar;
class ScrollList;

class AlliancesTab : public BaseAllianceTab {
  VG_CLASS(AlliancesTab, BaseAllianceTab)

 public:
  using Alliances = std::vector<Shared<AllianceVO>>;

  void Init() override;
  void Update() override;
  void FollowClock() override {
    if (gloryDisplayFlag) FormatTimeLeft();
  }
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& data) override;
  void updateTitle() override;
  void Clear() override;

  void showAllianceList();
  void showGloryList();
  void ClearForDetail();
  void alc_gotoPage(int page);
  void alc_listload(const Hash& answer, const Alliances& records);
  void requestAlliancesGloryOK(const Hash& answer);
  void callback_search();
  void callback_x();
  void gotoAllianceDetail(const Shared<AllianceVO>& alliance);
  void send_message();
  std::string FormatTimeLeft();
  const std::string& search() const { return searchStr; }

  Ref<ComposedUIObj> listCon;
  Ref<AllianceDetailCon2> detailCon;
  Ref<AllianceSearchBar> as_bar;
  Ref<Label> l_t1, l_t2, l_t3, l_t4, l_t5, l_warning;
  Ref<Label> l_selfBg, l_selfRank, l_selfIcon, l_selfName, l_selfOwner, l_selfGlory, l_endCaption, l_endTime;
  Ref<ScrollList> scroll;
  Ref<Button4Page> b4g;

 private:
  void ChangePageUI(bool glory);
  /// The player's own alliance above the glory ranking; blank without one.
  void SetSelfAllianceGloryValue(const Hash& self);

  std::string searchStr;
  std::int64_t endTime = 0;
  int gloryPageNo = 1;
  Shared<AllianceVO> detailAlliance;
  bool gloryDisplayFlag = false;
};

}  // namespace vellgard
