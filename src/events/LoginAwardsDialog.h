// What the realm granted for coming in: one set of awards at a time, with its title, its text (which may hold web
// links) and its items, until each has been confirmed. The realm has credited the items already.
#pragma once

#include <string>
#include <vector>

#include "items/InventoryInfo.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

class LoginAwardsDialog : public NuvexMenu {
  VG_CLASS(LoginAwardsDialog, NuvexMenu)

  /// A description cut at its links: the pieces of text, the first of them alone (its height is the step between the
  /// links), and each link with the number of pieces before it.
  struct Description {
    std::string text;
    std::string firstPiece;
    std::vector<std::string> links;
    std::vector<int> piecesBefore;
  };
  static Description splitLinks(const std::string& description);

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  bool OnBackButton() override { return true; }
  void onClick();

  int position() const { return listDataPosition; }
  int sets() const { return static_cast<int>(listKey.size()); }

  Ref<Label> mask, msg, titleIcon, topIcon, labelFrame, tip;
  Ref<Button> btnConfirm;
  Ref<ScrollList> itemList;
  Ref<RotateUI> lightBGtoRight, lightBGtoLeft;

 protected:
  void DrawMask() override;
  void DrawItem() override;

 private:
  void show(int set);
  void DrawURL();

  std::vector<std::string> listKey;
  std::vector<std::vector<Shared<InventoryInfo>>> listValue;
  int listDataPosition = 0;
  std::vector<std::string> linksURL;
  std::vector<int> linksCount;
  float msgTextHeight = 0;
};

}  // namespace vellgard
