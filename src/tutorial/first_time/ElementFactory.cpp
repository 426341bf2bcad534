/*
 * Builds a widget from a script record by looking up the record's type in a table of maker
 * functions. creatElement sets the default group where the table asks for it, then calls the
 * maker. Most makers construct the widget through makePlain and then copy text, style, rectangle
 * or font from the record. The record is not constant on this path: the group and the alignment
 * may be changed in it.
 */
#include "tutorial/first_time/ElementFactory.h"

#include "app/Datas.h"
#include "tutorial/first_time/Effect.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/NPCView.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/SimpleWidgets.h"

namespace vellgard {
namespace {

using Element = std::unique_ptr<UIElement>;

// Exact types only: FloatText and FTEStoryText derive from excluded classes but have an Init for
// the record, so they still get it.
template <class T>
constexpr bool kReadsRecord =
    !std::same_as<T, SimpleLabel> && !std::same_as<T, TypingText> && !std::same_as<T, FTEActionButton>;

template <class T>
Element makePlain(ElementVO& record) {
  auto widget = std::make_unique<T>();
  widget->Sys_Constructor();
  if constexpr (kReadsRecord<T>) widget->Init(record);
  return widget;
}

template <class T>
Element makeText(ElementVO& record) {
  Element element = makePlain<T>(record);
  T& widget = static_cast<T&>(*element);
  // Typing kinds keep the text aside in wholeText, as it is shown later; FloatText, for one,
  // copies it to txt in startTyping.
  if constexpr (std::derived_from<T, TypingText>)
    widget.wholeText = record.text;
  else
    widget.txt = record.text;
  // Replaces the whole style, so it must come before fillGUIStyle or the record's own faces and
  // padding would be lost.
  if constexpr (std::same_as<T, FTEStoryText>) widget.mystyle = themeStyle("storyText");
  ElementFactory::fillGUIStyle(widget.mystyle, record);
  widget.rect = record.rect;
  // Without a "fontType" the font stays as the widget had it, which lets makeActionButton put in
  // its own default afterwards.
  if (record.getValue("fontType")) widget.font = FontMgr::GetFontType(record.getString("fontType"));
  return element;
}

template <class T>
Element makeBlueButton(ElementVO& record) {
  Element element = makePlain<T>(record);
  static_cast<T&>(*element).txt = record.text.empty() ? Datas::getArString("Common.Next_Button") : record.text;
  return element;
}

Element makeActionButton(ElementVO& record) {
  // Must be set before makeText, since fillGUIStyle copies the record's alignment into the style.
  record.textAlignment = engine::Align::Center;
  record.resetTextAlign();
  Element element = makeText<FTEActionButton>(record);
  auto& button = static_cast<FTEActionButton&>(*element);
  button.clickParam = record.action;
  if (!button.font) button.font = FontType::Font_Big_Bold;
  return element;
}

Element makeTexture(ElementVO& record) {
  auto picture = std::make_unique<SimpleTexture2D>();
  picture->SetTexturePath(record.getString("texturePath"));
  picture->rect.x = record.getFloat("x");
  picture->rect.y = record.getFloat("y");
  picture->setWH(record.getInt("w"), record.getInt("h"));
  return picture;
}

struct Kind {
  std::string_view type;
  Element (*make)(ElementVO&);
  // The record is put in the "next" group by default before the widget is made.
  bool inNextGroup = false;
};

using namespace FTEConstant::ElementType;
constexpr Kind kKinds[] = {
    {ET_Label, makeText<SimpleLabel>},
    {ET_Texture, makeTexture},
    {ET_Button, makeActionButton, true},
    {ET_FloatText, makeText<FloatText>},
    {ET_StoreText, makeText<FTEStoryText>},
    {ET_TypingText, makeText<TypingText>},
    {ET_NpcView, makePlain<NPCView>},
    {ET_Hand, makePlain<HandView>, true},
    {ET_Light, makePlain<FTELight>, true},
    {ET_BlueNext, makeBlueButton<FTEBlueNextButton>, true},
    {ET_END, makePlain<FTEEndView>},
    {ET_EffectTexture, makePlain<EffectTexture2D>},
    {ET_SKIP, makeBlueButton<FTENPCSkipButton>},
};

}  // namespace

std::unique_ptr<UIElement> ElementFactory::creatElement(ElementVO& record) {
  const auto kind = std::ranges::find(kKinds, record.type, &Kind::type);
  // An unknown type ends here, before the record is touched.
  if (kind == std::end(kKinds)) return {};
  if (kind->inNextGroup) record.initDefaultGroup("next");
  return kind->make(record);
}

void ElementFactory::fillGUIStyle(Style& style, const ElementVO& record) {
  applyFaces(style, record);
  if (record.getValue("padding")) style.padding = record.getInsets("padding");
  style.text.align = record.textAlignment;
  style.text.wrap = true;
}

}  // namespace vellgard
