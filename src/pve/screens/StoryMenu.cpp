// The story told before a chapter or a level: its lines one at a time, each in a speech box that slides in from its
// speaker's side, appears in place or follows a faded box. The other side's last box waits behind a veil. After
// the last line, or a tap on Skip, the menu closes and runs what was to follow.
#include <optional>

#include "app/Datas.h"
#include "core/Global.h"
#include "pve/StoryNode.h"
#include "pve/screens/DialogItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class StoryMenu : public NuvexMenu {
  VG_CLASS(StoryMenu, NuvexMenu)
 public:
  // What Update waits for: Normal waits for a request for the next line, FadeOut for the leaving
  // box to be gone, and the others for the arriving box to come to rest.
  enum AnimState { NPCIn = 0, NPCOut, CharacterIn, CharacterOut, UpdateText, FadeOut, Normal };

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  bool OnBackButton() override;
  void TheEnd();

 protected:
  void DrawMask() override;
  void DrawBackground() override {}
  void DrawItem() override;

 private:
  static constexpr float kVeilOpacity = 0.5f;
  static constexpr Vec2 kNPCRest{0, 20}, kPlayerRest{0, 13.7f};

  Ref<DialogItem> createNewDialog();
  void updateDialogs();
  void handleNextStep();
  void getNextNode();
  /// Makes the line of that step the following one.
  void loadFollowing(int stepId);
  void resetEndPos();
  void fillConversation(const Hash& line, ConversationNode& node);
  void destroy(Ref<DialogItem>& box);
  Hash lineOf(int stepId) const { return m_data.child("step" + std::to_string(stepId)); }
  // Past the end of the list it gives an id above the last one, which getNextNode takes as the
  // end. For steps 1, 2 and 5, index 2 gives 5 and index 3 gives 6.
  int stepIdAt(std::size_t index) const {
    return index < m_StepIdList.size() ? Hash::leaf(m_StepIdList[index]).toInt() : endStepId + 1;
  }

  Ref<Label> newBG;
  Ref<DialogItem> NPCDialog, CharactorDialog;
  Ref<Button> btnSkip;
  /// The boxes are drawn in this rectangle, so that their resting places are measured from its corner.
  Rect stage{0, 540, 640, 420};

  // A box passes through these slots: it is prepared as NextDialog, read as CurDialog, then either
  // leaves as OutDialog or waits as OtherSideDialog until its side speaks again. Moving a box must
  // empty its old slot, or it would be drawn twice.
  Ref<DialogItem> CurDialog, OtherSideDialog, OutDialog, NextDialog;
  int endStepId = 0;
  std::optional<StoryNode> _CurStoryNode, _NextStoryNode;
  std::optional<ConversationNode> _CurConverNode, _NextConverNode;
  Hash m_data;
  std::vector<std::string> m_StepIdList;
  std::size_t nextIndex = 0;
  AnimState m_state = Normal;
  Vec2 m_EndPos{};
  StoryNodeType m_nodeType = StoryNodeType::common;
  Hash nodeParam;
  // True only while a line is in place and the next may be asked for. handleNextStep closes it and
  // updateDialogs opens it, so taps during a change of boxes are ignored.
  bool mutexOnNextStep = false;
  ClickAction nodeEndFunction;
};

VG_DESCRIBE(StoryMenu) { VG_FIELDS(newBG, NPCDialog, CharactorDialog, btnSkip, stage); }

void StoryMenu::Init() {
  Super::Init();
  m_nodeType = StoryNodeType::common;
  mutexOnNextStep = false;
  m_StepIdList.clear();
  nodeParam = Hash::make();
  for (Ref<DialogItem>* box : {&CurDialog, &OtherSideDialog, &OutDialog, &NextDialog}) destroy(*box);
  nodeEndFunction = nullptr;
  btnSkip->OnClick = guard([this] { TheEnd(); });
}

// Reads what is to follow, the kind of story and its parameters, then files the lines under "step"
// and their own id, so lineOf finds them whatever keys they came with. A story with no steps ends
// at once and still runs what was to follow.
void StoryMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  nodeParam = Hash::make();
  const Hash story = Hash::fromValue(param);
  if (story.has("endFunc")) nodeEndFunction = ClickAction::fromValue(story.at("endFunc.endFunc").value());
  if (story.has("NodeType")) m_nodeType = static_cast<StoryNodeType>(story.at("NodeType.NodeType").toInt());
  if (story.has("param"))
    for (const auto& [key, value] : story.child("param")) nodeParam.set(key, value);

  m_data = Hash::make();
  const Hash narratives = story.child("narratives");
  m_StepIdList = sortedStepIds(narratives);
  if (narratives)
    for (const Hash& line : narratives.values()) m_data.set("step" + std::to_string(line.child("id").toInt()), line);
  if (m_StepIdList.empty()) return TheEnd();

  endStepId = Hash::leaf(m_StepIdList.back()).toInt();
  // Index 0 is loaded just below, so the first line's successor is looked up at index 1.
  nextIndex = 1;
  loadFollowing(Hash::leaf(m_StepIdList.front()).toInt());

  NextDialog = createNewDialog();
  // The state has to be set before resetEndPos, which takes the slide direction from it. The
  // opening box uses this slide for either speaker, while its resting place still depends on who
  // speaks.
  m_state = CharacterIn;
  NextDialog->SetDisable(false);
  resetEndPos();
}

void StoryMenu::fillConversation(const Hash& line, ConversationNode& node) {
  node.mergeDataFrom(line, m_nodeType, nodeParam);
}

// Copies the template of the coming speaker's side and fills it with the coming line. Both next
// nodes must be loaded first. Start and end of the movement are set to the same point, so the box
// stays put until resetEndPos gives it a goal.
Ref<DialogItem> StoryMenu::createNewDialog() {
  const DialogItem& original = _NextStoryNode->characterType == StoryNode::player ? *CharactorDialog : *NPCDialog;
  DialogItem& box = engine::clone(original, &node());
  box.SetCharacterType(_NextStoryNode->characterType);
  box.Init(*_NextConverNode);
  box.SetDisable(false);
  box.initAnimPos({box.rect.x, box.rect.y}, {box.rect.x, box.rect.y});
  return Ref<DialogItem>(&box);
}

void StoryMenu::destroy(Ref<DialogItem>& box) {
  if (box) UIObject::TryDestroy(box.get());
  box = {};
}

void StoryMenu::Update() {
  Super::Update();
  if (CurDialog) CurDialog->Update();
  if (OutDialog) OutDialog->Update();
  switch (m_state) {
    case Normal:
      return;
    case FadeOut:
      // Without a leaving box there is nothing to wait for and the next one slides in straight
      // away.
      if (OutDialog && OutDialog->getUpdateState() != DialogItem::outImmediate) return;
      m_state = _NextStoryNode && _NextStoryNode->characterType == StoryNode::player ? CharacterIn : NPCIn;
      resetEndPos();
      return;
    default:
      if (!NextDialog || NextDialog->getUpdateState() != DialogItem::normal) return;
      if (OutDialog) {
        OutDialog->setUpdateState(DialogItem::outImmediate);
        destroy(OutDialog);
      }
      updateDialogs();
  }
}

// Makes the arrived box the current one and prepares the one after it. The nodes are copied before
// getNextNode, which finds the successor through the current node and overwrites the next one.
// NextDialog is handed over before createNewDialog fills it again. After the last line it stays
// empty, and the next request ends the story.
void StoryMenu::updateDialogs() {
  NextDialog->setUpdateState(DialogItem::normal);
  _CurStoryNode = _NextStoryNode;
  _CurConverNode = _NextConverNode;
  NextDialog->SetDisable(true);
  NextDialog->Setshowbg(true);
  getNextNode();
  CurDialog = std::exchange(NextDialog, {});
  CurDialog->startTyping();
  if (_NextStoryNode) NextDialog = createNewDialog();
  destroy(OutDialog);
  mutexOnNextStep = true;
  m_state = Normal;
}

void StoryMenu::getNextNode() {
  if (!_CurStoryNode || _CurStoryNode->NextStepId > endStepId) {
    _NextStoryNode.reset();
    _NextConverNode.reset();
    return;
  }
  loadFollowing(_CurStoryNode->NextStepId);
}

// Each call moves nextIndex on, so it must run once per step and in list order. The order
// parameter is set before the conversation is filled, because nodeParam is passed along to it.
void StoryMenu::loadFollowing(int stepId) {
  const Hash line = lineOf(stepId);
  _NextStoryNode.emplace();
  _NextStoryNode->mergeDataFrom(line);
  // Replaces any successor read from the line, so the sequence follows the sorted list even where
  // ids have gaps.
  _NextStoryNode->NextStepId = stepIdAt(nextIndex++);
  if (m_nodeType == StoryNodeType::pveLevel || m_nodeType == StoryNodeType::pveChapter)
    nodeParam.set("order", stepId);
  else if (m_nodeType == StoryNodeType::common)
    nodeParam = Hash();
  _NextConverNode.emplace();
  fillConversation(line, *_NextConverNode);
}

// Chooses how the boxes change. The same speaker again gets a new box in place. Another speaker on
// the same side waits until the current box has faded. A speaker on the other side takes over from
// the box waiting there, and the current box goes behind the veil.
void StoryMenu::handleNextStep() {
  if (!mutexOnNextStep) return;
  if (!_CurStoryNode || !_NextStoryNode || _NextStoryNode->StepId > endStepId || !NextDialog) return TheEnd();
  const StoryNode& next = *_NextStoryNode;
  const std::string& speaker = _NextConverNode->NPCName;
  if (speaker == _CurConverNode->NPCName) {
    m_state = UpdateText;
    OutDialog = CurDialog;
    resetEndPos();
    NextDialog->setUpdateState(DialogItem::inImmediate);
  } else if (next.characterType == _CurStoryNode->characterType) {
    OutDialog = CurDialog;
    m_state = FadeOut;
    OutDialog->setUpdateState(DialogItem::fadeOut);
  } else {
    // Takes the waiting box out so that the current one can have its slot. If A, B and A speak
    // from opposite sides, A's first box waits while B speaks, then is swapped in place for A's
    // second line.
    if (OtherSideDialog) OutDialog = std::exchange(OtherSideDialog, {});
    if (OutDialog && OutDialog->getData().NPCName == speaker) {
      m_state = UpdateText;
      resetEndPos();
      NextDialog->setUpdateState(DialogItem::inImmediate);
    } else if (OutDialog) {
      m_state = FadeOut;
      OutDialog->setUpdateState(DialogItem::fadeOut);
    } else {
      m_state = next.characterType == StoryNode::player ? CharacterIn : NPCIn;
      resetEndPos();
    }
    OtherSideDialog = CurDialog;
    OtherSideDialog->SetDisable(false);
  }
  CurDialog = {};
  mutexOnNextStep = false;
}

void StoryMenu::resetEndPos() {
  if (!NextDialog || !_NextStoryNode) return;
  m_EndPos = _NextStoryNode->characterType == StoryNode::player ? kPlayerRest : kNPCRest;
  if (m_state == NPCIn) NextDialog->setUpdateState(DialogItem::inToLeft);
  if (m_state == CharacterIn) NextDialog->setUpdateState(DialogItem::inToRight);
  NextDialog->setEndPos(m_EndPos);
}

// Takes the follow-up out of the field before the menu closes, so it runs from a local copy after
// the pop and a second call cannot run it again.
void StoryMenu::TheEnd() {
  for (Ref<DialogItem>* box : {&CurDialog, &OtherSideDialog, &OutDialog, &NextDialog}) destroy(*box);
  mutexOnNextStep = false;
  const ClickAction after = std::exchange(nodeEndFunction, nullptr);
  MenuMgr::Instance().PopMenu("StoryMenu");
  after();
}

void StoryMenu::OnPopOver() {
  Super::OnPopOver();
  m_StepIdList.clear();
  // Covers a close that did not go through TheEnd; after TheEnd the slots are already empty and
  // destroy passes over them.
  for (Ref<DialogItem>* box : {&CurDialog, &OtherSideDialog, &OutDialog, &NextDialog}) destroy(*box);
}

bool StoryMenu::OnBackButton() {
  TheEnd();
  return true;
}

void StoryMenu::handleNotification(const std::string& type, const Value& body) {
  if (type == "next_con") return handleNextStep();
  if (type != "res loaded") return;
  const std::string name = body.toString();
  for (const Ref<DialogItem>& box : {OutDialog, CurDialog, NextDialog})
    if (box && box->portraitName() == name) box->loadOTACallback();
}

void StoryMenu::DrawMask() {
  const GuiScope restore;
  Gui::setColor(Color::black().withAlpha(kVeilOpacity));
  newBG->Draw();
}

// The order makes the dimming: the waiting box goes under the veil, the active boxes and the Skip
// button over it. The button is drawn outside the stage group, so its place is not measured from
// the stage's corner.
void StoryMenu::DrawItem() {
  if (OtherSideDialog) {
    const GuiGroup group(stage);
    OtherSideDialog->Draw();
  }
  DrawMask();
  {
    const GuiGroup group(stage);
    for (const Ref<DialogItem>& box : {OutDialog, CurDialog, NextDialog})
      if (box) box->Draw();
  }
  btnSkip->Draw();
}

}  // namespace vellgard
