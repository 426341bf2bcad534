// The alliance menu: its tab bar and the tab pages, which depend on whether the player belongs to an alliance.
#pragma once

#include <vector>

#include "alliance/AllianceVO.h"
#include "chat/AndroidChat.h"
#include "chat/ChatBarStandIn.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class AllianceInfo1;
class AllianceInfo2;
class AllianceMembers;
class AllianceReportTab;
class AlliancesTab;
class BaseAllianceTab;
class Button;
class Label;
class ToolBar;

class AllianceMenu : public NuvexMenu {
  VG_CLASS(AllianceMenu, NuvexMenu)

 public:
  static constexpr int kTabs = 5;

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FixedUpdate() override;
  bool OnBackButton() override;
  INavigatorController* getmyNavigator() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void OnPopOver() override;
  void OnDestroy() override;

  void indexChangedFunc(int index);
  void OnIndexChanged(int index);
  void allianceInfoLoaded();
  void allianceBuffInfoChanged();
  bool CanShowChatBar(const NuvexMenu* top) const;
  void SetBgDrawAble(bool drawable) { bgDrawable = drawable; }
  void AllianceWallReturn(const Value& = {});
  void AllianceWallHide(const Value& = {});
  /// The keyboard's height, for the wall's input.
  void SetWallMoveSpeed(const Value& keyboardHeight = {});
  /// The page on show; empty until the alliance's information has come.
  BaseAllianceTab* currentPage() const { return curUI; }

  Ref<ToolBar> toolBar;
  Ref<AllianceInfo1> info1;
  Ref<AllianceInfo2> info2;
  Ref<AllianceMembers> tab_member;
  Ref<AlliancesTab> tab_alliances;
  Ref<AllianceReportTab> tab_report;
  Ref<Label> gloryIcon;
  /// The phone's chat bar as the game draws it for the wall where no plug-in shows one.
  Ref<ChatInputField> barField;
  Ref<Button> barSend;

 protected:
  void DrawItem() override;

 private:
  std::vector<BaseAllianceTab*> tabUI;
  BaseAllianceTab* curUI = nullptr;
  Shared<AllianceVO> avo;
  int tabIndex = 0;
  int currentIndex = 0;
  bool bgDrawable = true;
  bool gloryFlag = true;
  /// The wall is written on in the phone's own chat bar.
  AndroidChat androidChat;
  ChatBarStandIn phoneBar;
};

}  // namespace vellgard
