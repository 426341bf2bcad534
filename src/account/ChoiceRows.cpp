/*
 * Draws rows whose radio mirrors a shared record. A tap flips the radio, the radio's change calls
 * `valueChangedFunc`, and the list's handler moves the `selected` flag, which the next draw reads
 * back. Languages and countries differ only in their record type, shown name and idle colour.
 */
#include "account/ChoiceRows.h"

#include "account/ChooseLanguage.h"
#include "account/SelectCountry.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

VG_DESCRIBE(RadioItem) { VG_FIELDS(radioBtn, backLabel, selectedBack); }

void RadioItem::bind(Shared<ChoiceRecord> chosen, std::string shown, const Value& data) {
  title->txt = std::move(shown);
  record = std::move(chosen);
  m_data = data;
  // A reused row takes its new record's state quietly; only later changes report.
  radioBtn->valueChangedFunc = nullptr;
  radioBtn->SetSelected(record->selected);
  showState(record->selected);
  radioBtn->valueChangedFunc = guard([this](bool b) { valueChangedFunc(b); });
}

void RadioItem::Draw() {
  // A row not yet bound has no record to read, so it draws nothing.
  if (!visible || !record) return;
  const GuiGroup group(rect);
  (record->selected ? selectedBack : backLabel)->Draw();
  title->Draw();
  // The record decides: a radio that a tap has turned off comes back on if its row is still the chosen one.
  radioBtn->SetSelected(record->selected);
  radioBtn->Draw();
  // A tap on the row that is already chosen turns the radio off, which reports nothing, and the
  // next draw turns it on again.
  if (Gui::clicked(this, {0, 0, rect.width, rect.height})) radioBtn->SetSelected(!radioBtn->selected());
}

void RadioItem::showState(bool chosen) {
  if (const auto idle = idleColour()) title->mystyle.normal.textColor = chosen ? Color::white() : *idle;
}

void RadioItem::valueChangedFunc(bool b) {
  showState(b);
  // Only turning on is reported. Turning off, as when another row is chosen, just recolours the
  // title.
  if (b && handlerDelegate) handlerDelegate->HandleItemAction(kSelect, m_data);
}

VG_DESCRIBE(LanguageItem) {}

void LanguageItem::SetRowData(const Value& data) {
  const auto lang = data.as<Shared<ChooseLanguage::Lang>>();
  bind(lang, lang->name, data);
}

std::optional<Color> LanguageItem::idleColour() const { return Color::rgb(0xffcd40); }

VG_DESCRIBE(CountryItem) {}

std::string CountryItem::shownName(const std::string& name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are not counted and a cut
    // never falls inside one.
    if ((static_cast<unsigned char>(name[i]) & 0xc0) == 0x80) continue;
    // True at the first byte of the 38th character: 37 characters pass whole, while 38 become the
    // first 37 and the dots.
    if (characters++ == kLongestName) return name.substr(0, i) + "...";
  }
  return name;
}

void CountryItem::SetRowData(const Value& data) {
  const auto country = data.as<Shared<SelectCountry::CountryInfo>>();
  bind(country, shownName(country->name), data);
}

std::optional<Color> CountryItem::idleColour() const { return Color::rgb(0xc8c8c8); }

}  // namespace vellgard
