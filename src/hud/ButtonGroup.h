// A row of buttons at the edge of the screen that folds to its first button and slides open on an arrow.
#pragma once

#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Button;
class Label;

class ButtonGroup : public ComposedUIObj {
  VG_CLASS(ButtonGroup, ComposedUIObj)

 public:
  /// The way it opens: a `Left` group sits at the right edge. The vertical ones do not move.
  enum class MoveDirect { Left, Right, Up, Down };
  enum class MoveState { Expand_Normal, Expand, Fold, Fold_Normal };

  using ComposedUIObj::Init;
  void Init(MoveDirect dir);
  void Update() override;
  void Draw() override;

  void AddBtn(Ref<UIObject> button) { add(objList, std::move(button)); }
  /// One caption for each button, in the same order.
  void AddLabel(Ref<UIObject> caption) { add(labelList, std::move(caption)); }
  void Clear();
  /// Call after changing the buttons. It puts the group in its folded place.
  void AutoAlignBtn();
  void Expand();
  void Fold() { moveState = MoveState::Fold; }
  int btnNum() const { return int(objList.size()); }
  bool isFolded() const { return moveState == MoveState::Fold_Normal; }

  Ref<Label> backGroud;
  Ref<Button> leftBtn, rightBtn;

 private:
  void add(Children& list, Ref<UIObject> widget) const;
  bool opensLeft() const { return moveDir == MoveDirect::Left; }
  bool isHorizontal() const { return opensLeft() || moveDir == MoveDirect::Right; }
  Button& openArrow() const { return *(opensLeft() ? leftBtn : rightBtn); }
  float foldedX() const;
  float openX() const;
  void drawShown(const Children& list) const;

  MoveDirect moveDir = MoveDirect::Left;
  MoveState moveState = MoveState::Fold_Normal;
  Children objList, labelList;
};

}  // namespace vellgard
