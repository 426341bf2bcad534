// The lines of a campaign story: where each stands in the sequence, who speaks it, and the text that it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"

namespace vellgard {

/// What a story belongs to, which decides where its texts are found.
enum class StoryNodeType { pveLevel = 0, pveChapter = 1, common = 2, periodChapter = 3 };

/// A line's place: its step id, the id of the line after it, and which side speaks it.
class StoryNode : public BaseVO {
 public:
  enum CharacterType { player = 0, NPC = 1 };

  void mergeDataFrom(const Hash& line) override;

  int StepId = 0;
  /// The following line, or the last id + 1 after the last line.
  int NextStepId = 0;
  CharacterType characterType = NPC;
};

/// What a line shows: the speaker's portrait and name, and the key of its text.
class ConversationNode : public BaseVO {
 public:
  /// `param` is the story's table of "Id" and "order"; anything else leaves both 0.
  void mergeDataFrom(const Hash& line, StoryNodeType type, const Hash& param);
  /// The key of a line's text; empty for a type that the game does not know.
  static std::string textKey(const Hash& line, StoryNodeType type, std::int64_t id);
  /// The portrait's name, in lower case. The ruler speaks as one of his own people: his lines name a portrait of
  /// which each race (1 or 2) has its own, under the name and the race's number.
  std::string portraitName(StoryNode::CharacterType speaker, int race) const;

  std::string AvatarImage, NPCName, Conversation;
  std::int64_t Id = 0;
  int order = 0;
};

/// The step ids of a narrative's lines, in ascending numeric order; a missing node has none.
std::vector<std::string> sortedStepIds(const Hash& narratives);

}  // namespace vellgard
