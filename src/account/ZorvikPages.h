// The partner's account: the pages of the settings that bind an existing one to the ruler, or register a new one,
// for a bonus. The client's own identity stays as it is; the realm's answer is kept in the seed.
#pragma once

#include <array>

#include "account/SelectCountry.h"
#include "core/HashObject.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Label;
class PasswordField;
class TextField;
class ToggleButton;

/// One item of the bonus, with its count.
class BonusItem : public ComposedUIObj {
  VG_CLASS(BonusItem, ComposedUIObj)

 public:
  void SetItemCount(int itemId, int count);
  void Draw() override;

  Ref<Label> icon, title, description, count;
};

class ZorvikID : public SubMenu {
  VG_CLASS(ZorvikID, SubMenu)

 public:
  /// What the bonus is: items and their counts, at the same places. What is granted is the realm's to say.
  static constexpr std::array<int, 2> GiveItems{3, 2};
  static constexpr std::array<int, 2> GiveCounts{1, 2};

  /// Opens the settings on this page.
  static void OpenMenu();

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void DefaultBack(const Value& param) override;
  void Clear();

  void CreatId(const Value& param);
  void Login(const Value& param);

  Ref<Label> l_bg, description, line, bonusTitle, createLine, haveIdLine;
  Ref<ComposedUIObj> bonusList;
  Ref<Button> btnCreate, btnHaveId;
  Ref<BonusItem> bonusTemplate;

 protected:
  void DrawItem() override;
};

class ZorvikLogin : public SubMenu {
  VG_CLASS(ZorvikLogin, SubMenu)

 public:
  /// The e-mail holds an at sign and a dot; the password has 8 to 20 characters.
  static bool CheckFormate(const std::string& email, const std::string& password);

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void Update() override;
  void DefaultBack(const Value& param) override;
  /// The button under the card of the address and password ends the page.
  float contentEnd() const override;

  void UpdateEnableState();
  void Validate(const Value& param = {});
  void LoginSuccess(const Hash& answer);

  Ref<Label> l_bg, emailCaption, passwordCaption;
  Ref<TextField> email;
  Ref<PasswordField> password;
  Ref<Button> btnValidate;
};

class CreateZorvikID : public SubMenu {
  VG_CLASS(CreateZorvikID, SubMenu)

 public:
  /// The seed holds a partner account with its id.
  static bool AlreadyHave();
  /// A partner account is worth offering: the ruler has an account of ours and no partner account yet.
  static bool ShowZorvikID();

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void Update() override;

  void UpdateEnableState();
  void OnSelectCountry(const Shared<SelectCountry::CountryInfo>& country);
  void showCountryListMenu(const Value& param = {});
  void Register(const Value& param = {});
  void RegisterSuccess(const Hash& answer);

  bool EnableCreate = false;
  Shared<SelectCountry::CountryInfo> selectCountryInfo;

  Ref<Label> l_bg, firstNameCaption, lastNameCaption, countryCaption, countryName, emailCaption, passwordCaption,
      againCaption, joinWord, disclaimer;
  Ref<TextField> firstName, lastName, email;
  Ref<PasswordField> password, passwordAgain;
  Ref<Button> btnCountry, btnCreate, btnPrivacy, btnTerms;
  Ref<ToggleButton> accept;

 protected:
  void DrawItem() override;
};

}  // namespace vellgard
