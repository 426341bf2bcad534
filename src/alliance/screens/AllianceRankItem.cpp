/*
 * Turns a row from either ranking board into an AllianceRankObj and shows it as a list row. The
 * object's constructor evens out the boards' differing key names, so SetRowData can fill the
 * labels without knowing which board it serves. The object is kept, since onClick later sends its
 * Tvuid to the delegate.
 */
#include "alliance/screens/AllianceRankItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "alliance/Alliance.h"
#include "alliance/AllianceMemberVO.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/render/Picture.h"
#include "engine/text/Markup.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

/// The first key that the row has.
Hash either(const Hash& row, const char* key, const char* otherwise) {
  // Presence decides, not the value: a key that is there but holds 0 still wins over the other.
  return row.has(key) ? row.child(key) : row.child(otherwise);
}

/// Whole numbers are grouped by thousands; anything else is shown as it came.
std::string figure(const std::string& text) {
  // The sign is set aside so that just digits are tested: "-1234567" is grouped, while "12.5" and
  // an empty text come back unchanged. At most 18 digits pass, which always fit a 64-bit number,
  // so stoll cannot overflow.
  const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
  const bool whole =
      !digits.empty() && digits.size() < 19 && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  return whole ? Global::NumFormat(std::stoll(text)) : text;
}

}  // namespace

AllianceRankObj::AllianceRankObj(const Hash& row)
    : Tvuid(either(row, "uid", "userId").toInt()),
      Name(row.child("name").toText()),
      Rank1(either(row, "nd", "point").toText()),
      Rank2(either(row, "gd", "realPoint").toText()),
      OfficeType(either(row, "ot", "userOfficerType").toInt()),
      Rank(row.child("rank").toInt()) {}

VG_DESCRIBE(AllianceRankItem) { VG_FIELDS(l_line, l_frame, l_rank, btn_name, l_officer, l_rank1, l_rank2); }

void AllianceRankItem::Init() {
  Super::Init();
  btn_name->OnClick = guard([this] { onClick(); });
  l_officer->txt.clear();
}

// Wraps the id in a member so that the delegate can treat this tap like one on a member row.
void AllianceRankItem::onClick() {
  if (!handlerDelegate) return;
  auto member = makeShared<AllianceMemberVO>();
  member->userId = data.Tvuid;
  handlerDelegate->HandleItemAction("alliance_memb_name", Value(member));
}

void AllianceRankItem::SetRowData(const Value& value) {
  data = value.as<AllianceRankObj>();
  btn_name->txt = engine::Markup::escape(data.Name);
  const std::string icon = Alliance::IconForAlliance(data.OfficeType);
  // An officer type without an icon gets an empty picture, so no badge from the row's previous
  // data remains.
  l_officer->SetBackground(icon.empty() ? Picture() : Picture::load(fmt::format("Textures/UI/icon/{0}", icon)));
  l_rank1->txt = figure(data.Rank1);
  l_rank2->txt = figure(data.Rank2);
  l_rank->txt = std::to_string(data.Rank);
  l_frame->visible = data.Tvuid == Datas::Instance().tvuid();
}

void AllianceRankItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_line, l_frame, l_rank, btn_name, l_officer, l_rank1, l_rank2);
}

}  // namespace vellgard
