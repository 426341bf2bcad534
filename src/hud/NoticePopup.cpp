/*
 * Shows the server's notices as a list of tappable rows and sends the player on when one is
 * chosen. Each push refills the list from `ChatNotices`, and `OnPopOver` empties it again. A tap
 * on a row and the close button share one exit, which reports a number to the tracking before the
 * pop-up goes.
 */
#include "hud/NoticePopup.h"

#include "app/Datas.h"
#include "chat/ChatNotices.h"
#include "core/Engine.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/menus/Linker.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

/// What the tracking hears in place of a notice's id when the pop-up is only closed.
constexpr int kClosedUnread = 2;
constexpr std::string_view kAddressPrefix = "url:";

void reportAndClose(int trackingValue) {
  LoomNet::SendNoticeBI(trackingValue);
  MenuMgr::Instance().PopMenu();
}

// The pop-up closes before the link is followed, so `PopMenu` can't take away a menu that the link
// opens. With user id 42, "url:page?u=$$USERID$$" opens "page?u=42"; text without the prefix goes
// to `Linker` whole.
void follow(const Notice& notice) {
  reportAndClose(notice.SaleId);
  if (!notice.Destination.starts_with(kAddressPrefix)) return Linker::DefaultActionHandler(notice.Destination);
  URLManager::OpenURL(Text::replaceAll(notice.Destination.substr(kAddressPrefix.size()), "$$USERID$$",
                                       std::to_string(Datas::Instance().tvuid())));
}

}  // namespace

VG_DESCRIBE(NoticeItem) {}
VG_DESCRIBE(NoticePopup) { VG_FIELDS(chatNotices, lineup, linedown); }

void NoticeItem::Init() {
  constexpr float kLineHeight = 5;
  Super::Init();
  line.rect = {0, rect.height - kLineHeight, rect.width, kLineHeight};
}

void NoticeItem::SetRowData(const Value& data) {
  const auto notice = data.as<Shared<Notice>>();
  description->txt = notice->Detail;
  icon->SetTileName(Picture::find(notice->Image) ? notice->Image : Notice::kDefaultImage);
  // The handler shares ownership of the notice, so its data lives as long as the handler does.
  btnDefault.OnClick = [notice] { follow(*notice); };
}

void NoticePopup::Init() {
  Super::Init();
  chatNotices->Init();
  btnClose->OnClick = [] { reportAndClose(kClosedUnread); };
}

void NoticePopup::OnPush(const Value& param) {
  Super::OnPush(param);
  SetListData();
}

void NoticePopup::SetListData() {
  chatNotices->SetData(ChatNotices::instance().GetNoticesList());
  chatNotices->ResetPos();
}

void NoticePopup::Update() {
  Super::Update();
  chatNotices->Update();
}

void NoticePopup::OnPopOver() { chatNotices->Clear(); }

}  // namespace vellgard
