// The castle's tab of the wilds that the city holds.
#pragma once

#include "city/CityCastle.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;
struct BuildingInfo;

/// Tells its delegate when its wild has been given up.
class ConquertItem : public ListItem {
  VG_CLASS(ConquertItem, ListItem)

  void SetRowData(const Value& data) override;

 private:
  void askToAbandon(Shared<CityCastle::ConquerItem> wild);

  Ref<Label> labelTypeAndCoor, labelLevel;
  Ref<Button> btnAbandon, btnPositionWild;
};

class ConquerContent : public UIObject, public IEventHandler {
  VG_CLASS(ConquerContent, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string&, const Value&) override { setData({}); }

  /// Fetches the list. Without a castle, the last one given holds.
  void setData(Shared<BuildingInfo> castle);
  void resetDisplay(const CityCastle::Wilds& wilds);
  void Clear();

 private:
  Ref<UIObject> labelTip;
  Ref<Label> maxNumWilds;
  Ref<ScrollList> scrolList;
  Shared<BuildingInfo> buildInfor;
};

}  // namespace vellgard
