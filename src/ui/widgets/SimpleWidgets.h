// The remaining light widgets: a row, a picture and the tiled paper, with the paper's counterpart for scene nodes.
#pragma once

#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/widgets/SimpleLabel.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class SimpleListItem : public UIElement {
  VG_CLASS(SimpleListItem, UIElement)

  SimpleLabel title, icon, description;
  std::optional<SimpleButton> btnSelect;
  std::string category;
  InterfaceRef<IEventHandler> handlerDelegate;

  void Draw() override;
  Shared<SimpleListItem> Instantiate() const;
  /// Takes over the places and styles of the four parts.
  void Copy(const SimpleListItem& source);
  void SetID(int newID) { ID = newID; }
  virtual void InitContent() {}
  virtual void Destroy() {}
  virtual void UpdateData() {}
  virtual void SetRowData(const Value& data) {}

 protected:
  int ID = 0;
};

/// One picture, stretched.
class SimpleTexture2D : public UIElement {
  VG_CLASS(SimpleTexture2D, UIElement)

  /// The picture keeps its own shape on the screen, filling the box and losing what reaches beyond it, rather than
  /// being stretched to the box as a screen of another shape than the design's lays it out.
  bool cover = false;

  void Draw() override;
  /// Loads a tutorial picture by its key and takes its size.
  void SetTexturePath(const std::string& key);
  /// A side that is not above 0 stays as it is.
  void setWH(int w, int h);

 protected:
  Picture texture;
};

/// Paper, repeated down the rectangle.
class SimpleBottomPaper : public UIElement {
  VG_CLASS(SimpleBottomPaper, UIElement)

  Picture bgMiddleBodyPic;
  int bgStartY = 0;

  void Init();
  void rectReseted();
  void Draw() override;
  void DrawMiddleBg(float width) const;

 protected:
  int repeatTimes = 0;
};

class BottomPaper : public UIObject {
  VG_CLASS(BottomPaper, UIObject)

  Tile bgMiddleBodyPic;
  int bgStartY = 0;

  void Init() override;
  void rectReseted();
  void Draw() override;
  void DrawMiddleBg(float width) const;

 protected:
  int repeatTimes = 0;
};

}  // namespace vellgard
