// The widgets that picture a troop. The icon's parts follow its rectangle, so it can be used at any size:
//
//   unitIcon: {template: Prefabs/troops/UnitIcon, rect: [10, 10, 96, 96]}      unitIcon->ID(6);
#pragma once

#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

struct TroopRecord;
namespace Views::CommonVO {
struct TroopViewObject;
}

/// A row of stars: after its title, or centred.
class StarRating : public UIObject {
  VG_CLASS(StarRating, UIObject)

  enum Placing { AfterTitle, Centred };
  enum PosType { InRoomForFive, FromStart };

  void Draw() override;
  void Rate(int stars) { m_rate = stars; }
  std::string Text() const { return title ? title->txt : ""; }
  void SetText(std::string text);
  void CurPosType(int type) { mPosType = type; }

  Picture image;
  int starWidth = 20, starHeight = 20, starY = 0;
  int imgPos = AfterTitle;

 private:
  float starX() const;

  Ref<Label> title;
  int m_rate = 0;
  int mPosType = FromStart;
};

/// Every part is optional.
class UnitIcon : public UIObject {
  VG_CLASS(UnitIcon, UIObject)

  void Draw() override;

  /// Everything about a unit, from the troop table.
  void ID(int id);
  /// A defence: it has no badge.
  void showFort(const TroopRecord& fort);

  void UnitId(int id);
  void UnitType(int type);
  void UnitLevel(int tier);
  void UnitCategory(int category);
  void UnitName(int id);
  /// Shows the large emblem of the type in place of its badge.
  void ChangeTypeToTex();

  Ref<StarRating> level;
  /// A mark over the troops that the wheel gives; hidden until a screen shows it.
  Ref<Label> wheelTroopIcon;

 private:
  void layOut();

  Ref<Label> icon, l_ribbon, l_type, troopName;
  int mType = 0;
};

/// An icon with the troop's name, for the gear screens.
class TroopUnitItem : public UIObject {
  VG_CLASS(TroopUnitItem, UIObject)

  void Draw() override;
  void SetData(int id);

 private:
  Ref<UnitIcon> unitIcon;
  Ref<Label> troopName;
};

class ITroopViewObjectBuilder {
 public:
  virtual ~ITroopViewObjectBuilder() = default;
  virtual void Build(int typeId, Views::CommonVO::TroopViewObject& tvo) const = 0;
};

/// Tells the panes' troop icons their badge and stars.
class TroopViewObjectBuilder : public Component, public ITroopViewObjectBuilder {
  VG_CLASS(TroopViewObjectBuilder, Component)

  void Build(int typeId, Views::CommonVO::TroopViewObject& tvo) const override;
};

/// A row that only takes up room.
class EnemyTroop : public ListItem {
  VG_CLASS(EnemyTroop, ListItem)

  void Draw() override {}
};

}  // namespace vellgard
