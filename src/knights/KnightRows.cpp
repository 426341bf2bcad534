/*
 * Fills the list rows for knights and for the city's posts from the data each row is handed.
 * SetRowData reads the current state from General, writes the texts and the portrait, and builds
 * the tap handlers through telling, which hand the same data on to the row's delegate. A row can
 * be filled again with other data, so whatever depends on the state has to be set or hidden on
 * each call.
 */
#include "knights/KnightRows.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "engine/gui/Theme.h"
#include "knights/GeneralIcon.h"
#include "knights/GeneralSkillManager.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// The delegate is looked up at the tap and not when the row is filled, so it may be set later or
// be missing. The action is captured as a bare pointer and must outlive the handler; the callers
// pass static constexpr arrays.
ClickAction telling(ListItem& row, const char* action, const Value& data) {
  return row.guard([&row, action, data] {
    if (row.handlerDelegate) row.handlerDelegate->HandleItemAction(action, data);
  });
}

// The order of the checks decides: a locked knight reads as locked whatever else holds, one who is
// not idle reads as marching even if he has a post, and only an idle one is shown by his post's
// title.
std::string occupationOf(const GeneralInfoVO& knight) {
  if (knight.isLock) return Datas::getArString("Generals.Locked");
  if (!knight.isIdle()) return Datas::getArString("Generals.Marching");
  const auto post = General::instance().postOf(knight.knightId);
  return post ? titleOf(*post) : Datas::getArString("Generals.Idle");
}

}  // namespace

VG_DESCRIBE(KnightRow) { VG_FIELDS(portrait, btnPortrait, level, experience, btnSkills, action); }
VG_DESCRIBE(PostRow) { VG_FIELDS(portrait, holder, salary); }

std::string titleOf(General::Post post) {
  return Datas::getArString(fmt::format("Generals.Post_{}", General::nameOf(post)));
}

void KnightRow::SetRowData(const Value& data) {
  const GeneralInfoVO& knight = *data.as<Shared<GeneralInfoVO>>();
  const General::Progress progress = General::instance().calcExpLvl(knight.knightId);
  portrait->InitKnightData(knight);
  title->txt = knight.showName();
  level->txt = Datas::getArString("Generals.Level", {knight.level});
  description->txt = occupationOf(knight);
  // The bar's maximum is kept at 1 or more, so a needed amount of 0 gives it no empty range; the
  // text still shows the real 0.
  experience->Init(double(progress.experience), double(std::max<std::int64_t>(progress.needed, 1)));
  experience->txt = fmt::format("{} / {}", Global::NumFormat(progress.experience), Global::NumFormat(progress.needed));
  btnSelect->txt = Datas::getArString(knight.isLock ? "Generals.Unlock" : action);
  btnSelect->OnClick = telling(*this, kChosen, data);
  btnPortrait->OnClick = telling(*this, kPortraitTapped, data);
  // With skills, the two buttons share the row's height; without, the one is centred.
  constexpr float kGap = 6, kCardHeight = 138;
  const bool hasSkills = GeneralSkillManager::SysOpen() && !knight.isLock;
  btnSkills->SetVisible(hasSkills);
  btnSkills->OnClick = telling(*this, kSkills, data);
  // With both buttons 40 high, top is (138 - 40 - 46) / 2 = 26 and the second button starts at 72,
  // which leaves 26 below it. Without skills, top is (138 - 40) / 2 = 49.
  const float top = (kCardHeight - btnSelect->rect.height - (hasSkills ? kGap + btnSkills->rect.height : 0)) / 2;
  btnSelect->rect.y = top;
  btnSkills->rect.y = top + btnSelect->rect.height + kGap;
}

void PostRow::SetRowData(const Value& data) {
  const auto post = data.as<General::Post>();
  const auto knight = General::instance().leader(post);
  // Level 0 of a vacant post reaches only the salary text, which is hidden then; the bonus uses
  // level 1 instead.
  const int level = knight ? knight->level : 0;
  if (knight)
    portrait->InitKnightData(*knight);
  else
    portrait->InitKnightData("", 0, 0, 0);
  title->txt = titleOf(post);
  holder->txt = knight ? Datas::getArString("Generals.Holder", {knight->showName(), level})
                       : Datas::getArString("Generals.Vacant");
  // A vacant post shows what one level would bring.
  const std::string bonus =
      Datas::getArString(fmt::format("Generals.Bonus_{}", General::nameOf(post)),
                         {Global::NumShortest(100 * General::bonusOf(post, knight ? level : 1), 2)});
  description->txt = knight ? bonus : Datas::getArString("Generals.PerLevel", {bonus});
  description->SetTextColor(engine::Theme::color(knight ? "green" : "inkSoft"));
  // A held post's upkeep stands under its button; a vacant one leaves the line the card's width, so that long words
  // keep the size of the other rows rather than shrinking alone.
  constexpr float kGap = 6, kCardInset = 14;
  description->rect.width = (knight ? salary->rect.x - kGap : rect.width - kCardInset) - description->rect.x;
  salary->SetVisible(knight != nullptr);
  salary->txt = Datas::getArString("Generals.PerHour", {Global::NumFormat(General::salaryOf(level))});
  btnSelect->txt = Datas::getArString(knight ? "Generals.Relieve" : "Generals.Appoint");
  btnSelect->OnClick = telling(*this, kChosen, data);
}

}  // namespace vellgard
