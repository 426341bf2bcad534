// A card of the memory game's board, and an entry of the row that counts the pairs of each symbol.
#pragma once

#include <functional>

#include "engine/panes/PaneWidget.h"
#include "engine/runtime/Component.h"

namespace vellgard::Views::CardFlipGame {

class ItemFlipCard : public engine::Component {
  VG_CLASS(ItemFlipCard, engine::Component)

  engine::Ref<engine::PaneImage> bgTex, faceTex, symbolSp, matchedTex;
  std::function<void(int)> onFlipAction;

  void InitCovered(int pos);
  void InitFaceUped(int pos, int symbol, int order, bool isMatched);
  /// Turns the card over in a short squeeze, showing the symbol, or the back when `symbol` is 0.
  void PlayEvertAni(int symbol, int order, bool isMatched);
  void OnClick();

  int Pos() const { return mPos; }
  int Symbol() const { return mSymbol; }
  bool IsCovered() const { return mIsCovered; }
  bool IsMatched() const { return mIsMatched; }

 private:
  void show(int symbol, int order, bool isMatched);
  engine::Task Evert(int symbol, int order, bool isMatched);

  int mPos = 0, mSymbol = 0;
  bool mIsCovered = true, mIsMatched = false;
};

class ItemMatchInfo : public engine::Component {
  VG_CLASS(ItemMatchInfo, engine::Component)

  engine::Ref<engine::PaneImage> bgTex, symbolSp;
  engine::Ref<engine::PaneLabel> numLab;
  std::function<void(int)> onClick;

  void Init(int symbol, int order);
  void SetNum(int num);
  void OnClick();
  int Symbol() const { return mSymbol; }

 private:
  int mSymbol = 0;
};

}  // namespace vellgard::Views::CardFlipGame
