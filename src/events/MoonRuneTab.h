// The academy's tab of the moon runes: the daily task with its countdown and the moon turning with it, the runes of
// the second phase in a list, and the moon page on which the full moon is wiped clean or a rune traced before its
// reward is claimed.
#pragma once

#include <string>
#include <vector>

#include "core/HashObject.h"
#include "engine/runtime/Node.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class MoonMovement;
class NuvexMenu;
class renderTextureTest;
struct MoonRuneItem;

class MoonPhase2UIItem : public ListItem {
  VG_CLASS(MoonPhase2UIItem, ListItem)

 public:
  static Color ChooseColor(const std::string& name);
  static Color GetColor(int type);

  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override { Update(); }
  void Draw() override;
  void OpenMap(const Value& param);
  Shared<MoonRuneItem> GetData() const { return mdata; }

 private:
  void setCaption(const std::string& caption);

  Ref<Label> lname, timeTxt, line, owned, ownedNum, timeRemaining, openTime, texColor;
  Ref<Button> btnView;
  Shared<MoonRuneItem> mdata;
  Color m_mat{1, 1, 1, 1};
  bool coloured = false;
  /// Where the time left and the open dates end.
  float valueRight = 0;
};

class MoonRuneTab : public UIObject, public IEventHandler {
  VG_CLASS(MoonRuneTab, UIObject)

 public:
  void Init() override;
  void OnEnter(NuvexMenu& parent);
  void Begin();
  bool UpdateState();
  void FollowClock() override;
  void DrawItems();
  /// The academy draws the tab through `DrawItems`.
  void Draw() override {}
  void UpdateData();
  /// Offers the claim of what the page has just shown.
  void ShowReward();
  void DisableMoonCamera();
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& data) override;
  void SetDisableTilte(bool disabled);
  bool DisableTilte() const { return disableTilte; }

 private:
  void OpenPhase1();
  void OpenRune(const Shared<MoonRuneItem>& rune);
  void enterGesture(const std::string& tip, const std::string& claimParam);
  void leaveGesture();
  void rebuildPage(int showMode);
  void destroyPage();
  void Claim(const std::string& which);
  void GiveUp();
  void onClaimed(const Hash& answer);
  void onClaimError(const std::string& message, const std::string& code);
  void hideResult();
  void showResult(const std::string& text);
  void addRow(const Shared<MoonRuneItem>& rune);
  static std::string rewardText(const std::vector<std::int64_t>& ids, const std::vector<int>& counts);

  std::string GravityPagePrefab;
  Ref<Node> GravityPageColon;
  Ref<renderTextureTest> renderTexTest;
  Ref<MoonMovement> MoonMove;
  Ref<Label> woodBg, phase1TitleBg, phase1Title, rewardName, timeRemainingTxt, timeRemainingTime, phase2TitleBg,
      phase2Title, mask, resultLabel, gestureTips;
  float baseRectX = 0;
  /// Where the mask darkens, whatever size its picture has.
  Rect maskArea;
  Ref<Button> View1Btn, claimBtn, closeBtn;
  Ref<ScrollView> scrollView;
  Ref<MoonPhase2UIItem> phase2ListItem;
  std::vector<Ref<MoonPhase2UIItem>> rows;
  float curResultAlpha = 0, resultAlphaSpeed = 1.5f;
  /// The tallest the reward's plate grows.
  float resultHeight = 0;
  std::string claimParam;
  Shared<MoonRuneItem> curItemData;
  bool disableTilte = false;
  NuvexMenu* parentMenu = nullptr;
};

}  // namespace vellgard
