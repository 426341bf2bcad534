// A member's row on the alliance's boards: resources sent to allies, or points donated.
#pragma once

#include <cstdint>
#include <string>

#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;

/// One member's place on a board. The resource board sends "nd" and "gd", the donation board "point" and "realPoint".
struct AllianceRankObj {
  AllianceRankObj() = default;
  explicit AllianceRankObj(const Hash& row);

  int Tvuid = 0;
  std::string Name;
  /// The first and second figures, as the realm wrote them.
  std::string Rank1, Rank2;
  int OfficeType = 0;
  int Rank = 0;
};

/// Its data is an `AllianceRankObj`; a tap on the name reports "alliance_memb_name" with a member who has only an id.
class AllianceRankItem : public ListItem {
  VG_CLASS(AllianceRankItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  void onClick();

  Ref<Label> l_line, l_rank, l_officer, l_rank1, l_rank2, l_frame;
  Ref<Button> btn_name;

 private:
  AllianceRankObj data;
};

}  // namespace vellgard
