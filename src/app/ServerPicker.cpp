/*
 * Fills the tester's fields with the values remembered on the device, binds the sign-in buttons,
 * and lays out one button for each debug server. A click on a server passes its name to the
 * Prelude given to open, which carries on from there. The other buttons change only client state.
 */
#include "app/ServerPicker.h"

#include "app/Datas.h"
#include "app/Prelude.h"
#include "engine/device/Credentials.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Templates.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"

namespace vellgard {
namespace {

constexpr char userKey[] = "in_game_test_uid";
constexpr char passwordName[] = "in_game_test_password";
constexpr int serversPerColumn = 8;
constexpr Vec2 serverSpacing{300, 70};

}  // namespace

VG_DESCRIBE(ServerPicker) {
  VG_FIELDS(midStr, buid, bpwd, naid, btnSetMid, btnBecomeUser, btnSetNaid, btnClearPrefs, btnClearAll, serverButton);
}

void ServerPicker::open(Ref<Prelude> prelude) {
  buid->txt = engine::preferences::getString(userKey);
  bpwd->txt = engine::credentials::get(passwordName);
  btnSetMid->OnClick = [this, prelude] {
    Datas::Instance().clearClientUserData();
    Datas::Instance().SetBecomeUserId("");
    // The prelude and FTEMgr must hold the same id, so both are set together.
    prelude->mID = FTEMgr::MobileID = midStr->txt;
  };
  btnBecomeUser->OnClick = [this] { becomeUser(); };
  btnSetNaid->OnClick = [this] { Datas::setNaid(naid->txt); };
  btnClearPrefs->OnClick = [] { Datas::Instance().clearPrefs(); };
  btnClearAll->OnClick = [] { Datas::Instance().clear(); };

  for (int index = 0; const ServerEntry& server : LoomNet::DebugServers()) {
    Button& button = engine::clone(*serverButton, &node());
    // Columns fill from top to bottom: index 9 gives column 1 and row 1, so that copy moves by
    // (300, 70) from the template's place.
    button.rect = button.rect.moved(serverSpacing * Vec2(index / serversPerColumn, index % serversPerColumn));
    button.txt = server.name;
    button.SetVisible(true);
    // The name is copied into the handler, which outlives this loop.
    button.OnClick = [prelude, name = server.name] { prelude->handleServerClick(name); };
    servers.emplace_back(button);
    ++index;
  }
}

void ServerPicker::Draw() {
  DrawFields();
  // The copies are not listed in VG_FIELDS, so they are drawn here.
  for (const auto& server : servers) server->Draw();
}

// The id is kept in the preferences but the password in the credentials store; open reads both
// back to fill the fields.
void ServerPicker::becomeUser() {
  Datas& datas = Datas::Instance();
  datas.clearClientUserData();
  datas.SetBecomeUserId(buid->txt);
  datas.SetBecomeUserPassword(bpwd->txt);
  engine::preferences::setString(userKey, buid->txt);
  engine::credentials::set(passwordName, bpwd->txt);
}

}  // namespace vellgard
