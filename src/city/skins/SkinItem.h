// The rows of the two lists of skins: a skin's picture, effects and time left, and a box to put it on.
#pragma once

#include "city/SkinData.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

/// A castle skin. Its data is a `Shared<SkinData>`.
class SkinItem : public ListItem {
  VG_CLASS(SkinItem, ListItem)

  /// A picture, and the key of a name.
  struct Look {
    std::string picture, nameKey;
  };

  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves

  /// Empty for an unknown code.
  static Look castleLook(const SkinData& skin);

 protected:
  virtual SkinKind kind() const { return CastleSkinKind; }
  virtual Look lookOf(const SkinData& skin) const { return castleLook(skin); }
  /// In the numbering of castle skins.
  virtual int effectType(int type) const { return type; }
  virtual void wear(const std::string& code) const;

 private:
  void showEffect(Label& label, SkinData::Effect effect) const;

  Ref<Label> skinIcon, skinName, skinBuff, skinBuff2, leftTime;
  Ref<Button> sellBtn, btnGoto;
  Shared<SkinData> skinItemData;
};

class MarchSkinItem : public SkinItem {
  VG_CLASS(MarchSkinItem, SkinItem)

 protected:
  SkinKind kind() const override { return MarchSkinKind; }
  Look lookOf(const SkinData& skin) const override;
  int effectType(int type) const override;
  void wear(const std::string& code) const override;
};

/// Hands the castle's menu, if it is open, a new list as "UpdateSkin" or "UpdateMarchSkin".
void showSkins(SkinKind kind, const Value& list);

}  // namespace vellgard
