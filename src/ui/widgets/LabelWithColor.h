// A jewel icon built from tinted layers, or the locked or empty socket in its place.
#pragma once

#include "engine/runtime/Templates.h"
#include "ui/widgets/Label.h"

namespace vellgard {

struct JewelIconScheme;
class JewelIconSchemeList;

class LabelWithColor : public Label {
  VG_CLASS(LabelWithColor, Label)

  Ref<JewelIconSchemeList> schemeList;
  /// Takes the list from a template and keeps it while the label lives.
  void UseSchemes(engine::templates::Held list);

  using Label::Draw;
  using Label::Init;
  /// Type 1 draws from the big jewel atlas, any other from the small one.
  void Init(int iType);
  void Draw() override;

  void SetEmpty(std::string name) { showPlaceholder(std::move(name)); }
  void SetLocked(std::string name) { showPlaceholder(std::move(name)); }
  void SetJewelBackName(std::string backName) { jewelBackName = std::move(backName); }
  void showJewel(const JewelIconScheme& scheme);
  void InitColor(int jewelCategory, int level);
  /// As `InitColor`, but the bulky shapes of the later categories are drawn smaller.
  void InitColorAddZoom(int jewelCategory, int level);

 private:
  void showPlaceholder(std::string name);

  /// The lock or empty-socket frame, while that is shown in place of a jewel.
  std::optional<std::string> placeholder_;
  std::string jewelBackName;
  engine::templates::Held schemesHeld_;
};

}  // namespace vellgard
