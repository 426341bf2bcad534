/*
 * Shows how far the player is from a chest, in a pop-up and in a bar, and presents the chest in a
 * second pop-up. Both progress views rely on BlueLightProgress: show reads the figures from
 * Payment, sets the bar and returns the missing amount for the texts, and pulse then animates an
 * empty bar from Update. Because pulse works on the state that show leaves, show has to run first.
 */
#include "purchases/offers/BlueLightMenus.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/runtime/Random.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr char kChestTile[] = "i10005";
constexpr int kFromBlueLight = 4;
constexpr double kPulsePeriod = 2;
constexpr float kLeastShare = 0.05f;

std::string text(std::string_view key) { return Datas::getArString(key); }

/// One of the three endings of the row's text, drawn anew each time the row is built.
std::string randomEnding() {
  const double r = engine::random::between(0, 1);
  // The remainder is 0, 1 or 2, so the key ends in 1, 2 or 3: a draw of 0.5 gives 499, remainder
  // 1, and picks ending 2.
  return text(fmt::format("paymentLabel.gems2go_apd{}", static_cast<int>(r * 999) % 3 + 1));
}

void showChestTile(Label& label) {
  label.useTile = true;
  label.SetTileName(kChestTile);
}

}  // namespace

int BlueLightProgress::show(PercentBar& bar) {
  const BlueLightData& model = Payment::instance().blueLightData;
  max = static_cast<int>(model.max);
  cur = static_cast<int>(model.cur);
  // Taken from the true figures before cur is changed for display, and subtracted in 64 bits so
  // that the difference itself cannot overflow an int.
  const int missing = static_cast<int>(static_cast<std::int64_t>(max) - cur);
  Label& fill = *bar.thumb;
  fill.alphaEnable = cur == 0;
  if (cur != 0) {
    fill.alpha = 1;
    // Maps progress onto the upper 95 percent of the bar, so a small amount is still visible: 100
    // of 1000 is drawn as about 145, while 1000 of 1000 stays full. The text still says 900 are
    // missing.
    cur = static_cast<int>(static_cast<float>(max) * kLeastShare + static_cast<float>(cur) * (1 - kLeastShare));
    bar.Init(cur, max);
  } else {
    // With no progress the bar is filled completely but starts transparent, and pulse fades that
    // full bar in and out.
    fill.alpha = 0;
    bar.Init(max, max);
  }
  dtime = 0;
  return missing;
}

void BlueLightProgress::pulse(PercentBar& bar, double seconds) {
  if (cur != 0) return;
  // Time wraps at two seconds, in a loop because a long frame can span several periods: 5 seconds
  // become 1. In the first second alpha climbs from 0 to toAlpha; in the next it falls by 0.5 per
  // second, so at 1.5 it is toAlpha less 0.25.
  dtime += seconds;
  while (dtime > kPulsePeriod) dtime -= kPulsePeriod;
  bar.thumb->alpha = static_cast<float>(dtime <= 1 ? dtime * toAlpha : toAlpha - 0.5 * (dtime - 1));
}

VG_DESCRIBE(BlueLight) { VG_FIELDS(l_title, l_percent, l_img, l_gem, l_name, p_percent, btn_buy); }

void BlueLight::Init() {
  Super::Init();
  showChestTile(*l_img);
  l_name->txt = text("paymentLabel.mysticalChest");
  btn_buy->txt = text("paymentLabel.buyNow");
  btn_buy->OnClick = guard([this] { openPayment(); });
}

void BlueLight::OnPush(const Value& param) {
  Super::OnPush(param);
  // Read at each push rather than in Init, so a reopened pop-up shows the current progress.
  const int missing = progress.show(*p_percent);
  l_percent->txt = countPhrase("paymentLabel.gems2go", missing);
  l_title->txt = countPhrase("paymentLabel.blueLight_title", missing);
}

void BlueLight::Update() {
  Super::Update();
  progress.pulse(*p_percent, engine::clock::deltaTime());
}

void BlueLight::DrawItem() {
  for (UIObject* widget : std::initializer_list<UIObject*>{l_title.get(), p_percent.get(), l_percent.get(), l_img.get(),
                                                           l_gem.get(), l_name.get(), btn_buy.get()})
    widget->Draw();
}

void BlueLight::openPayment() {
  MenuMgr& menus = MenuMgr::Instance();
  // The pop-up goes first; popping after the push would remove the payment menu instead.
  menus.PopMenu();
  menus.PushPaymentMenu(kFromBlueLight);
}

VG_DESCRIBE(BlueLightBar) { VG_FIELDS(l_title, l_percent, l_img, p_percent); }

// The notice is not used: the figures come from Payment's data, as in the pop-up.
void BlueLightBar::Init(const Value& /*notice*/) {
  const int missing = progress.show(*p_percent);
  l_title->txt = text("paymentLabel.blueLightContent");
  l_percent->txt = countPhrase("paymentLabel.gems2go", missing) + " - " + randomEnding();
}

void BlueLightBar::Update() { progress.pulse(*p_percent, engine::clock::deltaTime()); }

void BlueLightBar::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  l_title->Draw();
  p_percent->Draw();
  l_percent->Draw();
  l_img->Draw();
}

VG_DESCRIBE(BlueLightPrize) { VG_FIELDS(l_title, l_img, l_name, btn_view); }

void BlueLightPrize::Init() {
  Super::Init();
  l_title->txt = text("paymentLabel.blueLightPrize_title");
  showChestTile(*l_img);
  btn_view->txt = text("Common.View_Inventory");
  btn_view->OnClick = guard([this] { openMyItem(); });
}

void BlueLightPrize::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash prize = param.as<Hash>();
  // Without a prize the name is looked up for item 0.
  l_name->txt = Datas::getItemName(prize ? Global::INT32(prize.child("chest")) : 0);
}

void BlueLightPrize::DrawItem() {
  l_title->Draw();
  l_img->Draw();
  l_name->Draw();
  btn_view->Draw();
}

void BlueLightPrize::openMyItem() {
  MenuMgr& menus = MenuMgr::Instance();
  menus.PopMenu();
  // The main screen is put in place before the inventory is pushed, so the inventory opens on top
  // of it.
  menus.SwitchMenu("MainChrom", {}, "trans_pop");
  menus.PushMenu("InventoryMenu", Hash{{"selectedTab", 2}, {"selectedList", 4}});
}

}  // namespace vellgard
