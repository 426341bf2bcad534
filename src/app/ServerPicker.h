// The tester's first screen: the list of servers, and ways to sign in as someone else.
#pragma once

#include <vector>

#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class InputText;
class PasswordField;
class Prelude;

class ServerPicker : public UIObject {
  VG_CLASS(ServerPicker, UIObject)

 public:
  void open(Ref<Prelude> prelude);
  void Draw() override;

 private:
  void becomeUser();

  Ref<InputText> midStr, buid, naid;
  Ref<PasswordField> bpwd;
  Ref<Button> btnSetMid, btnBecomeUser, btnSetNaid, btnClearPrefs, btnClearAll;
  /// Hidden; each server gets a copy.
  Ref<Button> serverButton;
  std::vector<Ref<Button>> servers;
};

}  // namespace vellgard
