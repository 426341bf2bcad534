// The rows of the knights' screens. Each tells its list's delegate of a tap on its button.
#pragma once

#include "knights/General.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GeneralIcon;
class PercentBar;

/// A knight: portrait, name, level, experience and what he is doing. Its data is a `Shared<GeneralInfoVO>`.
class KnightRow : public ListItem {
  VG_CLASS(KnightRow, ListItem)
  static constexpr char kChosen[] = "knight", kPortraitTapped[] = "portrait", kSkills[] = "skills";

  void SetRowData(const Value& data) override;

 private:
  Ref<GeneralIcon> portrait;
  Ref<Button> btnPortrait, btnSkills;
  Ref<Label> level;
  Ref<PercentBar> experience;
  /// The string key of the button; a locked knight's reads "Unlock".
  std::string action;
};

/// One of the city's posts and its holder. Its data is a `General::Post`.
class PostRow : public ListItem {
  VG_CLASS(PostRow, ListItem)
  static constexpr char kChosen[] = "post";

  void SetRowData(const Value& data) override;

 private:
  Ref<GeneralIcon> portrait;
  Ref<Label> holder, salary;
};

std::string titleOf(General::Post post);

}  // namespace vellgard
