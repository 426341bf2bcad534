// The HUD's sale button: the first sale notice's picture and title, or the time it has left; a tap reports itself
// and opens where the notice points, a screen of the game or a web page.
#pragma once

#include "purchases/saleNotices.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class SaleIconItem : public FullClickItem {
  VG_CLASS(SaleIconItem, FullClickItem)

 public:
  using FullClickItem::Init;
  void Init(const Shared<saleNotice>& data);
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves
  void Draw() override;
  /// The button, and then the notice's picture and text over it, each once.
  void DrawItems() override;

 private:
  void onTap();

  Shared<saleNotice> notice;
};

}  // namespace vellgard
