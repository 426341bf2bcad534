// One artifact in a pop-up: its reward, every piece it takes with a way to choose the arms for gear pieces, and the
// claim, which restores one.
#pragma once

#include <functional>

#include "gear/Arm.h"
#include "items/ItemPic.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Artifact;
class GearExchangeMan;
class GearInfoPanel;
class PieceItemDetail;

class ArtifactItemDetail : public UIObject, public IEventHandler {
  VG_CLASS(ArtifactItemDetail, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void OnClear() override;
  void SetData(const Shared<Artifact>& artifact);
  void Reset();
  void HandleItemAction(const std::string& action, const Value& param) override;

  bool showInpop = false;
  // Set by the artifact row straight after it pushes ArtifactPopup; the row's callback sends the
  // piece refresh notification to whichever menu is then on top. It is empty until someone sets
  // it, so test it before a call.
  std::function<void()> claimOkDelegate;

 private:
  void Claim();
  void OnClaimOK(const Hash& answer);

  Ref<Label> lblBg, lbl_x, lblDes, line, requireLabel, piecesBg;
  Ref<ItemPic> lbl_icon;
  Ref<ComposedUIObj> pieceList;
  Ref<Button> btnClaim;
  Ref<PieceItemDetail> gearPiecePrefab;
  Ref<GearInfoPanel> gearInfoPanelPrefab;
  Ref<GearInfoPanel> gearInfoPanel;
  Shared<Artifact> artifact;
  Shared<Arm> arm;
  Color itemCountTextColor = Color::white();
  // Not owned here and null until assigned; the museum rows take the same manager from
  // GearExchangeMan::Instance().
  GearExchangeMan* exchangeMan = nullptr;
};

class ArtifactPopup : public PopMenu {
  VG_CLASS(ArtifactPopup, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  // Lets the code that pushed the popup reach its content, as the artifact row does to set
  // claimOkDelegate.
  Ref<ArtifactItemDetail> Detail() const { return artifact; }

 protected:
  void DrawItem() override;

 private:
  Ref<ArtifactItemDetail> artifact;
};

}  // namespace vellgard
