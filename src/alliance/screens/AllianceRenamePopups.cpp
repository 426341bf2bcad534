/*
 * Runs two pop-ups that send an edited name or description to the realm and copy it into the local
 * alliance data once the answer comes. Both then send alliance_info_loaded, on which AllianceMenu
 * reads the alliance again and refreshes its pages. AllianceRename closes as soon as its request
 * is sent; AllianceDesPopup stays open and switches between reading and editing.
 */
#include "alliance/screens/AllianceRenamePopups.h"

#include "account/LocaleHelper.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceVO.h"
#include "app/Datas.h"
#include "core/Text.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(AllianceRename) { VG_FIELDS(inputCode, btnConfirm, cost); }

void AllianceRename::Init() {
  Super::Init();
  inputCode->Init();
  btnClose->OnClick = guard([this] { Close(); });
  btnConfirm->txt = Datas::getArString("Common.OK_Button");
  btnConfirm->OnClick = guard([this] { OnClickConfirm(); });
  title->txt = Datas::getArString("AllianceName.Desc");
  cost->txt = Datas::getArString("AllianceName.Cost") + " " + Datas::getItemName(kRenameItem);
  inputCode->maxChar = LocaleHelper::GetMaxNameLimit();
  inputCode->txt.clear();
}

void AllianceRename::Close() { MenuMgr::Instance().PopMenu("AllianceRename"); }

// A name of nothing but spaces, or a player without an alliance, ends here with the pop-up still
// open.
void AllianceRename::OnClickConfirm() {
  const std::string name(Text::trim(inputCode->txt));
  const auto& own = Alliance::getInstance().myAlliance();
  if (name.empty() || !own) return;
  // The callback holds the name by value and does not capture the pop-up, which is told to close
  // without waiting for it.
  LoomNet::reqEditAllianceName(own->allianceId, name, [name](const Hash&) {
    // Takes the item off the local count; the test keeps a count of 0 from going below zero.
    if (MyItems::instance().countForItem(kRenameItem) > 0) MyItems::instance().subtractItem(kRenameItem, 1);
    // Looked up again, as the player may have left the alliance while the request was under way.
    if (const auto& mine = Alliance::getInstance().myAlliance()) mine->name = name;
    MenuMgr::Instance().sendNotification("alliance_info_loaded");
  });
  // The pop-up does not wait for the answer: a refusal is told by the request's own dialog.
  Close();
}

void AllianceRename::Update() {
  Super::Update();
  btnConfirm->Update();
}

// The description.

VG_DESCRIBE(AllianceDesPopup) { VG_FIELDS(description, tips, line1, line2, input, btnDone); }

void AllianceDesPopup::Init() {
  Super::Init();
  input->Init();
  title->txt = Datas::getArString("Common.Description");
  btnDone->txt = Datas::getArString("Common.Edit");
  btnDone->OnClick = guard([this] { btnDone_Click(); });
  tips->txt = Datas::getArString("Alliance.CanNotChangeDescription");
}

// The chancellor starts straight in editing. Everyone else, and a push without an alliance, gets
// the read-only label and the tip, with no button.
void AllianceDesPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  alliance = param.as<Shared<AllianceVO>>();
  const std::string text = alliance ? alliance->description : std::string();
  // The chancellor's own words: any tags in them show as he typed them.
  description->mystyle.text.markup = false;
  description->txt = input->txt = text;
  line2->SetVisible(true);
  const bool chancellor = alliance && alliance->isChairman();
  showEditing(chancellor);
  btnDone->SetVisible(chancellor);
  tips->SetVisible(!chancellor);
}

void AllianceDesPopup::showEditing(bool edit) {
  editing = edit;
  description->SetVisible(!edit);
  line2->SetVisible(!edit);
  input->SetVisible(edit);
  btnDone->txt = Datas::getArString(edit ? "Common.Done" : "Common.Edit");
}

// One button does two jobs by the editing flag: as Done it sends the text and returns to reading,
// as Edit it opens the input. It does not wait for the answer, so the label keeps the former text
// until the callback writes the new one.
void AllianceDesPopup::btnDone_Click() {
  if (!alliance) return;
  if (editing) {
    const std::string text = input->txt;
    LoomNet::UpdateAllianceDes(alliance->allianceId, text,
                               [text, vo = alliance, shown = guard([this](const std::string& written) {
                                                       description->txt = written;
                                                     })](const Hash&) {
                                 // vo keeps the alliance given to OnPush alive until the answer.
                                 // The player's own alliance may be a different object by then, so
                                 // the text is written to both.
                                 vo->description = text;
                                 if (const auto& mine = Alliance::getInstance().myAlliance()) mine->description = text;
                                 // The label belongs to the pop-up, so it is reached through the
                                 // guarded function and not through a bare this.
                                 shown(text);
                                 MenuMgr::Instance().sendNotification("alliance_info_loaded");
                                 MenuMgr::Instance().PushMessage(Datas::getArString("Common.actionSucess"));
                               });
  }
  showEditing(!editing);
}

void AllianceDesPopup::Update() {
  Super::Update();
  btnDone->Update();
}

}  // namespace vellgard
