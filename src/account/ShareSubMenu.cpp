#include "account/ShareSubMenu.h"

#include "account/ShareRows.h"
#include "app/Datas.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(ShareSubMenu) { VG_FIELDS(shareCon); }

void ShareSubMenu::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Common.Share");
  shareCon->Init();
}

void ShareSubMenu::Update() {
  Super::Update();
  shareCon->Update();
}

void ShareSubMenu::shareSendOk(const std::string& result) { shareCon->shareSendOk(result); }

// The frame ends under the channels' rows, which fill less than the page that the list was laid out for.
float ShareSubMenu::contentEnd() const {
  if (!shareCon || !shareCon->list) return 0;
  return shareCon->rect.y + shareCon->list->rect.y + float(shareCon->list->GetListHeight());
}

void ShareSubMenu::DrawItem() {
  if (title) title->Draw();
  if (btnBack) btnBack->Draw();
  shareCon->Draw();
}

}  // namespace vellgard
