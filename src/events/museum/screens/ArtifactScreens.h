// The artifacts tab of the museum: a row per category, and a category's page with a row per artifact, each with a
// chooser of how many to restore at once (for artifacts that take no gear) and its claim button.
#pragma once

#include <cstdint>

#include "events/museum/screens/CountChooser.h"
#include "gear/Arm.h"
#include "items/ItemPic.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Slider.h"

namespace vellgard {

class Artifact;
class ArtifactCategory;

class ArtifactCategoryItem : public FullClickItem {
  VG_CLASS(ArtifactCategoryItem, FullClickItem)

 public:
  static constexpr char kClickAction[] = "artifact_item_click";

  void Init() override;
  void Update() override;
  void DrawItems() override;
  void SetRowData(const Value& data) override;

 private:
  Ref<Label> lblTitle, lblDes, lbl_icon, lbl_x, divideLine;
  Ref<Button> btnNext;
  Shared<ArtifactCategory> data;
};

class ArtifactDetailItem : public FullClickItem {
  VG_CLASS(ArtifactDetailItem, FullClickItem)

 public:
  void Init() override;
  void DrawItems() override;
  void SetRowData(const Value& data) override;
  void Reset();

 private:
  void HandleClick(bool onPic);
  void Claim();
  void OnClaimOK(const Hash& answer);
  void SetSpendPieceTxt(std::int64_t count);

  Ref<Label> lbl_name, lbl_x, lbl_req1, lbl_req2, lbl_req3, lbl_more, lbl_sp1, lbl_sp2, lbl_sp3, lbl_more2,
      lb_available, texLabel;
  Ref<ItemPic> lbl_icon;
  Ref<Button> btnClaim, btnPic;
  Ref<Slider> slider;
  Ref<InputText> changeCnt;
  Color itemCountTextColor = Color::white(), reqItemCountTextColor = Color::white(),
        reqItemInsufficientTextColor = Color::white(), rareColor = Color::white();
  int defValue = 1;
  std::int64_t maxLimit = 100, maxChange = 0;
  Shared<Artifact> data;
  Shared<Arm> arm;
  bool needExchangeGear = false;
  CountChooser chooser;
};

class ArtifactDetailScrollView : public UIObject {
  VG_CLASS(ArtifactDetailScrollView, UIObject)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void OnClear() override { removeRows(); }
  void SetData(const Shared<ArtifactCategory>& category);
  void showDescription();
  void hideSelf();
  void RefreshAllPieces();
  void backFunction(std::function<void()> back);
  /// The list of the page's artifact rows, which stops scrolling while a row's slider is held.
  const Ref<ScrollView>& List() const { return scrollView; }

 private:
  void removeRows();

  Ref<Label> title, desLabel;
  Ref<Button> btnBack;
  Ref<ScrollView> scrollView;
  Ref<ArtifactDetailItem> scrollItem;
  std::vector<Shared<Artifact>> dataArray;
  std::vector<Ref<ArtifactDetailItem>> rows;
  std::function<void()> backFunc;
};

}  // namespace vellgard
