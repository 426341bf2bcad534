// A card of the memory game's board, and an entry of the row that counts the pairs of each symbol.
#pragma once

#include <functional>
#include <optional>

#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneWidget.h"
#include "engine/runtime/Component.h"

namespace vellgard::Views::CardFlipGame {

/// Three looks: covered by its stone, face up, and face up with the ring of a found pair. Only a covered card takes
/// touches. Its animations run on the shared task host, so that they go on while its pane is hidden.
class ItemFlipCard : public engine::Component {
  VG_CLASS(ItemFlipCard, engine::Component)

  /// The face, white under the cover and tinted by the symbol's order when up; the stone cover; the symbol; the ring
  /// of a found pair and the cross of a miss; the glow that a turn-over shows.
  engine::Ref<engine::PaneImage> bgTex, stoneTex, symbolSp, matchedTex, noMatchedTex;
  engine::Ref<engine::Node> aniMeshGo;
  /// The position and whether the finger is down, for covered and face-up cards alike.
  std::function<void(int, bool)> onPressAction;
  std::function<void(int)> onFlipAction;
  int Pos = 0;
  int ShowOrder = 0;
  bool IsMatched = false;

  void OnCreate() override;
  void InitCovered(int pos);
  void InitFaceUped(int pos, int symbol, int showOrder, bool isMatched);
  void SetSymbol(int symbol);
  void SetIsCovered(bool covered);
  /// The stone sinks a little under the finger.
  void SetIsPressed(bool pressed);
  /// Turns the card up, or down, over half a second; the caller has set the look it ends in.
  void PlayEvertAni(bool isUp);
  /// The reveal of a card that was never turned, for the caller to run and wait for.
  engine::Task ShowUnflipAni();
  /// The symbol shakes under a cross.
  void PlayNotMatchAni();
  void OnClick();
  void OnPress(bool pressed);

  int Symbol() const { return mSymbol; }
  bool IsCovered() const { return mIsCovered; }

  /// The tint of a symbol's order: one of six, and white from the sixth on.
  static engine::Color ColorOf(int order);
  /// A symbol's icon on a sprite, as a card of that order shows it.
  static void ShowIcon(engine::PaneImage& sprite, int symbol, int order);

 private:
  engine::Task DoPlayEvertAni(bool isUp);
  engine::Task DoPlayNotMatchAni();

  int mSymbol = 0;
  bool mIsCovered = true;
  engine::Vec3 restScale_{1};
};

class ItemMatchInfo : public engine::Component {
  VG_CLASS(ItemMatchInfo, engine::Component)

  engine::Ref<engine::PaneImage> bgTex, symbolSp;
  engine::Ref<engine::PaneLabel> numLab;
  std::function<void(int)> onClick;

  /// Without a colour the count keeps the ink of its template, which reads on the pane's paper.
  void Init(int symbol, int order, int num = 0, std::optional<engine::Color> numColor = {});
  void SetNum(int num);
  void OnClick();
  int Symbol() const { return mSymbol; }

 private:
  int mSymbol = 0;
};

/// A row of a symbol a cell, as wide as the game's symbols need, so that a game of fewer symbols than the row has
/// columns stands in its middle.
void FitSymbolRow(engine::PaneGrid& row, int symbols);

}  // namespace vellgard::Views::CardFlipGame
