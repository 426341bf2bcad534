// Another player's profile, with what the player may do towards him: march, whisper, write, invite, ignore, report.
#pragma once

#include "app/UserDetailInfo.h"
#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class PlayerProfile : public PopMenu {
  VG_CLASS(PlayerProfile, PopMenu)

 public:
  /// The user whose info is awaited; 0 when none. An answer for anybody else is dropped.
  static inline int waitingUserId = 0;

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;

  void handleMarchClick(const Value& param = {});
  /// Another march may leave the current city; otherwise says why not.
  static bool checkMarch();
  void OnBtnEmail(const Value& param = {});
  void OnBtnAlliance(const Value& param = {});
  void OnBtnInvite(const Value& param = {});
  void resultFunc(bool ok);
  /// The player info answer of fetch mode.
  void showAnswer(const Hash& answer);
  /// The info of that user did not come: the popup stops asking, keeps its captions and says why.
  void infoFailed(int userId, const std::string& message, const std::string& code);

  Ref<Label> playerName, level, might, allianceName, allianceDip, raceCaption, raceIcon, loading;
  Ref<Button> btnMarch, btnWhisper, btnSendMessage, btnViewAlliance, btnIgnore, btnReport, btnInvite, btnMail;

 protected:
  void DrawItem() override;

 private:
  void layOut(const std::vector<Ref<Button>>& buttons, int columns);
  /// Ends the frame under the lowest of the buttons shown, or under the details when none is.
  void endUnderShown();
  /// Sets the race's badge in its row, just after the words of the race caption.
  void layOutRaceRow();

  Shared<UserDetailInfo> record;
  bool g_waitingDetail = false;
  bool g_hasEmailMenu = false;
  /// The capital of the player shown, once the realm has told it; a march goes there.
  int targetX = 0, targetY = 0;
};

}  // namespace vellgard
