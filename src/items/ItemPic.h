// The picture of any item, by its id. In a template it needs only a `rect`.
#pragma once

#include <memory>

#include "ui/widgets/Label.h"
#include "ui/widgets/LabelWithColor.h"

namespace vellgard {

/// Fills an `ItemPic`'s labels for one kind of item; this one for the plain kinds.
class MyItemLayout {
 public:
  virtual ~MyItemLayout() = default;
  void init(std::vector<Ref<Label>> labels, int itemId, const Rect& rect);
  /// Shows the labels that this layout uses and hides the others.
  void reset();
  void setSize(const Rect& rect);
  virtual void setData();
  virtual void Draw();
  virtual void Draw(const Rect& destination, const Picture& texture, const Rect& textureRect);

 protected:
  int visibleElementsNum = 1;
  std::vector<Ref<Label>> elements;
  int id = 0;
  Rect standardRect;
};

class GemItemLayout : public MyItemLayout {
 public:
  GemItemLayout() { visibleElementsNum = 2; }
  void setData() override;
};

class GearItemLayout : public MyItemLayout {
 public:
  void setData() override;
};

class SkillItemLayout : public MyItemLayout {
 public:
  void setData() override;
  int GetIconRare() const;
  std::string getItemMask() const;
};

class ItemPic : public UIObject {
  VG_CLASS(ItemPic, UIObject)
  static constexpr int ELSE_ICON = 1, GEM_ICON = 2, GEAR_ICON = 3, SKILLBOOK_ICON = 4, JEWEL_ICON = 5;

  void Init() override;
  /// An id of 0 or less shows nothing.
  void SetId(int id);
  void SetSize(const Rect& area);
  void SetVisible(bool show) override;
  void Draw() override;
  void Draw(const Rect& destination, const Picture& texture, const Rect& textureRect);

  int itemId = 0;
  int type = ELSE_ICON;

 private:
  void setType();

  std::vector<Ref<Label>> elements;  ///< The picture and its overlay.
  Ref<LabelWithColor> lblJewel;
  std::unique_ptr<MyItemLayout> layout;
};

}  // namespace vellgard
