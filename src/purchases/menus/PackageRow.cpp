#include "purchases/menus/PackageRow.h"

#include "Views/Common/VistaMenuPane.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Payments {
namespace {

/// Long enough to take a double tap as one.
constexpr double kBuyDelay = 0.3;
constexpr float kDigitStep = 41;
constexpr int kDigitDepth = 2001;

}  // namespace

VG_DESCRIBE(GemsNum) { VG_FIELDS(spr); }
VG_DESCRIBE(PackageRow) { VG_MESSAGES(BuyProduct); }

engine::Vec3 PackageRow::placeGemDigits(int amount, std::string_view prefix, engine::PaneImage& first,
                                        const GemsNum& digitPrefab, std::vector<Node*>& digits) {
  for (Node* digit : digits) engine::destroy(digit);
  digits.clear();
  // A digit that no atlas holds shows the icon service's default icon, as every icon does.
  IconSpriteManager& icons = IconSpriteManager::Instance();
  const std::string text = std::to_string(amount);
  icons.SetIconSprite(first, fmt::format("{}{}", prefix, text[0]));
  engine::Vec3 last = first.node().localPosition();
  for (std::size_t i = 1; i < text.size(); ++i) {
    GemsNum& digit = engine::clone(digitPrefab, &node());
    digits.push_back(&digit.node());
    digit.node().setActive(true);
    last.x += kDigitStep;
    // The copy's digit takes the place of the one before, moved along.
    digit.node().setLocalPosition(last - digit.spr->node().localPosition());
    digit.spr->depth = kDigitDepth;
    icons.SetIconSprite(*digit.spr, fmt::format("{}{}", prefix, text[i]));
  }
  return last;
}

void PackageRow::BuyProduct() {
  // A second tap before the first has bought would start a second purchase.
  if (pendingBuy.running()) return;
  pendingBuy = startTask(delayedBuy());
}

engine::Task PackageRow::delayedBuy() {
  co_await engine::seconds(kBuyDelay);
  InvokeBuyProduct();
}

void PackageRow::InvokeBuyProduct() {
  if (!pe) return;
  nameOffer();
  if (const auto pane = MenuMgr::Instance().GetCurVistaMenu()) pane->buyStarsilverCallBack = whenCredited();
  if (!offer) offer = IPaymentOffer::create();
  offer->BuyProduct(pe);
}

}  // namespace vellgard::Payments
