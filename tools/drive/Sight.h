#pragma once

// What a player would see in the last frame. Places are in design units, 640 by 960, whatever the screen's size.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace drive {

/// How far a widget may be laid out past the edge of another, as rounding and thin borders put it, and still count
/// as within it or above it.
inline constexpr float kInsideSlack = 4;

struct SeenText {
  std::string text;
  engine::Rect place;
  bool dimmed;         ///< Something translucent lies over it, such as the shade behind a dialog.
  engine::Color ink;   ///< In which most letters of the part looked for are drawn, as the game draws them.
  bool whole = false;  ///< It is all of what was looked for, as a journey names it or as the game's language says it.
  float stretch = 1;   ///< How many times taller than its font makes it for its width each letter is drawn.
  bool cut = false;    ///< It lost its end to fit its box, as a long name to an ellipsis.
  float size = 0;      ///< Of its letters, in design units, after any shrinking to fit its box.
  /// One of its lines, as drawn, ends short of its box by room for the first word of the next, which a paragraph drawn
  /// narrower than it was laid out does.
  bool wrapsEarly = false;
};

struct SeenWidget {
  std::string path;
  std::string type;
  engine::Rect place;
};

engine::Vec2 toPixels(engine::Vec2 designPoint);
/// Where a point of the design screen lies on this one, in the design units that `toPixels` turns into pixels, as the
/// screen in front there draws it: a menu stretches it with the screen, and a pane that keeps its shape on a taller
/// screen moves it with the widget that it draws there.
engine::Vec2 onScreen(engine::Vec2 designPoint);
/// The point of the design screen that `onScreen` puts at `seen`, a place on this one such as `visibleTexts` gives: how
/// a journey names what it saw. The place itself where no point lands on it.
engine::Vec2 onDesignPhone(engine::Vec2 seen);

/// A text as a journey names it, in English, and what the game shows for the same keys when it speaks another language.
std::vector<std::string> spokenForms(std::string_view english);
/// What a text that the game shows in another language says in English: the English of the keys whose text it is, of
/// the texts with blanks that it fills, their fillings put back into English, and of its figures. Nothing in English.
const std::vector<std::string>& englishForms(std::string_view shown);

/// The texts that contain `part`, or what the game's language says for it, and that nothing opaque covers, back to
/// front. Digits in `part` match whole numbers
/// only: "20" is not found in "220" or "1,200".
std::vector<SeenText> visibleTexts(std::string_view part = {});
/// Lets go of what `visibleTexts` keeps of the pictures that it looked through, which is the driver's and not the
/// game's.
void forgetOpacities();
/// The pictures that can be seen behind part of a text that contains `part`, their edges crossing its letters, rather
/// than lying under all of it as its ground does.
std::vector<std::string> picturesUnder(std::string_view part);
/// The pictures drawn over some of the letters of a text that contains `part` and shows, hiding the first or the
/// last letters of one of its lines though its middle may show.
std::vector<std::string> picturesOver(std::string_view part);
/// Where a picture of this name shows, back to front.
std::vector<engine::Rect> visiblePictures(std::string_view name);
/// How opaque that picture is drawn wherever it shows, back to front: 1 is fully.
std::vector<float> pictureOpacities(std::string_view name);
/// How many times taller than its own shape, for its width, that picture is drawn wherever it shows, back to front.
std::vector<float> pictureStretches(std::string_view name);
/// How many design units each of the picture's texels spans wherever it shows, back to front: above 1 it is drawn
/// larger than its source.
std::vector<float> pictureMagnifications(std::string_view name);

/// The middles of the buttons and the like that no menu or shade covers.
std::vector<engine::Vec2> visibleControls();
/// For each text that shows and holds `pieces` one after another, as they stand in it, how far across its own lines
/// the letters of each piece reach, from the left of the leftmost to the left of the rightmost: the order in which a
/// reader sees them, whatever order they were written in. A piece may be said in several forms, as a word is in each
/// language; the form found first after the piece before counts.
std::vector<std::vector<std::pair<float, float>>> piecesAcross(const std::vector<std::vector<std::string>>& pieces);
/// The texts that the last frame drew, covered or not, as cheaply as they can be had.
std::vector<std::string> drawnTexts();
/// The middles of the texts that no menu or shade covers; far cheaper than `visibleTexts`, and less exact.
std::vector<engine::Vec2> frontTexts();

/// The widgets that were drawn, under the shortest path from each menu or top node.
std::vector<SeenWidget> visibleWidgets();
/// Where every widget was drawn, rows and cards that only hold others included, in drawing order.
std::vector<engine::Rect> drawnPlaces();
/// Where every widget lies as laid out, what a list's edges or the screen's cut off it counted, in drawing order.
std::vector<engine::Rect> drawnPlacesLaidOut();
/// Where each list that scrolls up and down, or sideways, shows its rows, in drawing order.
std::vector<engine::Rect> listWindows(bool sideways = false);
/// Follows a path such as "BarrackMenu.btnTrain": a class or node name, then fields or nodes below it. Every widget
/// that it reaches, as each row of a list has its own field of that name; the first found comes first.
std::vector<engine::Rect> findWidgets(std::string_view path);
/// The first widget that the path reaches.
std::optional<engine::Rect> findWidget(std::string_view path);
/// Where the first widget that the path reaches lies as laid out, in design units, with what the screen's edges cut
/// off it counted: a widget that leaves no mark of its own is where its first drawn part is.
std::optional<engine::Rect> findWidgetLaidOut(std::string_view path);
/// How many times taller than laid out, for its width, each widget that the path reaches and that marks its own place
/// is drawn: 1 where it keeps its shape.
std::vector<float> widgetStretches(std::string_view path);
/// From now on, each widget that the path reaches keeps its shape in every frame drawn where it shows, or the journey
/// fails.
void watchShapeOf(std::string path);

/// The visible texts with their places, for a failure message.
std::string describeScreen();

}  // namespace drive
