// The help that a screen's help button opens: the sections of one topic, and a link to the community screen.
#pragma once

#include <array>
#include <map>

#include "account/InGameHelpSetting.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class Label;
class LinkButton;
class ScrollView;

class InGameHelp : public NuvexMenu {
  VG_CLASS(InGameHelp, NuvexMenu)

 public:
  static constexpr int kSections = 10;

  /// The topic that a help record opens, or empty when none has help.
  static std::string topicOf(const InGameHelpSetting& setting);

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;

  Ref<Label> subTitle, content, backLayer;
  Ref<ScrollView> scroll;
  Ref<LinkButton> helpLink;
  std::array<Ref<Label>, kSections> subTitles, texts;

 protected:
  void DrawItem() override;

 private:
  Shared<InGameHelpSetting> info;
  std::map<std::string, std::string> nameTable;
};

}  // namespace vellgard
