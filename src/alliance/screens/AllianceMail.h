// A short letter from the alliance screens: to an alliance's leader, to a member or to all members.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class InputText;
class Label;

/// Pushed with "title", "toname", "toIds", "type" ("user" or "allianceall"), "tileId" and, when given, "subject" and
/// "message".
class AllianceMail : public PopMenu {
  VG_CLASS(AllianceMail, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void buttonHandler(const std::string& parameter);
  void senderFunc();
  void sendOk();

  Ref<Label> l_to, l_toname, l_subject, l_message, l_line;
  Ref<InputText> it_subject, it_message;
  Ref<Button> btn_cancel, btn_send;

 private:
  Hash data;
};

}  // namespace vellgard
