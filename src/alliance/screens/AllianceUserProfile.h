// One member of the player's alliance: who he is, and for the officers above him, promote, demote or remove.
#pragma once

#include "alliance/AllianceMemberVO.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class Label;

class AllianceUserProfile : public PopMenu {
  VG_CLASS(AllianceUserProfile, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  /// The player's own rank may have changed behind the profile: its buttons follow it.
  void handleNotification(const std::string& type, const Value& body) override;
  void info_loaded(const Shared<GeneralUserInfoVO>& info);
  void setButtonStatus(bool isself, bool canset);
  void buttonHandler(const std::string& parameter);
  void mote_result1(int newType);
  void mote_result2(int newType);
  void removeM_result();

  Ref<Label> l_name, l_city, l_might, l_alliance, l_apos, l_adip, l_time, glory;
  /// Drawn about the labels; the frame ends under it when no button shows.
  Ref<Label> card;
  Ref<Button> btn_send, btn_promote, btn_demote, btn_remove;

 private:
  void endUnderShown();
  std::function<void()> reloadWhenRefused();

  Shared<GeneralUserInfoVO> gvo;
  bool canPromote = false, canDemote = false;
};

}  // namespace vellgard
