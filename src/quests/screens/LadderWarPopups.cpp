/*
 * Three pop-ups of the ladder war: a ruler's details with the prizes for the rank, a paid scouting
 * order, and the outcome of a march. Each takes its subject as the parameter of OnPush, which
 * fills the widgets that the drawing code then shows. The first two also talk to the server, and
 * their callbacks are wrapped in guard because the answer comes later, when the pop-up may have
 * been left.
 */
#include "quests/screens/LadderWarPopups.h"

#include <algorithm>
#include <cmath>

#include "Map/scout/Scout.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "items/SubItem.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "quests/LadderWar.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

constexpr float kRaySpeed = 32;
constexpr float kMaskAlpha = 0.64f;
/// Between the scout's card and the lowest of its spyglass and its text.
constexpr float kCardPadding = 20;

// Ends in a space so that a value can be appended directly. OnPush shows these labels alone, and
// showDetails writes them again with the values.
std::string prefixed(std::string_view key) { return withColon(Datas::getArString(key)) + " "; }

}  // namespace

VG_DESCRIBE(LadderWarPlayerInfo) {
  VG_FIELDS(playerName, level, power, bg_Line, description, waitingLabel, prizeList, subItem);
}

void LadderWarPlayerInfo::Init() {
  Super::Init();
  waitingLabel->rect = {240, 200, 128, 128};
  waitingLabel->InitSpeed(180, 1);
  prizeList->Init(subItem);
  if (title) title->txt = Datas::getArString("EventCenter.Awards");
}

void LadderWarPlayerInfo::OnPush(const Value& param) {
  Super::OnPush(param);
  _LadderWarInfo = param.as<Shared<LadderWarVO>>();
  m_prizeDataList.clear();
  playerName->txt = prefixed("Common.Name");
  power->txt = prefixed("MainChrome.MightInfo_Title");
  level->txt = prefixed("MainChrome.LevelInfo_Title");
  if (title) title->txt.clear();
  g_waitingDetail = true;
  waitingLabel->Begin();
  if (!_LadderWarInfo) return;
  if (const Hash reward = _LadderWarInfo->reward) {
    // A reward that is there but empty means that the prizes are not settled yet; otherwise the
    // text names the rank and each entry becomes one row.
    if (reward.size() == 0) {
      description->txt = Datas::getArString("EventCenter.AwardsNotYetDetermined");
    } else {
      description->txt = Datas::getArString("EventCenter.RankRewards", {std::to_string(_LadderWarInfo->rank)});
      for (const Hash& entry : reward.values()) {
        auto& prize = *m_prizeDataList.emplace_back(makeShared<InventoryInfo>());
        prize.id = entry.child("id").toInt();
        prize.quant = entry.child("num").toInt();
      }
    }
  }
  // Runs for an empty list too, which replaces the rows of the ruler shown before.
  prizeList->SetData(m_prizeDataList);
  prizeList->ResetPos();
  endUnderRows(*prizeList, int(m_prizeDataList.size()));
  // Only the ruler still shown takes an answer, or tells a failure, without a retry that could come after the player
  // has moved on: opened again, the popup asks again.
  const auto asked = _LadderWarInfo;
  LoomNet::GetLadderWarUserInfo(
      asked->userId, asked->serverId, guard([this, asked](const Hash& answer) {
        if (visible && asked == _LadderWarInfo && answer.child("ok").toBool()) showDetails(answer);
      }),
      hearingLostAnswers(guard([this, asked](const std::string& message, const std::string& code) {
        // Once the details have come in, the waiting flag is off and a late failure is not
        // reported.
        if (!visible || asked != _LadderWarInfo || !g_waitingDetail) return;
        stopWaiting();
        LoomNet::defaultErrorDlg("getLadderWarPlayerInfo.php", code, message);
      })),
      true);
}

// The name is text chosen by a player, so it is escaped before it goes into labels that read
// markup; otherwise tags in a name would be taken as formatting.
void LadderWarPlayerInfo::showDetails(const Hash& answer) {
  const Hash info = answer.child("userInfo");
  const std::string name = info.child("name").toText();
  playerName->txt = prefixed("Common.Name") + engine::Markup::escape(name);
  power->txt = prefixed("MainChrome.MightInfo_Title") + Global::NumFormat(info.child("might").toLong());
  level->txt = prefixed("MainChrome.LevelInfo_Title") + std::to_string(info.child("title").toInt());
  if (title) title->txt = engine::Markup::escape(name);
  stopWaiting();
}

// The flag and the animation are switched together: DrawItem goes by the flag, and the label's own
// motion ends with End.
void LadderWarPlayerInfo::stopWaiting() {
  g_waitingDetail = false;
  waitingLabel->End();
}

void LadderWarPlayerInfo::Update() {
  Super::Update();
  waitingLabel->Update();
  prizeList->Update();
}

void LadderWarPlayerInfo::OnPopOver() {
  Super::OnPopOver();
  prizeList->Clear();
}

void LadderWarPlayerInfo::DrawItem() {
  playerName->Draw();
  level->Draw();
  power->Draw();
  bg_Line->Draw();
  prizeList->Draw();
  if (btnClose) btnClose->Draw();
  description->Draw();
  // Drawn last, so that it lies over the rows and the texts while the answer is awaited.
  if (g_waitingDetail) waitingLabel->Draw();
}

VG_DESCRIBE(LadderWarScoutMenu) {
  VG_FIELDS(contentBg, scoutIcon, contentTitleLabel, contentLabel, scoutLabel, resourceIcon, scoutBtn, cancelBtn);
}

void LadderWarScoutMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  target = param.as<Hash>();
  scoutIcon->image = Picture::load("timg_6");
  if (title) title->txt = Datas::getArString("Common.Scout");
  contentTitleLabel->txt = Datas::getArString("Scout.descriptionTitle");
  contentLabel->txt = Datas::getArString("Scout.description");
  scoutBtn->txt = Datas::getArString("Scout.ScoutInstantly");
  cancelBtn->txt = Datas::getArString("Common.Cancel");
  // The price is read once for each opening and kept, so the figure shown, the one checked and the
  // one sent are the same.
  price = LadderWar::instance().ScoutGems();
  scoutLabel->txt = std::to_string(price);
  scoutBtn->OnClick = guard([this] { scout(); });
  cancelBtn->OnClick = [] { MenuMgr::Instance().PopMenu(); };
  // The card ends under its two lines and the spyglass, and the buttons and the frame follow it up.
  const float textEnd = contentLabel->rect.y + std::ceil(contentLabel->GetTxtHeight(contentLabel->txt));
  // The lower of text and icon decides: with the text ending at 180 and the icon at 200, the card
  // ends at 220. This has to follow the setting of the text, whose height depends on the words in
  // the player's language.
  endCardUnder(*contentBg, std::max(textEnd, scoutIcon->rect.yMax()) + kCardPadding,
               {&*scoutBtn, &*resourceIcon, &*scoutLabel, &*cancelBtn});
}

void LadderWarScoutMenu::scout() {
  // Without enough gems nothing is sent and the pop-up stays open.
  if (!Payment::instance().CheckGems(price)) return;
  // The price is added to a copy, which leaves the target as it was handed over, so another press
  // starts from the same data.
  Hash sent = Global::CopyHashObject(target);
  sent.setLeaf("gems", price);
  Scout::instance().ladderWarScout(sent, guard([this] {
                                     SoundMgr::instance().PlayEffect("start_march");
                                     // Gone from under a pop-up that came over it meanwhile, which stays.
                                     MenuMgr::Instance().CloseMenu(*this);
                                     // Refreshed only after the order has gone through, since the
                                     // scouting has changed what the server holds for the player.
                                     UpdateSeed::instance().update_seed_ajax(true);
                                     MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.Instant_Scout"));
                                   }));
}

VG_DESCRIBE(LadderWarMarchReport) { VG_FIELDS(flagIcon, flagBG, paper, ImageTitle, lightBGtoRight, lightBGtoLeft); }

void LadderWarMarchReport::Init() {
  Super::Init();
  // The same speed with opposite signs makes the two ray images turn against each other.
  lightBGtoRight->InitSpeed(kRaySpeed, 1);
  lightBGtoLeft->InitSpeed(kRaySpeed, -1);
}

void LadderWarMarchReport::OnPush(const Value& param) {
  Super::OnPush(param);
  // A missing parameter counts as 0 and so as a defeat; 1 or more is a victory. The sound, the
  // title, the rays and the flag all follow from this one test.
  const int winner = param.isNull() ? 0 : Global::INT32(param);
  const bool won = winner >= 1;
  lightBGtoRight->Begin();
  lightBGtoLeft->Begin();
  flagBG->SetVisible(true);
  ImageTitle->SetVisible(true);
  SoundMgr::instance().PlayEffect(won ? "Purchase5" : "rare_drop");
  // The words of a battle report's outcome, in the game's language.
  ImageTitle->Init(
      Datas::getArString(won ? "ModalMessagesViewReports.SceneWin" : "ModalMessagesViewReports.SceneLose"));
  // Centred in the pop-up, whichever of the two words it shows.
  ImageTitle->rect.x = (rect.width - ImageTitle->lineWidth()) / 2;
  // The rays belong to a victory only. They are started and updated in both cases, and these flags
  // alone keep them from being drawn after a defeat.
  lightBGtoRight->SetVisible(won);
  lightBGtoLeft->SetVisible(won);
  flagIcon->image = Picture::load(won ? "Textures/UI/icon/pve_victory" : "Textures/UI/icon/pve_failure");
}

void LadderWarMarchReport::Update() {
  Super::Update();
  lightBGtoRight->Update();
  lightBGtoLeft->Update();
}

void LadderWarMarchReport::OnPopOver() {
  Super::OnPopOver();
  ImageTitle->Clear();
}

// The black picture is loaded on the first draw and then kept in the style. The mask spans the
// whole screen, and the scope confines its dark tint to the mask, so the pop-up itself keeps its
// colours.
void LadderWarMarchReport::DrawMask() {
  if (!mask.mystyle.normal.background)
    mask.mystyle.normal.background = Picture::load("Textures/UI/background/square_black");
  mask.rect = {0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};
  const GuiScope restore;
  Gui::setColor(Color::black().withAlpha(kMaskAlpha));
  mask.Draw();
}

// The rays come first so that they shine from behind the flag, the paper and the title.
void LadderWarMarchReport::DrawItem() {
  if (lightBGtoRight->visible) lightBGtoRight->Draw();
  if (lightBGtoLeft->visible) lightBGtoLeft->Draw();
  flagBG->Draw();
  flagIcon->Draw();
  paper->Draw();
  ImageTitle->Draw();
}

}  // namespace vellgard
