// Asks whether a tile is to be scouted: by a rider, or at once for gems.
#include "Map/data/MapView.h"
#include "Map/scout/Scout.h"
#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/PriceLabel.h"
#include "march/screens/MarchConfirm.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {

class ScoutMenu : public PopMenu {
  VG_CLASS(ScoutMenu, PopMenu)

  void OnPush(const Value& param) override;
  void Update() override;

 private:
  /// Asks first before another ruler is scouted.
  void confirm(bool instant);
  void askBeforeScouting(bool instant);
  void send(bool instant);
  void calculateGems();
  void scoutOkCallback(bool instant);

  Ref<Button> scoutNowBtn, scoutBtn;
  Ref<PriceLabel> scoutNowLabel;
  Ref<Label> scoutLabel;
  int targetX = 0, targetY = 0;
  std::string rival;      ///< The other ruler who holds the tile, if any.
  bool fromTile = false;  ///< chosen on a world tile, which may change hands while the dialog stands open
  bool looking = false;   ///< at the tile again, before it asks
};

VG_DESCRIBE(ScoutMenu) { VG_FIELDS(scoutNowBtn, scoutBtn, scoutNowLabel, scoutLabel); }

void ScoutMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const auto target = param.as<Hash>();
  targetX = target["x"].toInt();
  targetY = target["y"].toInt();
  rival = target["rival"].toText();
  fromTile = target.has("rival");
  looking = false;
  title->txt = fmt::format("{} ({},{})", Datas::getArString("Common.Scout"), targetX, targetY);
  scoutBtn->OnClick = guard([this] { confirm(false); });
  scoutNowBtn->OnClick = guard([this] {
    constexpr int kLeastGems = 2;
    if (Payment::instance().CheckGems(kLeastGems)) confirm(true);
  });
  calculateGems();
}

void ScoutMenu::Update() {
  Super::Update();
  calculateGems();
}

void ScoutMenu::confirm(bool instant) {
  if (looking) return;
  if (!fromTile) return askBeforeScouting(instant);
  // The tile may have changed hands since its pop-up opened, and the map does not refresh behind this dialog: the
  // question follows whoever holds the tile now. Without an answer nothing goes.
  looking = true;
  MapView::instance().lookAgainAt(targetX, targetY, rival, guard([this, instant](const std::string& holder) {
                                    looking = false;
                                    rival = holder;
                                    askBeforeScouting(instant);
                                  }),
                                  guard([this] { looking = false; }));
}

void ScoutMenu::askBeforeScouting(bool instant) {
  if (rival.empty()) return send(instant);
  MarchConfirm::ask({.type = Constant::MarchType::SCOUT,
                     .target = rival,
                     .x = targetX,
                     .y = targetY,
                     .seconds = Scout::getScoutTime(targetX, targetY),
                     .send = guard([this, instant] { send(instant); })});
}

void ScoutMenu::send(bool instant) {
  Scout::instance().scout(std::to_string(targetX), std::to_string(targetY), instant,
                          guard([this](bool atOnce) { scoutOkCallback(atOnce); }));
}

void ScoutMenu::calculateGems() {
  const std::int64_t seconds = Scout::getScoutTime(targetX, targetY);
  // The time and its price come from the same distance: a city moved meanwhile changes both at once.
  scoutLabel->txt = Global::timeFormatStr(seconds);
  scoutNowLabel->setPrice(
      {Scout::getScoutInstantlyGems(seconds), Scout::getScoutInstantlyGemsDiscount(seconds, Scout::priceRate())});
}

void ScoutMenu::scoutOkCallback(bool instant) {
  MenuMgr& menus = MenuMgr::Instance();
  SoundMgr::instance().PlayEffect("start_march");
  // The question that it asked may still be fading over it.
  if (visible) menus.PopMenu(menuName);
  if (instant) menus.PushMessage(Datas::getArString("ToastMsg.Instant_Scout"));
}

}  // namespace vellgard
