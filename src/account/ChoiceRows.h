// The rows of the lists in which one entry is chosen by its radio: languages and countries.
#pragma once

#include <optional>

#include "ui/widgets/ListItem.h"

namespace vellgard {

class ToggleButton;

/// What a choice row shows: a name, and whether it is the chosen one.
struct ChoiceRecord : engine::Record {
  std::string name;
  bool selected = false;
};

/// The radio follows the record's flag at every draw; a tap on the row or its radio reports the row to the list's
/// handler, which moves the flag.
class RadioItem : public ListItem {
  VG_CLASS(RadioItem, ListItem)

 public:
  static constexpr char kSelect[] = "province_select";

  void Draw() override;
  void valueChangedFunc(bool b);

  Ref<ToggleButton> radioBtn;
  Ref<Label> backLabel, selectedBack;

 protected:
  /// Binds the row to its record and its title.
  void bind(Shared<ChoiceRecord> record, std::string shown, const Value& data);
  /// The title's colour while the row is not chosen; none where the title keeps its colour.
  virtual std::optional<Color> idleColour() const = 0;
  void showState(bool chosen);

  Shared<ChoiceRecord> record;
  Value m_data;
};

class LanguageItem : public RadioItem {
  VG_CLASS(LanguageItem, RadioItem)

 public:
  void SetRowData(const Value& data) override;

 protected:
  std::optional<Color> idleColour() const override;
};

class CountryItem : public RadioItem {
  VG_CLASS(CountryItem, RadioItem)

 public:
  /// A longer name shows this many characters and an ellipsis.
  static constexpr std::size_t kLongestName = 37;
  static std::string shownName(const std::string& name);

  void SetRowData(const Value& data) override;

 protected:
  std::optional<Color> idleColour() const override;
};

}  // namespace vellgard
