// Another alliance as a player's profile shows it: who leads it, how strong it is, what it asks of applicants, and the
// button that asks to join.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class Label;
class LoadingLabel;

class AllianceInfoPopup : public PopMenu {
  VG_CLASS(AllianceInfoPopup, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void HandlerRequestToJoin();
  /// Fills the pop-up from the answer about the alliance.
  void showInfo(const Hash& answer);

  Ref<Label> l_name, l_founder, l_members, l_level, l_ranking, l_might, l_des, l_notice, l_reqs, l_reqMight, l_reqLevel,
      divide;
  Ref<Button> btnJoin;
  Ref<LoadingLabel> waiting;

 private:
  /// The button's colour, as the alliance's limits and a request that stands leave it.
  void showJoinable(bool canJoin);

  int currentAllianceId = 0;
};

}  // namespace vellgard
