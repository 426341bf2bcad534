// A row of the alliance's wall: its author with his rank, the message in the colour of its kind, and the buttons to
// edit, delete or translate it.
#include "alliance/screens/AllianceWall.h"

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/GoogleTrans.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/render/Picture.h"
#include "engine/text/Markup.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

const engine::Color colorSelfName = Global::RGB(30, 164, 127), colorSelfMessage = Global::RGB(30, 164, 127),
                    colorOtherName = Global::RGB(255, 149, 0), colorOtherMessage = Global::RGB(145, 99, 21),
                    colorAllianceNotice = Global::RGB(234, 90, 90), colorAllianceNoticeBoard = Global::RGB(235, 18, 27),
                    warSpeakerColor = Global::RGB(150, 20, 20), warInfoColor = Global::RGB(92, 64, 40);

/// The message keeps clear of the delete and edit buttons at the row's right end.
constexpr float kMessageX = 100, kMessageWidth = 420;

// Titles 1 to 5 pick the rank at index title - 1, so 2 gives the vice chancellor's picture. Title
// 0, a title above 5 or a rank whose picture is not found falls back to the common alliance
// picture.
Picture officerPicture(int title) {
  static constexpr const char* kRanks[] = {"chat_rank_chancellor", "chat_rank_vice_chancellor", "chat_rank_officer",
                                           "chat_rank_defense_minister", "chat_rank_deputy_defense_minister"};
  const Picture rank = title >= 1 && title <= 5 ? Picture::find(kRanks[title - 1]) : Picture();
  return rank ? rank : Picture::find("hud_chat_alliance");
}

// Asks first whether the game exists, so that a row can be drawn without one; the translation is
// then simply not offered.
bool translationOn() { return GameMain::exists() && GameMain::instance().CurTranslate(); }

}  // namespace

VG_DESCRIBE(AllianceWallItem) {
  VG_FIELDS(l_name, l_time, l_message, l_officer, l_edge, l_sep1, l_sep2, l_translate, btn_delete, btn_edit,
            btn_translate, area_Btn);
}

void AllianceWallItem::report(const char* action) {
  // The receiver gets the row itself and not just its data, so it can read the message's id and
  // kind from it. Without a handler the tap does nothing.
  if (handlerDelegate) handlerDelegate->HandleItemAction(action, Value(Ref<AllianceWallItem>(this)));
}

void AllianceWallItem::handleDelete() { report("alliancewall_delete_item"); }

void AllianceWallItem::handleEdit() {
  if (messageType == AllianceWallType::NOTICE) report("alliancewall_edit_item");
}

void AllianceWallItem::handleClick() { report("alliancewall_click_item"); }

void AllianceWallItem::Init() {
  Super::Init();
  btn_delete->OnClick = guard([this] { handleDelete(); });
  btn_edit->OnClick = guard([this] { handleEdit(); });
  area_Btn->OnClick = guard([this] { handleClick(); });
  btn_translate->OnClick = guard([this] { translateClick(); });
}

// Fills the row from one wall entry. Whatever an earlier entry may have changed is set back first,
// then the entry's kind decides colours, picture and buttons, and layOut measures the result.
void AllianceWallItem::SetRowData(const Value& data) {
  item = data.as<AllianceWallItemData>();
  l_translate->txt = text("Chat.Translate_Text1");
  messageId = item.Id;
  msgUserId = item.UserId;
  messageType = item.Type;
  msgAllianceTitle = item.UserTitle;
  // A name is free text, so it is escaped; otherwise signs in it could be read as markup.
  l_name->txt = engine::Markup::escape(item.UserName);
  l_time->txt = Global::DateTime(item.LastUpdatedTime);
  l_message->txt = item.Message;
  bDeleteVisible = item.DeleteVisible;
  bEditVisible = item.EditVisible;

  // Each kind below only switches on what it needs, so everything optional is off beforehand.
  // Without this, a row that once held the notice would keep its separators and its edit button.
  btn_delete->visible = btn_edit->visible = l_sep1->visible = l_sep2->visible = false;
  l_edge->visible = true;
  l_message->rect.x = kMessageX;
  l_message->rect.width = kMessageWidth;

  if (const auto& own = Alliance::getInstance().myAlliance()) setAdmin(own->isAdmin());
  translateMessageText = item.Message;
  // The count of taps belongs to the message, so a new one starts at 0 and its first translation
  // counts as odd.
  translateMessageNum = 0;
  langType = item.LangType;
  // True when the message names a language and it differs from the player's. A message that names
  // none gets no translate button.
  isLangEqual = !langType.empty() && langType != Datas::Instance().GetLanguageAb();

  // What members write is shown as written; only the realm's war entries carry colours.
  l_message->mystyle.text.markup = item.Type == AllianceWallType::WARINFO;
  if (item.Type == AllianceWallType::WARINFO) {
    l_name->SetTextColor(warSpeakerColor);
    l_message->SetTextColor(warInfoColor);
    l_time->SetTextColor(warInfoColor);
    btn_delete->visible = bDeleteVisible;
    l_officer->SetBackground(officerPicture(1));
  } else if (item.Type == AllianceWallType::NOTICE) {
    l_officer->SetBackground(officerPicture(1));
    l_message->SetTextColor(colorAllianceNotice);
    l_time->SetTextColor(colorAllianceNotice);
    l_name->SetTextColor(colorAllianceNoticeBoard);
    // The notice stands under the board's caption instead of its author's name, and so replaces
    // the text set above.
    l_name->txt = text("Alliance.NoticeBoard");
    l_sep1->visible = l_sep2->visible = true;
    btn_edit->visible = bEditVisible;
    l_edge->visible = false;
  } else {
    const bool own = item.UserId == Datas::Instance().tvuid();
    l_name->SetTextColor(own ? colorSelfName : colorOtherName);
    l_time->SetTextColor(own ? colorSelfName : colorOtherName);
    l_message->SetTextColor(own ? colorSelfMessage : colorOtherMessage);
    btn_delete->visible = bDeleteVisible;
    l_officer->SetBackground(officerPicture(item.UserTitle));
  }
  // Comes last, because the heights depend on the texts just set and on whether the notice's lower
  // separator is visible.
  layOut();
}

/// Each row is as tall as its message, at least 50.
void AllianceWallItem::layOut() {
  // Works from the name downwards, then hangs the buttons from the message's bottom. With the
  // message at y 60 and a text 30 high, the height is 50, the bottom 110, the delete button at 45,
  // the edge from 45 to 123 and the row 128 high.
  l_message->rect.y = l_name->rect.y + l_name->GetTxtHeight() + 15;
  l_edge->rect.y = l_message->rect.y - 15;
  l_message->rect.height = std::max(50.0f, l_message->GetTxtHeight() + 10);
  const float bottom = l_message->rect.y + l_message->rect.height;
  l_translate->rect.y = bottom - 17;
  btn_translate->rect.y = bottom - 54;
  btn_delete->rect.y = btn_edit->rect.y = bottom - 65;
  l_edge->rect.height = l_message->rect.height + 28;
  l_sep2->rect.y = bottom + 20;
  // The notice ends at its lower separator, the other rows at their edge, since only one of the
  // two is shown.
  rect.height = (l_sep2->visible ? l_sep2->rect.y + l_sep2->rect.height : l_edge->rect.y + l_edge->rect.height) + 5;
  area_Btn->rect.height = rect.height;
}

void AllianceWallItem::translateClick() {
  // Sends the original words, not what the label shows at the moment, which may already be a
  // translation.
  GoogleTrans::instance().Trans(translateMessageText,
                                guard([this](bool ok, const std::string& la, const std::string& translated) {
                                  callbackMessage(ok, la, translated);
                                }));
  ++translateMessageNum;
}

void AllianceWallItem::callbackMessage(bool isScuess, const std::string& la, const std::string& transInfo) {
  // The error takes the message's place on the label only; the original stays in
  // translateMessageText for a later tap.
  if (!isScuess) {
    l_message->txt = text("Error.err_67");
    return;
  }
  // Judged when the answer arrives: at a count of 1 the translation is shown with its language, at
  // 2 the original with the usual caption.
  const bool translated = translateMessageNum % 2 == 1;
  l_translate->txt = translated ? la : text("Chat.Translate_Text1");
  l_message->txt = translated ? transInfo : translateMessageText;
}

void AllianceWallItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_sep1, l_edge, l_name, l_time, l_message);
  if (isLangEqual && translationOn()) drawAll(l_translate, btn_translate);
  drawAll(l_sep2, l_officer, btn_edit, btn_delete);
  // Over the whole row, and so over its buttons, while the keyboard is up.
  if (isTyping && isTyping()) area_Btn->Draw();
}

}  // namespace vellgard
