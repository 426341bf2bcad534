// A hammer of the strengthen tab: an entry of its list, or the forge slot that holds the chosen one; and the banner
// that tells how a strengthening went.
#pragma once

#include <array>
#include <functional>

#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class StrengthenItem : public ListItem, public ITouchable {
  VG_CLASS(StrengthenItem, ListItem)

 public:
  enum class ShowState { normal, selectArea };
  /// Hammer id, base material id, its count, and the gem price of the hammer; -1 for none.
  using Row = std::array<int, 4>;
  using Callback = std::function<void(StrengthenItem*)>;
  static constexpr Row kEmpty{-1, -1, -1, -1};

  void Init() override;
  void Draw() override;
  void Update() override;
  void OnClear() override;
  /// A copy, such as the one that follows the finger, is destroyed; the template's own entries stay.
  void OnPopOver() override { TryDestroy(this); }
  void SetRowData(const Value& data) override;
  void Data(const Row& row);
  const Row& Data() const { return dataArray; }
  int RuneId() const { return runeId; }
  int GetHammerId() const { return dataArray[0]; }
  int GetNeedItemId() const { return dataArray[1]; }
  int GetNeedItemCount() const { return dataArray[2]; }
  int GetCostGems() const { return dataArray[3]; }
  bool IsCanUse() const { return isCanUse; }
  void Clone(const StrengthenItem& other) { Data(other.dataArray); }
  void UpdateItemDatas(int itemId, int needItemId, int needItemCnt);
  void UpdateItemDatas();
  void UpdateItemDatas(int needItemId, int needItemCnt);
  void SetOnClickDelegate(Callback del, Callback selectFunc);
  void Hilighten();
  void Darken();
  void OnlyShowHammer();
  void SubtractRune();
  void SetState(ShowState state) { mShowState = state; }

  engine::Rect GetAbsoluteRect() override { return screenAbsoluteRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 10; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { touchableActivated = std::move(activated); }

  Ref<Button> itemBackgroundBtn, btnSelection, btnBuy;
  Ref<Label> itemIcon, itemCnt, itemGems, emptyBg;
  Ref<FlashLabel> hilight;

 private:
  void emptyLook();
  void BuyRune();

  ShowState mShowState = ShowState::normal;
  Row dataArray = kEmpty;
  int runeId = -1, runeCount = -1, needId = -1, runePrice = 0;
  bool isCanUse = true;
  engine::Rect screenAbsoluteRect{};
  Activator touchableActivated;
};

/// A banner over the forge: success or failure, the might gained, and its sound.
class StrengthenSuccFail : public UIObject {
  VG_CLASS(StrengthenSuccFail, UIObject)

  void Init() override;
  void Draw() override;
  void SetSuccessOrFail(bool success);
  void SetMight(int value);

  Ref<Label> frameBackground, succFailPicLH, succFailPicRH, succFailText, succEffectBG, mightText, bottomText;
};

}  // namespace vellgard
