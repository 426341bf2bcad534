// The story before a chapter or a level: the speakers' lines one at a time; the last tap runs what follows.
#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class StoryMenu : public NuvexMenu {
  VG_CLASS(StoryMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    btnNext->OnClick = guard([this] { next(); });
    btnSkip->OnClick = guard([this] { finish(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    const Hash story = Hash::fromValue(param);
    nodes = story.child("narratives").items();
    if (nodes.empty())
      for (const Hash& node : story.child("narratives").values()) nodes.push_back(node);
    endFunc = story.at("endFunc.endFunc").value().as<ClickAction>();
    step = -1;
    next();
  }

  bool OnBackButton() override {
    finish();
    return true;
  }

  void DrawBackground() override {}
  void DrawItem() override { drawAll(portrait, speaker, line, hint, btnSkip, btnNext); }

 private:
  void next() {
    if (++step >= static_cast<int>(nodes.size())) return finish();
    const Hash node = nodes[step];
    portrait->image = Picture::find(node.child("icon").toText());
    speaker->txt = Datas::getArString("Story.Speaker");
    line->txt = Datas::getArString(node.child("info").toText());
  }

  void finish() {
    const ClickAction after = endFunc;
    endFunc = nullptr;
    MenuMgr::Instance().PopMenu("StoryMenu");
    if (after) after({});
  }

  Ref<Label> portrait, speaker, line, hint;
  Ref<Button> btnNext, btnSkip;
  std::vector<Hash> nodes;
  ClickAction endFunc;
  int step = -1;
};

VG_DESCRIBE(StoryMenu) { VG_FIELDS(portrait, speaker, line, hint, btnNext, btnSkip); }

}  // namespace vellgard
