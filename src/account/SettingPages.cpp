/*
 * Builds the settings pages from the stored preferences and the realm's seed, and writes each
 * change back as soon as a switch is pressed. The switch rows share one helper that fills in the
 * captions, sets the state and connects the press to a page's own action. Pages whose length
 * varies work out their end from what they show at the moment. The gift code page is the one that
 * talks to the realm, and its answer may arrive after the page is gone.
 */
#include "account/SettingPages.h"

#include <array>

#include "account/DayNightSwitch.h"
#include "account/GfxSwitch.h"
#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Util.h"
#include "engine/device/Preferences.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/SmallRows.h"

namespace vellgard {

namespace {

namespace prefs = engine::preferences;

/// A switch row: its caption, its state and what a press does once it has flipped.
void setUpRow(SoundItem& row, std::string_view text, bool on, std::function<void(bool)> onPress) {
  row.l_text->txt = Datas::getArString(text);
  row.b_switch->textOn = Datas::getArString("Settings.On");
  row.b_switch->textOff = Datas::getArString("Settings.Off");
  row.b_switch->SetOn(on);
  // The state is read from the button at the moment of the press, not copied here, so the action
  // receives the value after the flip.
  row.b_switch->OnClick = [&button = *row.b_switch, onPress = std::move(onPress)] { onPress(button.on); };
}

constexpr float kShortListShift = 100;
constexpr float kLongListHeight = 520;

// Writes exactly the values that isOn reads back: 1 is on, and any other stored number counts as
// off.
void storeSwitch(std::string_view key, bool on) { prefs::setInt(key, on ? 1 : 0); }

}  // namespace

VG_DESCRIBE(SoundSubMenu) { VG_FIELDS(l_bg, item1, item2, item3, item4, item5); }

bool SoundSubMenu::isOn(std::string_view key) { return prefs::getInt(key, 1) == 1; }

void SoundSubMenu::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.Sound");
  // Music and effects take their state from the sound manager, while the three confirmations below
  // are read from the preferences directly.
  setUpRow(*item1, "Settings.Music", SoundMgr::IsMusicEnabled(),
           [](bool on) { SoundMgr::instance().SetMusicEnable(on); });
  setUpRow(*item2, "Settings.Sound_Effects", SoundMgr::IsEffectEnabled(),
           [](bool on) { SoundMgr::instance().SetEffectEnable(on); });
  const std::array<std::pair<SoundItem*, std::string_view>, 3> confirmations{
      {{item3.get(), "INSTANT_FINISH"}, {item4.get(), "ITEM_PURCHASE_CONFIRM"}, {item5.get(), "MARCH_CONFIRM"}}};
  // Matched to the rows above by position, so both arrays must keep the same order.
  const std::array<std::string_view, 3> texts{"InstantBuild.confirmation", "ItemPurchase.Setting", "march.Setting"};
  for (std::size_t i = 0; i < confirmations.size(); ++i) {
    const auto [row, key] = confirmations[i];
    // The key is captured as a view. That holds because it points at a string literal, which lives
    // as long as the program.
    setUpRow(*row, texts[i], isOn(key), [key](bool on) { storeSwitch(key, on); });
  }
  // The template's places are remembered before the first draw, because DrawItem overwrites
  // rect.y. Subtracting the shift from the current value instead would move the rows up by another
  // 100 on every frame.
  item4Top = item4->rect.y;
  item5Top = item5->rect.y;
  // The stored values are applied once, so that the sound follows them and each key holds exactly 1 or 0.
  for (SoundItem* row : {item1.get(), item2.get(), item3.get(), item4.get(), item5.get()})
    row->b_switch->OnClick(row->b_switch->clickParam);
}

// Asked of the seed on each draw rather than kept, so the row and the card's height follow a
// change in the realm's setting.
bool SoundSubMenu::hasInstantRow() { return GameMain::getSeed().child("popInstantPurchase").toInt() == 1; }

// 520 with the instant-finish row and 420 without it. The difference is the same shift that moves
// the two lower rows, so card and rows stay in step.
float SoundSubMenu::cardHeight() const { return hasInstantRow() ? kLongListHeight : kLongListHeight - kShortListShift; }

float SoundSubMenu::contentEnd() const { return l_bg ? l_bg->rect.y + cardHeight() : 0; }

void SoundSubMenu::DrawItem() {
  const bool instantRow = hasInstantRow();
  if (l_bg) {
    // The height is set on every draw, since the row may come or go while the page is open.
    l_bg->rect.height = cardHeight();
    l_bg->Draw();
  }
  if (btnBack) btnBack->Draw();
  // The template places the rows for the long list; without the instant-finish row the two below move up.
  const float shift = instantRow ? 0 : kShortListShift;
  item1->Draw();
  item2->Draw();
  if (instantRow) item3->Draw();
  // Worked out from the remembered place: a row placed at 300 is drawn at 200 in the short list,
  // however often it is drawn.
  item4->rect.y = item4Top - shift;
  item5->rect.y = item5Top - shift;
  item4->Draw();
  item5->Draw();
}

VG_DESCRIBE(MapSwitchMenu) { VG_FIELDS(map_bg, gfx_bg, dayNight_bg, labelNotice, itemMap, itemGfx, itemDayNight); }

void MapSwitchMenu::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.Display");
  // An empty notice makes contentEnd stop at the card of the effects row until a change is made.
  labelNotice->txt.clear();
  mapClientSetValue = Datas::b3D;
  // The page's own flag decides here, not the state passed in: it is flipped, then written to the
  // button, so the two agree after each press.
  setUpRow(*itemMap, "Settings.Map", mapClientSetValue, [this](bool) {
    mapClientSetValue = !mapClientSetValue;
    itemMap->b_switch->SetOn(mapClientSetValue);
    Datas::SetClientMapSetting(mapClientSetValue ? 1 : 0);
    // Called with 1 whichever way the switch went.
    Datas::SetOpenClientMapSetting(1);
    showNotice();
  });
  setUpRow(*itemGfx, "Settings.Gfx", GfxSwitch::IsEnabled(), [this](bool on) {
    GfxSwitch::SetPlayerPref(on);
    showNotice();
  });
  setUpRow(*itemDayNight, "Settings.DayNight", false, [this](bool on) {
    DayNightSwitch::SetPlayerPref(on);
    if (on) showNotice();
  });
}

// The notice's box shrinks to its lines, so that the frame, which ends under it, keeps no band below them.
void MapSwitchMenu::showNotice() {
  labelNotice->txt = Datas::getArString("Settings.VisualSettingsChangeNotice");
  // Has to follow the new text, since the height is fitted to it and contentEnd reads the box's
  // lower edge.
  labelNotice->AutoHeight();
}

float MapSwitchMenu::contentEnd() const {
  // The notice lies lowest, so once it has a text it ends the page in place of the card.
  if (labelNotice && !labelNotice->txt.empty()) return labelNotice->rect.yMax();
  return gfx_bg ? gfx_bg->rect.yMax() : 0;
}

// The day and night row stays out of reach: the city never shows it.
void MapSwitchMenu::DrawItem() {
  map_bg->Draw();
  gfx_bg->Draw();
  itemMap->Draw();
  itemGfx->Draw();
  if (btnBack) btnBack->Draw();
  labelNotice->Draw();
}

VG_DESCRIBE(GiftCode) { VG_FIELDS(giftText, backLabel2, btnGiftCode, btnHelp, txtField); }

float GiftCode::contentEnd() const { return backLabel2 ? backLabel2->rect.yMax() : 0; }

std::string_view GiftCode::statusText(int status) {
  // The status is the place in this table: 0 is correct, 1 incorrect, and so on up to 4. Statuses
  // such as -1 or 5 have no text, so new ones belong at the end.
  static constexpr std::array<std::string_view, 5> kTexts{"dialogs.giftcode.correct", "dialogs.giftcode.incorrect",
                                                          "dialogs.giftcode.used", "dialogs.giftcode.overtime",
                                                          "dialogs.giftcode.unable"};
  return status >= 0 && status < std::ssize(kTexts) ? kTexts[std::size_t(status)] : std::string_view{};
}

void GiftCode::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("dialogs.settings.giftcode");
  giftText->txt.clear();
  btnGiftCode->txt = Datas::getArString("dialogs.exchange.giftcode");
  btnGiftCode->OnClick = guard([this] { send(); });
  btnHelp->OnClick = [] { openInGameHelp("other", "giftCode", Datas::getArString("IngameHelp.gift_Title")); };
  btnHelp->SetVisible(hasInGameHelp());
}

void GiftCode::OnPush(const Value& param) {
  Super::OnPush(param);
  txtField->txt.clear();
}

// The code goes out as typed; a result that comes after the page has gone still hands over the items.
void GiftCode::send() {
  // The page is held by a Ref that is tested before use. The items are handed over ahead of that
  // test, so they do not depend on the page.
  LoomNet::SendGiftCode(txtField->txt, [page = Ref<GiftCode>(this)](const Hash& answer) {
    // An answer without "ok" changes nothing, so the typed code stays for another try.
    if (!answer.child("ok").toBool()) return;
    // A key without an item's number names no item, and is passed over rather than kept as item -1.
    if (const Hash items = answer.child("items"))
      for (const HashEntry& entry : items)
        if (const int id = UtilityTools::GetNumberInt(entry.key); id > 0)
          MyItems::instance().AddItem(id, entry.node.toInt());
    if (!page) return;
    // The field is emptied for every answered code, also for one that the status calls incorrect
    // or used.
    page->txtField->txt.clear();
    // A status without a text leaves the former result standing.
    if (const auto text = statusText(answer.child("status").toInt()); !text.empty())
      page->giftText->txt = Datas::getArString(text);
  });
}

namespace {

Hash moreGamesSetting() { return GameMain::getSeed().child("serverSetting").child("more_free_torvane_games"); }

}  // namespace

VG_DESCRIBE(MoreGames) { VG_FIELDS(l_bg, n, btn_url); }

void MoreGames::Init(ComposedMenu* parent) {
  Super::Init(parent);
  btn_url->txt = Datas::getArString("Settings.MoreTorvaneGamesLink");
  // The link is looked up at the press, so it follows the seed as it is then; without a link the
  // press does nothing.
  btn_url->OnClick = [] {
    if (const Hash setting = moreGamesSetting(); setting && setting.child("link"))
      URLManager::OpenURL(setting.child("link").toText());
  };
  n->txt = Datas::getArString("Settings.MoreTorvaneGames");
}

void MoreGames::OnPush(const Value& param) {
  Super::OnPush(param);
  if (btnBack) btnBack->SetVisible(param.isNull());
}

bool MoreGames::ShowMore() {
  const Hash status = moreGamesSetting().child("status");
  if (!status) return false;
  const std::string text = status.toText();
  // The realm may send a word or a number. "true" and "1" show the link, "false" and "0" hide it,
  // and a missing status was already turned away above.
  return text == "true" || (text != "false" && status.toInt() != 0);
}

void MoreGames::DrawItem() {
  if (btnBack) btnBack->Draw();
  l_bg->Draw();
  n->Draw();
  btn_url->Draw();
}

}  // namespace vellgard
