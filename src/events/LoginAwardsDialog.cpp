/*
 * Unpacks the pushed awards into two parallel lists, set keys and their items, and shows one set
 * each time the dialog is pushed. Confirming pops the dialog, moves the position on and pushes it
 * again with an empty parameter, so the lists and the position have to outlive the pop. Each set's
 * key completes the names of its title, description and button texts. The description is cut at
 * its links, which are drawn as separate buttons over the message.
 */
#include "events/LoginAwardsDialog.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "net/http/URLManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/SimpleButton.h"

namespace vellgard {
namespace {

constexpr float kLightSpeed = 32;
constexpr float kLinkGap = 20;

std::string text(const std::string& key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(LoginAwardsDialog) {
  VG_FIELDS(mask, msg, titleIcon, topIcon, labelFrame, tip, btnConfirm, itemList, lightBGtoRight, lightBGtoLeft);
}

// A piece counts as a link because it starts with "http", not because it stood between the tags,
// and the tags are dropped either way. Text A, a link and then text B give the text "AB", one link
// and a piecesBefore of 1.
LoginAwardsDialog::Description LoginAwardsDialog::splitLinks(const std::string& description) {
  Description result;
  int pieces = 0;
  std::size_t at = 0;
  while (at <= description.size()) {
    const std::size_t open = description.find("<a>", at), close = description.find("</a>", at);
    // A tag that is not found gives npos, the largest value, so the minimum falls back to the end
    // of the text.
    const std::size_t end = std::min({open, close, description.size()});
    const std::string piece = description.substr(at, end - at);
    if (!piece.empty()) {
      if (piece.starts_with("http")) {
        result.links.push_back(piece);
        result.piecesBefore.push_back(pieces);
      } else {
        if (pieces == 0) result.firstPiece = piece;
        result.text += piece;
        ++pieces;
      }
    }
    if (end == description.size()) break;
    // Steps over the tag just met, 3 characters for the opening one and 4 for the closing one: an
    // opening tag at 5 resumes the search at 8.
    at = end + (end == open ? 3 : 4);
  }
  return result;
}

void LoginAwardsDialog::Init() {
  Super::Init();
  itemList->Init();
  // With the close button hidden and the back button doing nothing, the confirm button is what
  // moves the player on.
  if (btnClose) btnClose->SetVisible(false);
  btnConfirm->OnClick = guard([this] { onClick(); });
  lightBGtoRight->InitSpeed(kLightSpeed, 1);
  lightBGtoLeft->InitSpeed(kLightSpeed, -1);
  if (!mask->mystyle.normal.background)
    mask->mystyle.normal.background = Picture::load("Textures/UI/background/square_black");
}

void LoginAwardsDialog::OnPush(const Value& param) {
  Super::OnPush(param);
  // A parameter without a Hash leaves the lists and the position as they are, which is how the
  // push from onClick arrives at the next set.
  if (const Hash awards = param.as<Hash>()) {
    listKey.clear();
    listValue.clear();
    for (const std::string& key : awards.keys()) {
      listKey.push_back(key);
      // Added together with its key, so that one index serves both lists, even for a set without
      // items.
      std::vector<Shared<InventoryInfo>>& items = listValue.emplace_back();
      const Hash set = awards.child(key);
      for (const std::string& id : set.keys()) {
        auto item = makeShared<InventoryInfo>();
        item->id = Global::INT32(id);
        item->quant = set.child(id).toInt();
        items.push_back(item);
      }
    }
    listDataPosition = 0;
  }
  // An empty node has nothing to confirm, and the dialog could not be left.
  if (listDataPosition >= sets()) return MenuMgr::Instance().PopMenu(menuName);
  show(listDataPosition);
}

// Needs a set from 0 to sets() - 1, as both lists are indexed unchecked; OnPush tests the upper
// bound first.
void LoginAwardsDialog::show(int set) {
  const std::string& key = listKey[static_cast<std::size_t>(set)];
  const Description description = splitLinks(text("LogInPop.Desc" + key));
  linksURL = description.links;
  linksCount = description.piecesBefore;
  // Measured once, from the first piece of text at the description's width: a link stands that far below the one
  // before it.
  if (msgTextHeight == 0 && !description.firstPiece.empty()) msgTextHeight = msg->GetTxtHeight(description.firstPiece);
  msg->txt = description.text;
  titleIcon->txt = text("LogInPop.Title" + key);
  btnConfirm->txt = text("LogInPop.Button" + key);
  itemList->Clear();
  itemList->Init();
  for (RotateUI* light : {lightBGtoRight.get(), lightBGtoLeft.get()}) {
    light->Begin();
    light->SetVisible(true);
  }
  const auto& items = listValue[static_cast<std::size_t>(set)];
  itemList->SetData(toDataList(items));
  itemList->ResetPos();
  itemList->rect.x = items.size() == 1 ? btnConfirm->rect.x - 50 : itemList->rect.x;
}

void LoginAwardsDialog::onClick() {
  itemList->SetData(DataList{});
  MenuMgr& menus = MenuMgr::Instance();
  menus.PopMenu();
  // Moved on before the test: with two sets, the first click gives 1 and pushes again, the second
  // gives 2 and leaves the dialog closed.
  ++listDataPosition;
  if (listDataPosition < sets()) menus.PushMenu("LoginAwardsDialog", {}, "trans_pop");
}

void LoginAwardsDialog::Update() {
  Super::Update();
  lightBGtoRight->Update();
  lightBGtoLeft->Update();
  itemList->Update();
}

void LoginAwardsDialog::DrawMask() {
  const GuiScope restore;
  Gui::setColor({0, 0, 0, 0.5f});
  mask->Draw();
}

void LoginAwardsDialog::DrawURL() {
  for (std::size_t index = 0; index < linksURL.size(); ++index) {
    SimpleButton link;
    link.mystyle = themeStyle("link");
    link.txt = linksURL[index];
    // With a text height of 30, a link after one piece of text stands 30 + 20 = 50 below the top
    // of the message.
    link.rect = {msg->rect.x, msg->rect.y + static_cast<float>(linksCount[index]) * msgTextHeight + kLinkGap,
                 link.GetWidth(), msgTextHeight};
    link.uiName = "link" + std::to_string(index);
    // The address is captured by copy, so the handler depends neither on this local button nor on
    // linksURL, which show() replaces.
    link.OnClick = [url = linksURL[index]] { URLManager::OpenURL(url); };
    link.Draw();
  }
}

void LoginAwardsDialog::DrawItem() {
  for (UIObject* part :
       std::initializer_list<UIObject*>{btnConfirm.get(), labelFrame.get(), tip.get(), lightBGtoRight.get(),
                                        lightBGtoLeft.get(), topIcon.get(), titleIcon.get(), itemList.get(), msg.get()})
    if (part->visible) part->Draw();
  // Drawn last, so that the links lie over the message text.
  DrawURL();
}

}  // namespace vellgard
