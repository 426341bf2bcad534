/*
 * Runs a round of shooting at chests, from the opening parameters to the prize. ShootGameMenuPane
 * passes its table to InitByParam, and InitializeGame builds the chests and registers the handlers
 * for the model's answers. A tap runs through ShootArrow and the arrow's onHit to OnArrowHit,
 * which requests the result; the answer fills the chest's prize, and the chest's finished callback
 * opens the reward menu. Closing that menu starts a new round. Ten shots at once skip bow and
 * chests and go straight from request to answer to their own menu. selectedChestId and
 * rewardItemId carry the round from one callback to the next.
 */
#include "minigames/gamble/shoot/ShootGameMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "engine/input/Input.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Templates.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {

namespace Themes {
VG_DESCRIBE(ThemeData_ShootGame) {
  VG_FIELDS(background, sprite_chest1, sprite_chest2, sprite_chest3, sceneThemeEffect, magicLightEffect,
            sprite_selection, sprite_shadowOfChest);
}
VG_DESCRIBE(ThemeConfig_ShootGame) { VG_FIELDS(themeConfig); }
}  // namespace Themes

namespace ShootGame {
namespace {

using engine::Vec3;
namespace Festival = Constant::FestivalThemeCategory;

constexpr double kHitEffectSeconds = 3;
// Item id of the token that pays for shots when the parameters carry no tokenId.
constexpr int kDefaultToken = 599;

std::string_view nameOf(int category) {
  switch (category) {
    case Festival::HallowsDay:
      return "HallowsDay";
    case Festival::Christmas:
      return "Christmas";
    case Festival::Valentine:
      return "Valentine";
    case Festival::StarsilverChest:
      return "StarsilverChest";
    default:
      return "Normal";
  }
}

// An atlas is put before the icon's name, so atlas "items" and icon "bow" load "items/bow"; with
// an empty atlas the bare name is loaded.
Picture iconOf(const VO::RewardInfoData& info) {
  return Picture::load(info.atlas.empty() ? info.iconName : info.atlas + "/" + info.iconName);
}

}  // namespace

VG_DESCRIBE(ShootGameRewardIcon) { VG_FIELDS(itemIcon, jewelIcon, lbItemName); }

void ShootGameRewardIcon::InitData(const VO::RewardInfoData& info) {
  // The jewel view needs the flag, the data and a bound widget. If one of them is missing, the
  // plain item picture is shown instead, so a jewel without its widget still has an icon.
  const bool jewel = info.isJewel && info.jewelData && jewelIcon;
  if (jewelIcon) jewelIcon->node().setActive(jewel);
  if (jewel) jewelIcon->InitWithJewelData(info.jewelData);
  if (itemIcon) {
    itemIcon->node().setActive(!jewel);
    itemIcon->picture = jewel ? Picture() : iconOf(info);
  }
  if (lbItemName) lbItemName->text = info.itemName;
}

VG_DESCRIBE(ShootGameRewardMenu) {
  VG_FIELDS(rewardIcon, lbItemName, lbItemDescription, btnContinuePlay, btnCannotPlay);
}

void ShootGameRewardMenu::InitData(const VO::RewardInfoData& info) {
  if (rewardIcon) rewardIcon->InitData(info);
  // The labels here and the two buttons below must be bound, unlike rewardIcon, which may be
  // absent.
  lbItemName->text = info.itemName;
  lbItemDescription->text = info.iconDescription;
}

void ShootGameRewardMenu::SetCouldContinuePlay(bool could) {
  btnContinuePlay->node().setActive(could);
  btnCannotPlay->node().setActive(!could);
}

VG_DESCRIBE(ShootGameMultiRewardMenu) { VG_FIELDS(originRewardIcon, btnContinuePlay, btnCannotPlay, grid); }

void ShootGameMultiRewardMenu::InitRewards(const std::vector<VO::RewardInfoData>& infos) {
  // Icons of the last showing go first, also when the new list is empty or the template is
  // unbound; otherwise old prizes would stand beside the new ones.
  for (auto shown = managedRewards.rbegin(); shown != managedRewards.rend(); ++shown)
    if (*shown) engine::destroy(shown->get());
  managedRewards.clear();
  if (!originRewardIcon || !grid) return;
  for (const VO::RewardInfoData& info : infos) {
    engine::Node& icon = engine::clone(*originRewardIcon, &grid->node());
    icon.setLocalPosition(Vec3(0));
    icon.setActive(true);
    if (auto* reward = icon.get<ShootGameRewardIcon>()) reward->InitData(info);
    managedRewards.push_back(&icon);
  }
  startTask(Co_Arrange());
}

// InitRewards runs before OpenRewardInfoMenu_Multi switches the menu on, so the layout waits for
// the end of the frame, when the menu should be active. If it is not, one more frame is allowed,
// and then the grid is arranged either way.
engine::Task ShootGameMultiRewardMenu::Co_Arrange() {
  co_await engine::endOfFrame();
  if (!node().isActiveInScene()) co_await engine::nextFrame();
  if (grid) grid->reposition();
}

void ShootGameMultiRewardMenu::SetCouldContinuePlay(bool could) {
  btnContinuePlay->node().setActive(could);
  btnCannotPlay->node().setActive(!could);
}

VG_DESCRIBE(ShootGameMenu) {
  VG_FIELDS(originChest, bow, trans_finalRewardIcon, transForChests, transForChestEffects, transForMainEffect,
            background, rewardInfoMenu, rewardInfoMenu_multi, helpMenu, maskForShooting, effectManager, btnTenShoot,
            lbTenShootOwned, audioClip_GetReward, model);
  VG_MESSAGES(OpenHelpMenu, CloseHelpMenu, CloseRewardInfoMenu, CloseRewardInfoMenu_Multi,
              SendRequestToServer_ChestResult_10Chains, CloseSelf, ResetToNewGame);
}

int ShootGameMenu::tokenId() const { return myParam.has("tokenId") ? myParam.child("tokenId").toInt() : kDefaultToken; }

// Without a model the player counts as owning nothing, so a shot with a price above zero is turned
// down.
std::int64_t ShootGameMenu::ownedTokens() const { return model ? model->GetTokenCount(tokenId()) : 0; }

// consumedTokens starts at 1, so a table without requiredToken prices the first shot at one token.
std::int64_t ShootGameMenu::shotPrice() const {
  return myParam && myParam.has("requiredToken") ? myParam.child("requiredToken").toLong()
                                                 : std::int64_t(consumedTokens);
}

bool ShootGameMenu::couldShoot() const { return ownedTokens() >= shotPrice(); }

void ShootGameMenu::sayNoArrows() const {
  MenuMgr::Instance().PushMessage(
      Datas::getArString("ShootGame.NoArrows",
                         {Datas::getItemName(tokenId()), std::to_string(shotPrice()), std::to_string(ownedTokens())}));
}

// InitializeGame dresses new chests from what the theme leaves behind here. Chests that already
// stand are not repainted and keep their look until the next round.
void ShootGameMenu::InitByParam() {
  if (!myParam) return;
  if (myParam.child("showTutorial").toBool() && helpMenu) helpMenu->setActive(true);
  if (myParam.has("themeCategory")) {
    const int category = myParam.child("themeCategory").toInt();
    // Normal and StarsilverChest are taken as the two ends of the category values; a category
    // outside them is dressed as Normal.
    InitializeTheme(category >= Festival::Normal && category <= Festival::StarsilverChest ? category
                                                                                          : Festival::Normal);
  }
  // Left at -1, the end time lies before the present, which keeps the ten shots disabled. It has
  // to be read before refreshTenShoot, which compares it with the clock.
  if (myParam.has("endTime_shootGame")) endTime_shootGame = myParam.child("endTime_shootGame").toLong();
  refreshTenShoot();
}

void ShootGameMenu::InitializeTheme(int category) {
  engine::log::info("Theme of shootGame is: {}", nameOf(category));
  auto* config = node().get<Themes::ThemeConfig_ShootGame>();
  if (!config) return;
  config->InitializeTheme(Festival::Type(category));
  currentTheme = config->GetCurrentThemeData();
  if (!currentTheme) return;
  // The keys are chest IDs, which start at 1. A fourth chest would find no entry and keep the
  // picture and shadow of its template, though it would still get the festival's selection mark.
  dicChestIcons = {
      {1, currentTheme->sprite_chest1}, {2, currentTheme->sprite_chest2}, {3, currentTheme->sprite_chest3}};
  if (effectManager) {
    // The festival's effects go in before the main effect is asked for. The light effect is picked
    // up later, whenever PlayLightEffect runs for a won prize.
    effectManager->oriEffect_sceneMain = currentTheme->sceneThemeEffect;
    effectManager->oriEffect_light = currentTheme->magicLightEffect;
    effectManager->PlayMainSceneEffect(transForMainEffect.get());
  }
  if (!background || !currentTheme->background) return;
  background->picture = currentTheme->background;
  // The bands that carry the scene's sky and ground on to a tall screen's edges wear the festival's scene too.
  for (engine::Node* child : background->node().children())
    if (auto* band = child->get<engine::PaneImage>()) band->picture = currentTheme->background;
}

void ShootGameMenu::Start() {
  if (!effectManager) effectManager = node().get<ShootGameEffect>();
  InitializeGame();
}

// Runs at Start, after either reward menu closes, after a refused shot and on ResetToNewGame, so
// it has to clear whatever the round before left behind.
void ShootGameMenu::InitializeGame() {
  if (effectManager) effectManager->ResetToDefault();
  if (bow) bow->Reset();
  s_trans_finalRewardIcon = trans_finalRewardIcon;
  // IDs below 1 mean that no shot is in play: OnArrowHit and RefusedResultForSelectChest return at
  // once on them, so a late call from an earlier round changes nothing.
  selectedChestId = rewardItemId = -1;
  for (auto chest = allManagedChests.rbegin(); chest != allManagedChests.rend(); ++chest)
    if (*chest) engine::destroyNodeOf(chest->get());
  allManagedChests.clear();
  for (std::size_t i = 0; originChest && i < transForChests.size(); ++i) {
    engine::Node& made = engine::clone(*originChest, transForChests[i].get());
    made.setLocalPosition(Vec3(0));
    made.setActive(true);
    auto* chest = made.get<ShootGameChest>();
    if (!chest) continue;
    // The ID is the index plus one, and later code subtracts one to find the effect anchor:
    // transForChests[0] holds chest 1, whose effects play at transForChestEffects[0]. Both lists
    // must therefore keep the same order.
    chest->ID = int(i) + 1;
    // A chest without a state would make itself ready in its own Start. Doing it here first means
    // that the state GameStart sets is not reset afterwards.
    chest->InitToDefault();
    chest->onSelect = guard([this](int id) { ShootArrow(id); });
    chest->onShowRewardFinished = guard([this] { OpenRewardInfoMenu(); });
    if (currentTheme) {
      if (const auto icon = dicChestIcons.find(chest->ID); icon != dicChestIcons.end()) {
        if (chest->sptChest) chest->sptChest->setPicture(icon->second);
        if (chest->sptShadow) chest->sptShadow->setPicture(currentTheme->sprite_shadowOfChest);
      }
      if (chest->sptSelected) chest->sptSelected->setPicture(currentTheme->sprite_selection);
    }
    allManagedChests.push_back(chest);
  }
  for (engine::Component* menu : {static_cast<engine::Component*>(rewardInfoMenu.get()),
                                  static_cast<engine::Component*>(rewardInfoMenu_multi.get())})
    if (menu) menu->node().setActive(false);
  if (model) {
    model->RegisterReceiveChestResult(guard([this](const Hash& answer) { ReceivedResultForSelectChest(answer); }));
    model->RegisterReceiveChestResult_Multi(guard([this](const Hash& answer) { ReceivedResultFor10Chains(answer); }));
    model->RegisterRefusedChestResult(guard([this] { RefusedResultForSelectChest(); }));
  }
  startTask(GameStart());
}

engine::Task ShootGameMenu::GameStart() {
  // Tokens and price are compared at the end of the frame, so parameters that arrive after
  // InitializeGame but within the same frame still count.
  co_await engine::endOfFrame();
  // Without the price of a shot the chests stay still and the bow holds no arrow: nothing invites a shot that cannot
  // be made.
  if (!couldShoot()) {
    if (ShootGameArrow* arrow = bow ? bow->Arrow() : nullptr) arrow->node().setActive(false);
    // The chests wear grey: a tap on one says what a shot costs rather than shooting.
    for (const auto& chest : allManagedChests)
      if (chest && chest->sptChest) chest->sptChest->grey = true;
    co_return;
  }
  for (const auto& chest : allManagedChests)
    if (chest) chest->SetState(VO::Actived);
}

// Gives null for -1 and for a chest that is gone, so callers have to check the result.
ShootGameChest* ShootGameMenu::chestOf(int id) const {
  for (const auto& chest : allManagedChests)
    if (chest && chest->ID == id) return chest.get();
  return nullptr;
}

// Tokens are checked here but not taken; ReceivedResultForSelectChest takes them when the answer
// arrives, so a refused shot leaves the count as it was.
void ShootGameMenu::ShootArrow(int chestId) {
  if (!couldShoot()) return sayNoArrows();
  selectedChestId = chestId;
  ShootGameChest* chest = chestOf(chestId);
  if (chest && bow) {
    bow->targetForShooting = chest->tranForHit ? chest->tranForHit : Ref<engine::Node>(&chest->node());
    bow->Aim();
    // The handler is attached to the arrow that Aim leaves in the bow and before Shoot lets it go.
    // Without it the hit would request no result and the round could not go on.
    if (ShootGameArrow* arrow = bow->Arrow()) arrow->onHit = guard([this] { OnArrowHit(); });
    bow->Shoot();
  }
  // Stays up through the flight, the request and the chest's show. It comes down when a reward
  // menu opens or the shot is refused.
  if (maskForShooting) maskForShooting->setActive(true);
}

void ShootGameMenu::OnArrowHit() {
  if (selectedChestId < 1) return;
  for (const auto& chest : allManagedChests) {
    if (!chest) continue;
    if (chest->ID != selectedChestId) {
      chest->SetState(VO::Closed);
      continue;
    }
    chest->SetState(VO::Hit);
    if (model && myParam) model->GetResultForSelectChest(true, 0);
    const std::size_t anchor = std::size_t(chest->ID - 1);
    // Fewer effect anchors than chests is allowed: a chest without one is hit with no effect.
    if (effectManager && anchor < transForChestEffects.size())
      effectManager->PlayHitEffect(transForChestEffects[anchor].get(), kHitEffectSeconds);
  }
}

void ShootGameMenu::ReceivedResultForSelectChest(const Hash& answer) {
  rewardItemId = answer.child("prize").toInt();
  ShootGameChest* chest = chestOf(selectedChestId);
  if (!chest || !model) return;
  // The prize is filled in before the state changes to ShowReward, so the chest does not begin its
  // show with an icon that is still unset.
  if (const auto info = model->GetItemInfo(rewardItemId); info && chest->reward) chest->reward->InitData(*info);
  chest->SetState(VO::ShowReward);
  // The price is noted before UpdateAdvancedGambleInfo receives myParam, which may bring a new
  // one. If requiredToken is 2 and becomes 4, this shot takes 2 and the next is checked against 4.
  if (myParam && myParam.has("requiredToken")) consumedTokens = myParam.child("requiredToken").toInt();
  model->ChangeItemCount(tokenId(), -consumedTokens);
  model->ChangeItemCount(rewardItemId, 1);
  model->UpdateAdvancedGambleInfo(myParam);
  const std::size_t anchor = std::size_t(chest->ID - 1);
  if (effectManager && anchor < transForChestEffects.size())
    effectManager->PlayLightEffect(transForChestEffects[anchor].get());
}

// No counts were changed for the refused shot, so lifting the mask and building a new round is
// enough.
void ShootGameMenu::RefusedResultForSelectChest() {
  if (selectedChestId < 1) return;
  if (maskForShooting) maskForShooting->setActive(false);
  InitializeGame();
}

void ShootGameMenu::OpenRewardInfoMenu() {
  if (rewardInfoMenu && model) {
    if (rewardItemId > 0)
      if (const auto info = model->GetItemInfo(rewardItemId)) rewardInfoMenu->InitData(*info);
    rewardInfoMenu->SetCouldContinuePlay(ownedTokens() >= consumedTokens);
    rewardInfoMenu->node().setActive(true);
  }
  if (maskForShooting) maskForShooting->setActive(false);
  if (!audioClip_GetReward.empty()) SoundMgr::instance().PlayEffect(audioClip_GetReward);
  // The shot's tokens are gone by now, so the ten shots may no longer be affordable.
  refreshTenShoot();
}

void ShootGameMenu::CloseRewardInfoMenu() {
  if (rewardInfoMenu) rewardInfoMenu->node().setActive(false);
  InitializeGame();
}

// A missing or zero price fails, so ten shots cannot be had for nothing. With a price of 10,
// owning 9 fails and owning 10 passes, provided the end time has not gone by.
bool ShootGameMenu::CheckCouldContinuePlay_10Chains() {
  const std::int64_t price = myParam ? myParam.child("requiredToken_10Chains").toLong() : -1;
  const std::int64_t owned = ownedTokens();
  engine::log::info("result : {} {}", owned, price);
  return myParam && myParam.has("requiredToken_10Chains") && price > 0 && owned >= price &&
         endTime_shootGame >= GameMain::unixTimeFromSystem();
}

void ShootGameMenu::refreshTenShoot() {
  if (btnTenShoot) btnTenShoot->setIsEnabled(CheckCouldContinuePlay_10Chains());
  if (lbTenShootOwned) lbTenShootOwned->text = captioned("Common.youOwn", std::to_string(ownedTokens()));
}

void ShootGameMenu::SendRequestToServer_ChestResult_10Chains() {
  // Time and tokens are tested again because either may have run out since the button was last
  // refreshed; in that case the button is switched off and nothing is sent.
  if (GameMain::unixTimeFromSystem() < endTime_shootGame && model && CheckCouldContinuePlay_10Chains())
    return model->GetResultFor10Chaines();
  if (btnTenShoot) btnTenShoot->setIsEnabled(false);
}

void ShootGameMenu::ReceivedResultFor10Chains(const Hash& answer) {
  // An answer without prizes takes no tokens and opens no menu.
  if (!answer.has("prize") || !model) return;
  model->ChangeItemCount(tokenId(), -int(myParam.child("requiredToken_10Chains").toLong()));
  multiRewardIDs.clear();
  const Hash prizes = answer.child("prize");
  // Prizes are counted entry by entry, so an id that occurs twice is added twice and gets two
  // icons.
  for (int i = 0; i < prizes.size(); ++i) {
    const int id = prizes.child(Hash::arrayKey(i)).toInt();
    multiRewardIDs.push_back(id);
    model->ChangeItemCount(id, 1);
  }
  OpenRewardInfoMenu_Multi();
}

void ShootGameMenu::OpenRewardInfoMenu_Multi() {
  if (rewardInfoMenu_multi && model) {
    std::vector<VO::RewardInfoData> infos;
    // A prize whose item info is unknown gets no icon, though it has already been added to the
    // player's items.
    for (const int id : multiRewardIDs)
      if (const auto info = model->GetItemInfo(id)) infos.push_back(*info);
    rewardInfoMenu_multi->InitRewards(infos);
    rewardInfoMenu_multi->SetCouldContinuePlay(CheckCouldContinuePlay_10Chains());
    rewardInfoMenu_multi->node().setActive(true);
    refreshTenShoot();
  }
  if (maskForShooting) maskForShooting->setActive(false);
  if (!audioClip_GetReward.empty()) SoundMgr::instance().PlayEffect(audioClip_GetReward);
}

void ShootGameMenu::CloseRewardInfoMenu_Multi() {
  if (rewardInfoMenu_multi) rewardInfoMenu_multi->node().setActive(false);
  InitializeGame();
}

void ShootGameMenu::CloseSelf() { MenuMgr::Instance().PopVistaMenuPane(); }

void ShootGameMenu::Update() {}

void ShootGameMenu::OnDestroy() {
  if (model) model->DoSomethingOnPop();
  Component::OnDestroy();
}

VG_DESCRIBE(ShootGameMenuPane) { VG_FIELDS(shootGameMenu); }

void ShootGameMenuPane::OnInitWithData(const Value& data) {
  Super::OnInitWithData(data);
  InitMenuHeadInfo(Datas::getArString("fortuna_gamble.FaerinGift"));
  if (!shootGameMenu) return;
  const Hash table = data.as<Hash>();
  // Data that is not a table becomes an empty Hash, so no parameters of an earlier opening remain
  // in use.
  shootGameMenu->myParam = table ? table : Hash();
  shootGameMenu->InitByParam();
}

bool ShootGameMenuPane::OnBackButton() {
  if (shootGameMenu) shootGameMenu->CloseSelf();
  return true;
}

}  // namespace ShootGame
}  // namespace vellgard
