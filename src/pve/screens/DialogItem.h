// One speech box of a campaign story: the speaker's portrait and name, and a bubble whose text is typed out. The
// whole box is one tap area: a tap while the text is typing shows all of it, the next asks the story for its next
// line. The story menu moves the box in and out through its update state.
#pragma once

#include <memory>
#include <string>

#include "pve/StoryNode.h"
#include "tutorial/first_time/FTEElements.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

class DialogItem : public FullClickItem {
  VG_CLASS(DialogItem, FullClickItem)
 public:
  enum UpdateState { normal = 0, inImmediate, outImmediate, fadeOut, fadeIn, inToLeft, inToRight, wait };

  /// Off the screen, where a box goes once it has left.
  static constexpr float kOffScreenX = 1000;

  void Init(const ConversationNode& line);
  void SetCharacterType(StoryNode::CharacterType type) { characterType = type; }
  void initAnimPos(Vec2 current, Vec2 aimed) {
    m_CurPos = current;
    m_DesirePos = aimed;
  }
  void setEndPos(Vec2 position) { endPos = position; }
  void setUpdateState(UpdateState state);
  UpdateState getUpdateState() const { return curState; }
  const ConversationNode& getData() const { return m_data; }
  /// True shows the tap area and the arrow, false hides them.
  void SetDisable(bool show);
  void Setshowbg(bool show) { showbg = show; }
  void startTyping() { Conversation.startTyping(); }
  void loadOTACallback();
  const std::string& portraitName() const { return resName; }
  bool typingDone() const { return showNextBtn; }
  void endTyping(const Value& = {});
  void gotoNext(const Value& = {});

  void Update() override;
  void Draw() override;

  SimpleLabel BG;
  Ref<Label> NameLable, avatar;
  TypingText Conversation;
  /// Shown beside the arrow once the whole line can be read.
  SimpleLabel hint;

 private:
  void onEndTyping();
  void normalDraw();
  void slideInDraw();
  void slide(float step);
  void drawPortrait();
  void changeStateToOutImm();

  std::unique_ptr<FTENPCNextButton> nextButton;
  bool showbg = false, showNextBtn = false;
  UpdateState curState = normal;
  Vec2 endPos{}, m_CurPos{}, m_DesirePos{};
  StoryNode::CharacterType characterType = StoryNode::NPC;
  ConversationNode m_data;
  float m_alphaPer = 0;
  float waitLeft_ = -1;
  Picture tex;
  std::string resName;
};

}  // namespace vellgard
