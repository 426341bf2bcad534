#include "alliance_war/replay/AllianceReplayMenuPane.h"

#include "Views/Common/VistaInput.h"
#include "app/Datas.h"
#include "app/PopupMgr.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::AllianceWare::Replay {

using Models::AllianceWar::BattleReplay::ReplayBaseModel;

VG_DESCRIBE(AllianceReplayMenuPane) { VG_FIELDS(battlefield, closeBtn); }

void AllianceReplayMenuPane::Init() {
  VistaMenuPane::Init();
  if (closeBtn) closeBtn->onClick.set(guard([this] { CloseMenu(); }));
}

void AllianceReplayMenuPane::OnInitWithData(const Value& param) {
  if (!battlefield) return;
  clonedObject = &engine::clone(*battlefield, &node());
  model = clonedObject->get<ReplayBaseModel>();
  if (!model) return;
  // The battle starts when the clone is active: not before its record has come.
  clonedObject->setActive(false);
  RequestReplayData(param);
}

void AllianceReplayMenuPane::OnRequestOK(const std::string& /*bytes*/, const std::string& text) {
  if (!model) return;
  if (model->InitWithJson(text)) {
    clonedObject->setActive(true);
    return;
  }
  OnRequestError("", Common::VistaMediator::GetLocalizedString("Battlereport.expired:"));
  Global::Log("Parse report error");
}

void AllianceReplayMenuPane::CleanImmediately() {
  engine::destroy(std::exchange(clonedObject, nullptr));
  model = nullptr;
  VistaMenuPane::CleanImmediately();
}

}  // namespace vellgard::Views::AllianceWare::Replay

using namespace vellgard;

VG_DESCRIBE(AllianceReplayMenuPaneImpl) {}

void AllianceReplayMenuPaneImpl::RequestReplayData(const Value& param) {
  engine::WebForm form;
  form.add("anid", Global::GetString(param));
  // While a forced pop-up locks the screen the download never starts: the menus are not blocked for an answer
  // that would not come.
  if (!PopupMgr::Instance().isLockScreen()) {
    blocking_ = true;
    NoteOnScreen();
    MenuMgr::Instance().SetNetBlock(true);
  }
  LoomNet::shortDownload(
      "getAnimation.php", std::move(form), guard([this](const std::string& bytes) { OnRequestOK(bytes, bytes); }),
      // The transport's own words are for the log: the player reads that the realm could not be reached.
      guard([this](const std::string&, const std::string&) {
        OnRequestError("", Datas::getArString("Error.Network_error"));
      }));
}

// The block goes first, so that an answer that fails to be read does not leave the menus frozen.
void AllianceReplayMenuPaneImpl::OnRequestOK(const std::string& bytes, const std::string& text) {
  release();
  AllianceReplayMenuPane::OnRequestOK(bytes, text);
}

void AllianceReplayMenuPaneImpl::OnRequestError(const std::string& title, const std::string& msg) {
  HideAndClean();
  release();
  ErrorMgr::instance().PushError(title, msg);
}

void AllianceReplayMenuPaneImpl::release() {
  if (std::exchange(blocking_, false) && MenuMgr::exists()) MenuMgr::Instance().SetNetBlock(false);
}
