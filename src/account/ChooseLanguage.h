// The settings' page that picks the game's language; a change is stored and starts the game again.
#pragma once

#include "account/ChoiceRows.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class ScrollList;

class ChooseLanguage : public SubMenu, public IEventHandler {
  VG_CLASS(ChooseLanguage, SubMenu)

 public:
  struct Lang : ChoiceRecord {
    int type = 0;  ///< The language's id.
  };

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  void SetLang(const Value& param = {});
  /// The row of that language, else the first row.
  Shared<Lang> getLang(int type) const;
  void Clear();
  /// OK, under the languages, ends the page.
  float contentEnd() const override;

  Ref<ScrollList> langList;
  Ref<Button> btnSelect;
  Ref<LanguageItem> langTemplate;

 protected:
  void DrawItem() override;

 private:
  void select(Shared<Lang> lang);

  Shared<Lang> selectedLang;
  std::vector<Shared<Lang>> langData;
  /// The list's height and OK's top as laid out, for more languages than there are.
  float laidListHeight = 0, laidButtonY = 0;
};

}  // namespace vellgard
