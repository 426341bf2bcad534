/*
 * Invites a player to join or found an alliance, with a scrolling list of tips. The tips arrive as
 * one localised text, which is cut at its separators into rows, each as tall as its wrapped lines
 * need. Both buttons close the prompt first and then open the alliance screen, each with its own
 * number. Once the prompt has closed, its rows are cleared and it stops updating its children
 * until Init runs again.
 */
#include "alliance/screens/AllianceJoinerPop.h"

#include "app/Datas.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "hud/MainChrom.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// The tips.

VG_DESCRIBE(AllianceJoinObj) { VG_FIELDS(scroll_view, l_bg1, l_bg2, tipTemplate); }

// The separator is a slash and the letter r, two characters, not a carriage return. Empty pieces
// are left out: "A/r/rB" gives "A" and "B".
std::vector<std::string> AllianceJoinObj::splitTips(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // The start may equal the size, after a separator at the very end; substr then returns an empty
  // piece and the loop breaks.
  while (start <= text.size()) {
    const std::size_t end = text.find("/r", start);
    std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return pieces;
}

void AllianceJoinObj::Init() {
  Super::Init();
  tipTemplate->visible = false;
  scroll_view->hasMargin = false;
  scroll_view->Init();
  // Clears before filling, so that a second Init does not add the same tips again.
  Clear();
  initData();
  l_bg1->rect.width = rect.width;
  l_bg1->rect.height = rect.height;
}

int AllianceJoinObj::RowCount(const std::string& piece) {
  Label& label = *tipTemplate->description;
  // The height of a single letter serves as the height of one line: a piece 66 high with lines of
  // 22 takes 3. A height of zero counts as one line, which avoids dividing by it.
  const float line = label.GetTxtHeight("a");
  return line > 0 ? static_cast<int>(label.GetTxtHeight(piece) / line) : 1;
}

void AllianceJoinObj::initData() {
  tipsTxt = splitTips(Datas::getArString("AllianceJoiner.TipsList"));
  for (const std::string& piece : tipsTxt) {
    const int lines = RowCount(piece);
    ListItem& row = engine::clone(*tipTemplate, &scroll_view->node());
    // The template is hidden, so its copy has to be shown explicitly.
    row.visible = true;
    row.Init();
    // One line gives a row of 60 with a description of 33; two lines give 90 and 66.
    row.rect.height = 30.f * lines + 30;
    row.description->rect.height = 33.f * lines;
    row.description->txt = piece;
    scroll_view->addUIObject(Ref<UIObject>(&row));
  }
  // Runs after the loop, when the rows have their final heights.
  scroll_view->AutoLayout();
}

void AllianceJoinObj::Clear() {
  scroll_view->Clear();
  tipsTxt.clear();
}

void AllianceJoinObj::Update() { scroll_view->Update(); }

void AllianceJoinObj::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(l_bg1, l_bg2, scroll_view);
}

// The prompt.

VG_DESCRIBE(AllianceJoinerPop) { VG_FIELDS(tips, picture, description, btnCreate, btnJoin); }

void AllianceJoinerPop::Init() {
  Super::Init();
  popped = false;
  tips->Init();
  picture->image = TextureMgr::instance().LoadTextureByRace("character_Vethra", TextureType::FTE);
  title->txt = Datas::getArString("AllianceJoiner.JoinAlliance");
  description->txt = Datas::getArString("AllianceJoiner.IntroSentence");
  btnCreate->txt = Datas::getArString("AllianceJoiner.CreateAllianceBtn");
  btnCreate->OnClick = guard([this] { buttonHandler("101"); });
  btnJoin->txt = Datas::getArString("AllianceJoiner.JoinAllianceBtn");
  btnJoin->OnClick = guard([this] { buttonHandler("100"); });
}

void AllianceJoinerPop::buttonHandler(const std::string& parameter) {
  MenuMgr& menus = MenuMgr::Instance();
  menus.PopMenu("AllianceJoinerPop");
  // std::stoi throws on text that does not begin with a number, so a caller must pass digits, as
  // both buttons do.
  if (menus.mainChrom) menus.mainChrom->openAlliance(std::stoi(parameter));
}

void AllianceJoinerPop::OnPopOver() {
  Super::OnPopOver();
  popped = true;
  tips->Clear();
}

void AllianceJoinerPop::Update() {
  Super::Update();
  if (popped) return;
  tips->Update();
  btnCreate->Update();
  btnJoin->Update();
}

}  // namespace vellgard
