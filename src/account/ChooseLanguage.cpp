/*
 * Lists the game's languages and lets one be picked. `Init` makes a record for each language, and
 * `OnPush` marks the current one and fits the list to its rows. A tap reaches `HandleItemAction`,
 * which only moves the mark; OK runs `SetLang`, which stores the choice and restarts the game.
 */
#include "account/ChooseLanguage.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/LocaleUtil.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(ChooseLanguage) { VG_FIELDS(langList, btnSelect, langTemplate); }

void ChooseLanguage::Init(ComposedMenu* parent) {
  Super::Init(parent);
  langList->itemDelegate = this;
  btnSelect->OnClick = guard([this](const Value& param) { SetLang(param); });
  langList->Init(langTemplate);
  langData.clear();
  for (const SysLang& language : LocaleUtil::Instance().getLangList()) {
    auto& row = *langData.emplace_back(makeShared<Lang>());
    row.type = language.id;
    row.name = Datas::getArString("Language." + language.strKey);
  }
  btnSelect->txt = Datas::getArString("Common.OK_Button");
  if (title) title->txt = Datas::getArString("Settings.Language");
  // Kept as laid out, because `OnPush` changes both and has to start from the same values at each
  // opening.
  laidListHeight = langList->rect.height;
  laidButtonY = btnSelect->rect.y;
}

void ChooseLanguage::OnPush(const Value& param) {
  Super::OnPush(param);
  // Drops a choice that was tapped earlier but not confirmed.
  select(getLang(Datas::Instance().getGameLanguage()));
  langList->SetData(langData);
  langList->ResetPos();
  // A few languages bring OK up under them, and the frame with it.
  btnSelect->rect.y = laidButtonY - menus::shortenToRows(*langList, laidListHeight, int(langData.size()));
}

float ChooseLanguage::contentEnd() const { return btnSelect ? btnSelect->rect.yMax() : 0; }

Shared<ChooseLanguage::Lang> ChooseLanguage::getLang(int type) const {
  for (const auto& lang : langData)
    if (lang->type == type) return lang;
  // An unknown language falls back to the first row; with no rows the result is null, which
  // `select` accepts.
  return langData.empty() ? Shared<Lang>() : langData.front();
}

void ChooseLanguage::select(Shared<Lang> lang) {
  // The old mark is cleared before the new one is set, so picking the same row again leaves it
  // marked.
  if (selectedLang) selectedLang->selected = false;
  selectedLang = std::move(lang);
  if (selectedLang) selectedLang->selected = true;
}

void ChooseLanguage::HandleItemAction(const std::string& action, const Value& param) {
  if (action == RadioItem::kSelect) select(param.as<Shared<Lang>>());
}

void ChooseLanguage::SetLang(const Value& param) {
  // With nothing chosen, or the current language still chosen, OK does nothing and the page stays
  // open.
  if (!selectedLang || selectedLang->type == Datas::Instance().getGameLanguage()) return;
  // The page is left first, as the restart comes last and the new language must be stored before
  // it.
  DefaultBack(param);
  Datas::Instance().setGameLanguage(selectedLang->type);
  GameMain::instance().restartGame();
}

void ChooseLanguage::Update() {
  Super::Update();
  langList->Update();
}

void ChooseLanguage::Clear() { langList->Clear(); }

void ChooseLanguage::DrawItem() {
  if (btnBack) btnBack->Draw();
  langList->Draw();
  btnSelect->Draw();
}

}  // namespace vellgard
