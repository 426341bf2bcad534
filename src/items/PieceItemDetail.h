// One thing that an exchange asks for, and the row that shows it (Prefabs/items/PieceItemDetail).
#pragma once

#include "items/ItemPic.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

struct Piece : engine::Record {
  int id = 0;  ///< Of an item, or of a row of the gear table.
  std::int64_t need = 0, own = 0;
  std::string name, icon;
  int price = 0;
  bool isGear = false;

  bool IsEnough() const { return own >= need; }
};

class PieceItemDetail : public UIObject {
  VG_CLASS(PieceItemDetail, UIObject)
  /// Gets "SelectGearsToExchange" with the piece.
  InterfaceRef<IEventHandler> handlerDelegate;

  void Init() override;
  void Draw() override;
  void SetStyle(bool isPop) { strKey = isPop ? "itemDesc2" : "itemDesc"; }
  /// An empty piece hides the row.
  void SetData(Shared<Piece> piece);
  void SetShowSeparator(bool show);

 private:
  void showGear();
  void select() const;

  Ref<Label> lblOwn, lblName, lblDes, iconState, labelArmName, labelSeparator, texLabel;
  Ref<ItemPic> lblIcon;
  Ref<Button> btnSelect;
  Picture satisfied, unsatisfied;
  Shared<Piece> data;
  std::optional<Color> rareColor;  ///< Only for gear.
  std::string strKey = "itemDesc";
};

}  // namespace vellgard
