/*
 * Shows what the wheel has paid out, in two menus: one presents a single prize before a pulsing
 * light, the other lists several rewards. Each reads a MenuParam when pushed, or a default one if
 * given something else, and keeps its callback until it is popped. In the first menu, Active ties
 * the animation tasks to the visit: OnPush sets it before starting the flash, and OnPopOver clears
 * it so that the tasks end.
 */
#include "minigames/wheel/screens/WheelGameAwardPopMenu.h"

#include <cmath>

#include "app/Datas.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/Clock.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/InventoryInfo.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "minigames/wheel/WheelUVStore.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/QVRSprite.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

using namespace items;

// Drawn when the texture manager has no tile for the prize.
constexpr char kFallbackIcon[] = "i10005";
// Both are in seconds. FlashAlpha rises for one second and falls for one, so its formula depends
// on the period being 2.
constexpr float kFlashPeriod = 2, kMoveSeconds = 1.5f;

}  // namespace

VG_DESCRIBE(WheelGameAwardPopMenu) {
  VG_FIELDS(labelChestName, labelChestDesc, labelCongratulation, flashBackLight, iconChestIcon, mask, btnOK, posChestTo,
            posChestFrom);
}

// Gives a triangle wave between 0 and 1: 0.25 s gives 0.25, 1.5 s gives 0.5, and 2.5 s wraps to
// 0.5 s and gives 0.5. Negative times count as 0.
float WheelGameAwardPopMenu::FlashAlpha(float seconds) {
  const float t = std::fmod(std::max(seconds, 0.f), kFlashPeriod);
  return t < 1 ? t : 2 - t;
}

void WheelGameAwardPopMenu::Init() {
  Super::Init();
  logicSize = WheelGameScreenAdapter::LogicScreenSize();
  // Only x is centred; both points keep the y they already have.
  posChestTo.x = posChestFrom.x = logicSize.x / 2;
  rect.x = rect.y = 0;
  btnOK->txt = Datas::getArString("Common.OK_Button");
  btnOK->OnClick = [] { MenuMgr::Instance().PopMenu(); };
  flashBackLight->SetBackground(Picture::load("payment_light"));
}

void WheelGameAwardPopMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  Active = true;
  const auto* given = param.find<MenuParam>();
  const MenuParam award = given ? *given : MenuParam();
  callback = award.callback;
  isMovingPrize = award.isMovingPrize;
  showPrize(award);
  SoundMgr::instance().PlayEffect("rare_drop");
  // Active has to be true by now, as Co_Flash tests it before its first step and would end at
  // once.
  startTask(Co_Flash());
}

void WheelGameAwardPopMenu::showPrize(const MenuParam& award) {
  const int id = award.itemId;
  const int category = MyItems::GetItemCategory(id);
  centreOn(*iconChestIcon, posChestTo);
  centreOn(*flashBackLight, posChestTo);
  std::string name, description;
  // A key is drawn from the sprite that the caller passes in, under the item's key as tile name.
  // Other prizes use the shared item sprite, where a tile may be missing.
  if (award.prizeType == WheelGamePrize::Key) {
    name = nameOf(id);
    description = descriptionOf(id);
    iconChestIcon->SetSprite(award.wheelSprite);
    iconChestIcon->SetTileName(keyOf(id));
  } else {
    TextureMgr& textures = TextureMgr::instance();
    const std::string tile = MyItems::GetItemTileName(id);
    iconChestIcon->SetSprite(textures.ItemSpt());
    iconChestIcon->SetTileName(textures.IsTileExist(tile) ? tile : kFallbackIcon);
    // Mystery chests take their name and description from their own table and not from the general
    // item texts.
    const bool isChest = category == Category::MystryChest;
    name = isChest ? mysteryChests().GetChestName(id) : nameOf(id);
    description = isChest ? mysteryChests().GetChestDesc(id) : descriptionOf(id);
  }
  labelChestName->txt = name;
  labelChestDesc->txt = description;
  iconChestIcon->rect.height = iconChestIcon->rect.width;
  if (award.prizeType == WheelGamePrize::Jackpot)
    labelCongratulation->txt = Datas::getArString("WheelGame.TextWonJackpot", {name});
  else if (award.prizeType == WheelGamePrize::Key)
    labelCongratulation->txt = Datas::getArString("WheelGame.TextWonKey");
  else
    labelCongratulation->txt = Datas::getArString("WheelGame.TextWonCommonPrize", {name});
}

// `point` is the middle of the control, while its rectangle starts at a corner: a control of 100
// by 80 centred on (320, 300) gets x 270 and y 260.
void WheelGameAwardPopMenu::centreOn(UIObject& ctrl, Vec2 point) {
  ctrl.rect.x = point.x - ctrl.rect.width / 2;
  ctrl.rect.y = point.y - ctrl.rect.height / 2;
}

void WheelGameAwardPopMenu::LayoutCtrlOnCenter(UIObject& ctrl) { ctrl.rect.x = logicSize.x / 2 - ctrl.rect.width / 2; }

// The alpha is set before the first wait, so the light starts at 0. Wrapping the timer keeps it
// below the period however long the menu stays open.
engine::Task WheelGameAwardPopMenu::Co_Flash() {
  for (float timer = 0; Active; co_await engine::nextFrame()) {
    flashBackLight->alpha = FlashAlpha(timer);
    timer = std::fmod(timer + engine::clock::deltaTime(), kFlashPeriod);
  }
}

engine::Task WheelGameAwardPopMenu::Co_MoveChest() {
  for (float elapsed = 0; elapsed < kMoveSeconds && Active; co_await engine::nextFrame()) {
    const float share = std::min(elapsed / kMoveSeconds, 1.f);
    const Vec2 at = posChestFrom + (posChestTo - posChestFrom) * share;
    centreOn(*flashBackLight, at);
    centreOn(*iconChestIcon, at);
    elapsed += engine::clock::deltaTime();
  }
  // The last step in the loop usually falls short of the end, so both are placed exactly on it
  // here, also when the loop stops early because the menu closed.
  centreOn(*flashBackLight, posChestTo);
  centreOn(*iconChestIcon, posChestTo);
}

void WheelGameAwardPopMenu::Draw() {
  if (!visible) return;
  const engine::GuiScope restore;
  // The dark backdrop is drawn before the scale and the group are applied, so it covers the whole
  // logic space whatever the menu's own size.
  engine::Gui::fill({0, 0, logicSize.x, logicSize.y}, Color::black().withAlpha(0.7f));
  if (m_scale != 1) engine::Gui::transformAround(rect.center(), 0, Vec2(m_scale));
  const engine::GuiGroup group(rect);
  DrawDecor();
  drawAll(labelChestDesc, labelChestName, labelCongratulation);
  {
    // This inner scope confines the light's alpha to the light, so that the icon and the button
    // after it are not faded too. The icon is drawn later and so lies on top of the light.
    const engine::GuiScope light;
    engine::Gui::setAlpha(flashBackLight->alpha);
    flashBackLight->Draw();
  }
  drawAll(iconChestIcon, btnOK);
}

void WheelGameAwardPopMenu::OnPopOver() {
  Active = false;
  iconChestIcon->SetSprite(nullptr);
  Super::OnPopOver();
  // The callback is emptied before it is called, so it runs at most once per push, and one that
  // pushes this menu again does not have its new callback wiped afterwards.
  if (const auto done = std::exchange(callback, nullptr)) done();
}

VG_DESCRIBE(WheelGameRewardMenu) { VG_FIELDS(bg_Line, prizeList, btnOK, posChestFrom, posChestTo); }

void WheelGameRewardMenu::Init() {
  Super::Init();
  prizeList->Init();
  if (title) title->txt = Datas::getArString("EventCenter.Awards");
  btnOK->txt = Datas::getArString("Common.OK_Button");
  btnOK->OnClick = [] { MenuMgr::Instance().PopMenu(); };
  logicSize = WheelGameScreenAdapter::LogicScreenSize();
}

// Joins two lists that name their item differently, `itemid` in the reward and `prizeid` in the
// prize, into rows of one kind. Rewards come first, and an item found in both lists gets two rows.
void WheelGameRewardMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const auto* given = param.find<MenuParam>();
  const MenuParam award = given ? *given : MenuParam();
  callback = award.callback;
  reward = award.reward;
  isMovingPrize = award.isMovingPrize;
  std::vector<Shared<InventoryInfo>> rows;
  for (const Hash& row : award.reward.items()) {
    auto item = makeShared<InventoryInfo>();
    item->id = row.child("itemid").toInt();
    item->quant = row.child("count").toInt();
    rows.push_back(item);
  }
  for (const Hash& row : award.prize.items()) {
    auto item = makeShared<InventoryInfo>();
    item->id = row.child("prizeid").toInt();
    item->quant = row.child("count").toInt();
    rows.push_back(item);
  }
  // Cleared even when there is nothing to show, because SetData is skipped for an empty award and
  // older rows would otherwise stay.
  prizeList->Clear();
  if (!rows.empty()) prizeList->SetData(rows);
  SoundMgr::instance().PlayEffect("rare_drop");
}

void WheelGameRewardMenu::Update() {
  Super::Update();
  prizeList->Update();
}

// The callback runs last, after the list is emptied and the base class has finished, so it meets a
// menu that is already closed down.
void WheelGameRewardMenu::OnPopOver() {
  prizeList->Clear();
  Super::OnPopOver();
  if (const auto done = std::exchange(callback, nullptr)) done();
}

void WheelGameRewardMenu::CloseMenu(const Value&) { MenuMgr::Instance().PopMenu(); }

}  // namespace vellgard
