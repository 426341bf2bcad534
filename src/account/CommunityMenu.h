// Where the player finds help outside the game: the questions asked most, contact, the forum and the communities,
// whose buttons glow while one of them has news.
#pragma once

#include "ui/menus/NuvexMenu.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class Label;
class ScrollView;

class CommunityMenu : public NuvexMenu {
  VG_CLASS(CommunityMenu, NuvexMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPushOver() override;
  void OnPopOver() override;
  void Update() override;

  /// Works out at once which buttons glow, and the words of the activity.
  void CheckCommunityState();

  Ref<Label> helpContent, descriptionText, imgDiscordBtnLight, imgFacebookBtnLight;
  Ref<Button> btnFaq, btnRefresh, btnContact, btnForum, btnDiscord, btnFacebook, btnTEST;
  Ref<ScrollView> scroll;
  float lighOnTime = 0.8f, lighOffTime = 0.8f, lighOffVal = 0.2f;

  bool isDiscordBtnLighting = false, isFacebookBtnLighting = false, isBtnLighting = false, isHaveDescription = false,
       isHaveActivity = false;
  float updateCommunityStateTimer = 1;

 protected:
  void DrawItem() override;

 private:
  void UpdateCommunityState();
  void UpdateActivityDesc();
  void setPulse(bool wanted);
  engine::Task UpdateCoroutine();
  void openCommunity(bool discord);

  engine::TaskHandle pulse;
};

/// The settings' help page, which only a help link opens.
class HelpMenu : public SubMenu {
  VG_CLASS(HelpMenu, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;

  Ref<Label> helpContent;
  Ref<Button> btnFaq, btnRefresh, btnContact, btnForum, btnDiscord;

 protected:
  void DrawItem() override;
};

}  // namespace vellgard
