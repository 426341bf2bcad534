// The settings' page of the phone's game service: who is signed in, who is tied to this account, and the service's
// own views of leaderboards, achievements and challenges.
#pragma once

#include "ui/menus/SubMenu.h"

namespace vellgard {

class Label;

class GameCenterId : public SubMenu {
  VG_CLASS(GameCenterId, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  /// The last of what the service's state shows ends the page.
  float contentEnd() const override;
  /// Fills the page from the service's and the account's state; again after a sign-out or a link.
  void initUIViewAndTexts();

  void bindGameCenter(const Value& clickParam = {});
  void showLeaderboard(const Value& clickParam = {});
  void showAchievement(const Value& clickParam = {});
  void showChallenge(const Value& clickParam = {});

  Ref<Label> labelTitle, lblBack, username, message, gamecenterIdBind, torvaneId, line, divideLine, lbIcon1,
      lblGameCenterMsg, lblAchievement, lblLeaderboard;
  Ref<Button> btnBind, btnShowLeaderboard, btnShowAchievement, btnShowChallenge;

 protected:
  void DrawItem() override;

 private:
  void fillForIPhone();
  void fillForAndroid();
  void centrePairWithoutChallenges();

  std::string auth, bind;
};

}  // namespace vellgard
