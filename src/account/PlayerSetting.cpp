/*
 * Runs the settings menu: a list of entries, and the pages that they push onto a page stack inside
 * the same frame. Init shifts the template's layout for a notched phone, ties the entries to their
 * Open methods and prepares the pages; OnPush then empties the stack, settles which entries show
 * and packs them downwards. Pages that may be opened before that push go through openPage, which
 * keeps them in startPage. While drawing, shownFrame fits the frame to the end of the list or of
 * the top page, and both the paper and the border follow it.
 */
#include "account/PlayerSetting.h"

#include "account/ShareSubMenu.h"

#include "account/ChooseLanguage.h"
#include "account/CommunityMenu.h"
#include "account/GameCenterId.h"
#include "account/LegalScreens.h"
#include "account/PasswordScreens.h"
#include "account/PushSubMenu.h"
#include "account/SettingPages.h"
#include "account/ShareSubMenu.h"
#include "account/TorvaneId.h"
#include "account/ZorvikPages.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

namespace {

constexpr float kMaskAlpha = 0.5f;
constexpr float kPaperInset = 7;
constexpr float kRowGap = 4;
/// Where the account tracking event counts the settings.
constexpr int kSettingsPosition = 3;
/// The account tracking event's second number when the close button leaves an account page.
constexpr int kClosedAtAccount = 2, kClosedAtCreate = 302, kClosedAtLogin = 402;

// Either sign is enough, the platform number or the publish version of the build. Init uses it to
// hide the game service's entry off iOS.
bool isAmazon() { return Datas::Instance().GetPlatform() == 2 || BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon"; }

}  // namespace

VG_DESCRIBE(SettingItem) { VG_FIELDS(btnRow, l_title, description, btnSelect, line); }

// Both buttons get the same function, so a tap on either does the same. A template may leave out
// btnSelect, but btnRow has to be there.
void SettingItem::SetClickFunc(const std::function<void()>& clickFunc) {
  btnRow->OnClick = clickFunc;
  if (btnSelect) {
    btnSelect->OnClick = clickFunc;
    btnSelect->SetVisible(engine::device::isIOS());
  }
}

void SettingItem::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  if (description) description->Draw();
  btnRow->Draw();
  l_title->Draw();
  if (btnSelect && btnSelect->visible) btnSelect->Draw();
  line.Draw();
}

VG_DESCRIBE(PlayerSetting) {
  VG_FIELDS(torvaneId, gameCenterId, ZorvikId, language, notification, about, sound, more, giftCode, mapSwitchItem,
            share, redeemBtn, settingContent, aboutMenu, soundMenu, mapSwitchMenu, giftCodeMenu, torvaneIdMenu, login_,
            creatTorvaneIdMenu, loginState, forgotPassword, pushMenu, gameCenterIdMenu, ZorvikIDMenu, loginZorvik,
            createZorvikIDMenu, selectCountryMenu, chooseLanguage, helpMenu, shareMenu, frameRect, listTop, frameLabel,
            mask);
}

void PlayerSetting::Init() {
  Super::Init();
  // On a notched phone the frame is taller and sits lower, and the title and the entries go down with it. A menu
  // that is loaded again is initialised again, so this starts from where the template puts them.
  if (!laid) laid = Layout{frameRect, listTop, title ? title->rect.y : 0};
  // Off a notched phone this is 0 and all stays as laid. With the header's defaults a notch moves
  // the frame from 96 to 136 and makes it 820 tall; a second Init gives 136 again, not 176,
  // because the sums start from laid.
  const float lower = Global::isIphoneX() ? kNotchLower : 0;
  frameRect = {laid->frame.x, laid->frame.y + lower, laid->frame.width,
               laid->frame.height + (lower > 0 ? kNotchTaller : 0)};
  listTop = laid->listTop + lower;
  if (title) title->rect.y = laid->titleTop + lower;
  if (!frameLabel.mystyle.normal.background)
    frameLabel.mystyle.normal.background = Picture::load("Textures/UI/decoration/popup1_transparent");
  if (!mask.mystyle.normal.background)
    mask.mystyle.normal.background = Picture::load("Textures/UI/background/square_black");
  mask.rect = {0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};
  frameLabel.rect = frameRect;
  bgStartY = frameRect.y;
  bgMiddleBodyPic.setName(bodyPicture);
  // Needs the picture named just above. A body of 800 with a picture 100 tall gives 785 / 100 + 1
  // = 8.85, so 8 repeats; the max keeps a picture of no height from dividing by zero.
  repeatTimes = std::floor((frameRect.height - 15) / std::max(bgMiddleBodyPic.picture().height(), 1.0f) + 1);
  if (btnClose) {
    btnClose->rect = {frameRect.xMax() - 88, frameRect.y, 80, 80};
    btnClose->OnClick = guard([this](const Value& param) { CloseMenu(param); });
  }

  // A null open sets the caption and leaves the row without a click function, as for more. The
  // handler copies open, since this lambda's arguments are gone when the tap comes.
  const auto entry = [this](const Ref<SettingItem>& item, std::string_view text,
                            void (PlayerSetting::*open)(const Value&)) {
    item->l_title->txt = Datas::getArString(text);
    if (open) item->SetClickFunc(guard([this, open] { (this->*open)({}); }));
  };
  entry(torvaneId, "Settings.TorvaneID", &PlayerSetting::OpenTorvaneId);
  entry(gameCenterId, engine::device::isIOS() ? "Common.GameCenterID" : "Common.GameCenterID_android",
        &PlayerSetting::OpenGameCenterId);
  gameCenterId->SetVisible(engine::device::isIOS() || !isAmazon());
  entry(ZorvikId, "Settings.Zorvikid", &PlayerSetting::OpenZorvikId);
  entry(language, "Settings.Language", &PlayerSetting::OpenLanguage);
  entry(notification, "Settings.Notification", &PlayerSetting::OpenPush);
  entry(about, "Settings.About", &PlayerSetting::OpenAbout);
  entry(sound, "Settings.Sound", &PlayerSetting::OpenSound);
  entry(giftCode, "dialogs.settings.giftcode", &PlayerSetting::OpenGiftCode);
  entry(mapSwitchItem, "Settings.Display", &PlayerSetting::OpenMapSwitch);
  entry(share, "Common.Share", &PlayerSetting::OpenShare);
  entry(more, "Settings.MoreTorvaneGames", nullptr);
  redeemBtn->txt = Datas::getArString("Settings.RedeemItem");
  // Read at Init, whereas the gift code switch is read at each push, so a changed seed reaches
  // this button only with the next Init.
  redeemBtn->SetVisible(_Global::GetBoolean(GameMain::getSeed().child("hasBrennick")));
  redeemBtn->OnClick = guard([this](const Value& param) { OpenRedeem(param); });
  if (title) title->txt = Datas::getArString("Common.Settings_Title");

  tabArray = {settingContent};
  settingContent->Init();
  const float pageTop = Global::isIphoneX() ? 60 : 15;
  // A new page has to join this list to be placed and initialised here. Its y also counts in
  // shownFrame, which adds it to the page's contentEnd.
  for (SubMenu* page : std::initializer_list<SubMenu*>{
           aboutMenu.get(), soundMenu.get(), mapSwitchMenu.get(), giftCodeMenu.get(), torvaneIdMenu.get(), login_.get(),
           creatTorvaneIdMenu.get(), loginState.get(), forgotPassword.get(), pushMenu.get(), gameCenterIdMenu.get(),
           createZorvikIDMenu.get(), selectCountryMenu.get(), ZorvikIDMenu.get(), loginZorvik.get(),
           chooseLanguage.get(), helpMenu.get(), shareMenu.get()}) {
    page->rect.y = pageTop;
    page->Init(this);
  }
}

void PlayerSetting::OnPush(const Value& param) {
  Super::OnPush(param);
  ClearMenuStack();
  // These two stay out of the list though Init prepares them; a hidden row takes no space below.
  ZorvikId->SetVisible(false);
  more->SetVisible(false);
  giftCode->SetVisible(GameMain::getSeed().child("giftCodeSwitch").toInt() == 1);
  // Visibility must be settled before this loop. From 200, rows 60 tall stand at 200, 264 and 328,
  // and listEnd becomes 388, without the gap after the last one.
  float y = listTop;
  for (UIObject* row : std::initializer_list<UIObject*>{torvaneId.get(), gameCenterId.get(), mapSwitchItem.get(),
                                                        sound.get(), notification.get(), language.get(), share.get(),
                                                        more.get(), giftCode.get(), about.get(), redeemBtn.get()}) {
    if (!row->visible) continue;
    row->rect.y = y;
    listEnd = row->rect.yMax();
    y += row->rect.height + kRowGap;
  }
  // The exchange empties startPage as it is read, so the page opens for this push only and the
  // next one starts at the list.
  if (const auto [page, pageParam] = std::exchange(startPage, {}); page) PushSubMenu(page.get(), pageParam);
  finishSlide();
  PlayModalOpen();
}

void PlayerSetting::OpenTorvaneId(const Value&) {
  // A bound account goes straight to its own page, and no tracking event is sent. Otherwise the
  // position is stored as well as sent, because CloseMenu reports it again.
  if (Datas::getTorvaneId() != 0) return openPage(loginState.get(), {});
  openPage(torvaneIdMenu.get(), false);
  TorvaneId::BIPosition = kSettingsPosition;
  LoomNet::SendTorvaneBI(kSettingsPosition, 0);
}

// A link or a switch may open a page before the push that shows the menu, which empties the page stack; the push then
// opens the page again.
void PlayerSetting::openPage(SubMenu* page, const Value& param) {
  PushSubMenu(page, param);
  // Kept only while the manager does not hold this menu; otherwise a page opened from the shown
  // list would come back at the next push.
  if (!MenuMgr::Instance().hasMenuByName(menuName)) startPage = {page, param};
}

void PlayerSetting::switchTo(SubMenu* page, const Value& param) {
  ClearMenuStack();
  openPage(page, param);
  finishSlide();
}

void PlayerSetting::SwitchToTorvaneID() { switchTo(torvaneIdMenu.get(), true); }

void PlayerSetting::SwitchToLoginState() { switchTo(loginState.get(), {}); }

// Like the other entries that call PushSubMenu directly, this expects the menu to be pushed
// already: startPage is not set, so OnPush would clear the page away.
void PlayerSetting::OpenGameCenterId(const Value& param) { PushSubMenu(gameCenterIdMenu.get(), param); }

void PlayerSetting::refreshGameCenterPage() {
  if (GetTopSubMenu() == gameCenterIdMenu.get()) gameCenterIdMenu->initUIViewAndTexts();
}

void PlayerSetting::OpenZorvikId(const Value&) { PushSubMenu(ZorvikIDMenu.get(), false); }

void PlayerSetting::SwitchToZorvikID() { switchTo(ZorvikIDMenu.get(), true); }

void PlayerSetting::OpenPush(const Value& param) { PushSubMenu(pushMenu.get(), param); }

void PlayerSetting::OpenLanguage(const Value& param) { PushSubMenu(chooseLanguage.get(), param); }

void PlayerSetting::SwitchToHelp() { switchTo(helpMenu.get(), true); }

void PlayerSetting::OpenMapSwitch(const Value& param) { PushSubMenu(mapSwitchMenu.get(), param); }
void PlayerSetting::OpenSound(const Value& param) { PushSubMenu(soundMenu.get(), param); }
void PlayerSetting::OpenGiftCode(const Value& param) { PushSubMenu(giftCodeMenu.get(), param); }
void PlayerSetting::OpenAbout(const Value& param) { PushSubMenu(aboutMenu.get(), param); }
void PlayerSetting::OpenShare(const Value& param) { PushSubMenu(shareMenu.get(), param); }

void PlayerSetting::shareSendOk(const std::string& result) {
  if (GetTopSubMenu() == shareMenu.get()) shareMenu->shareSendOk(result);
}
void PlayerSetting::OpenRedeem(const Value&) { MenuMgr::Instance().PushMenuForTap("PromoDlg", {}, "trans_pop"); }

void PlayerSetting::CloseMenu(const Value&) {
  // Closed from an account page, the account's tracking event tells on which page the player gave up.
  const SubMenu* top = GetTopSubMenu();
  // The top page must be read before PopMenu, as OnPop empties the stack. Leaving the login page
  // sends 402 along with the stored position, 3 if it was reached through OpenTorvaneId; the list
  // and the other pages give 0 and send nothing.
  const int step = top == torvaneIdMenu.get()        ? kClosedAtAccount
                   : top == creatTorvaneIdMenu.get() ? kClosedAtCreate
                   : top == login_.get()             ? kClosedAtLogin
                                                     : 0;
  if (step != 0) LoomNet::SendTorvaneBI(TorvaneId::BIPosition, step);
  MenuMgr::Instance().PopMenu();
}

void PlayerSetting::OnPop() {
  Super::OnPop();
  // Told whichever page is in front, and before the stack is emptied.
  pushMenu->OnPop();
  ClearMenuStack();
}

void PlayerSetting::OnPopOver() {
  Super::OnPopOver();
  // Drops a page still waiting, so that it cannot appear at a later opening.
  startPage = {};
  selectCountryMenu->Clear();
  ZorvikIDMenu->Clear();
  chooseLanguage->Clear();
  // The member is emptied before the call, so the callback may set a new CloseCallback without
  // having it wiped afterwards.
  if (auto callback = std::exchange(CloseCallback, nullptr)) callback();
}

void PlayerSetting::handleNotification(const std::string& type, const Value&) {
  // The player may have changed the phone's leave to notify meanwhile.
  if (type == "app_become_active" && GetTopSubMenu() == pushMenu.get()) pushMenu->OnPush({});
}

void PlayerSetting::DrawMask() {
  const GuiScope restore;
  // Multiplied by the menu's own alpha, so the mask fades with it: at half alpha it is 0.25.
  Gui::setColor(Color::black().withAlpha(kMaskAlpha * GetColor().a));
  mask.Draw();
}

// Only the height ever differs from frameRect. A sliding page, or one whose contentEnd is not
// above 0, gets the full frame. A page at 15 with contentEnd 400 ends at 415, so with the frame at
// 96 the content height passed on is 319.
Rect PlayerSetting::shownFrame() const {
  if (curState != Slide::None) return frameRect;
  const Ref<SubMenu> page = GetTopSubMenu();
  const float end = page ? (page->contentEnd() > 0 ? page->rect.y + page->contentEnd() : 0) : listEnd;
  if (end <= 0) return frameRect;
  Rect frame = frameRect;
  frame.height = menus::heightUnderContent(end - frameRect.y, frameRect.height);
  return frame;
}

void PlayerSetting::DrawBackground() {
  const Rect frame = shownFrame();
  const GuiGroup sheet(frame.inset(kPaperInset));
  // Inside the group the paper starts at the group's own top, so the screen position that Init
  // stored here must not be added again.
  bgStartY = 0;
  DrawMiddleBg(frame.width);
}

void PlayerSetting::drawBody() {
  Super::drawBody();
  // Taken anew at each draw, because the top page and the slide state change between draws. The
  // border goes over the body, and the close button over the border.
  frameLabel.rect = shownFrame();
  frameLabel.Draw();
  if (btnClose) btnClose->Draw();
}

}  // namespace vellgard
