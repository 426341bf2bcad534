/*
 * Fills a button from one sale notice, keeps its text current and follows the notice's destination
 * on a tap. Init may be given no notice; Update and onTap both check for that.
 */
#include "purchases/SaleIconItem.h"

#include "app/Datas.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/menus/Linker.h"

namespace vellgard {
namespace {

constexpr std::string_view kWebPrefix = "url:", kCountdown = "TimePeriod", kUserId = "$$USERID$$";

}  // namespace

VG_DESCRIBE(SaleIconItem) {}

void SaleIconItem::Init(const Shared<saleNotice>& data) {
  FullClickItem::Init();
  line.SetVisible(false);
  notice = data;
  if (!notice) return;
  icon->useTile = true;
  icon->SetSprite(TextureMgr::instance().ActivitySpt());
  icon->SetTileName(notice->Image);
  icon->tile.SetSpriteEdge(0);
  btnDefault.mystyle.active.background = TextureMgr::instance().LoadTexture("a_0_square", TextureType::BACKGROUND);
  description->txt = notice->Title;
  btnDefault.OnClick = guard([this] { onTap(); });
}

void SaleIconItem::Update() {
  // Other notices keep the title that Init set, as does a countdown notice whose end time is 0.
  if (notice && notice->EndTime != 0 && notice->Destination == kCountdown) description->txt = notice->FormatTimeLeft();
}

void SaleIconItem::Draw() {
  if (visible) FullClickItem::Draw();
}

void SaleIconItem::DrawItems() {
  DrawDefaultBtn();
  line.Draw();
  icon->Draw();
  description->Draw();
}

void SaleIconItem::onTap() {
  if (!notice) return;
  // Reported before the destination is looked at, so every tap on a notice counts, wherever it
  // leads.
  LoomNet::SendNoticeBI(notice->SaleId);
  const std::string& destination = notice->Destination;
  if (!destination.starts_with(kWebPrefix)) return Linker::DefaultActionHandler(destination);
  std::string address = destination.substr(kWebPrefix.size());
  const std::string user = std::to_string(Datas::Instance().tvuid());
  // The search goes on behind the inserted id: with user 42, "x?u=$$USERID$$" becomes "x?u=42" and
  // the next search starts at 6.
  for (std::size_t at = address.find(kUserId); at != std::string::npos; at = address.find(kUserId, at + user.size()))
    address.replace(at, kUserId.size(), user);
  URLManager::OpenURL(address);
}

}  // namespace vellgard
