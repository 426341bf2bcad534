/*
 * Holds compile-time constants and no logic, grouped in one namespace per subject so that a short
 * name can recur with another value: BUILDING is "t3" under AllianceBuff and "building" under
 * AchievementType. The enums are unscoped but wrapped in a namespace, so an enumerator is written
 * EventCenter::PrizeStatus::PRIZE and turns into an int without a cast, while the way back needs
 * one. Since the other side holds the same values, a number or text changed here alone stops
 * matching; renaming a constant is harmless as long as its value stays.
 */
#pragma once

// Alliances, events, chat and mail: values shared with the server and the data tables.

namespace vellgard::Constant {

namespace Alliance {
// Ranks and DIP_ values share this namespace and both start at 1, so a bare 1 is Chancellor or
// DIP_FRIENDLY depending on the field. Both are plain ints, and the compiler won't catch a mix-up.
inline constexpr int Chancellor = 1;
inline constexpr int ViceChancellor = 2;
inline constexpr int Officer = 3;
inline constexpr int DefenseMinister = 4;
inline constexpr int DeputyDefenseMinister = 5;
inline constexpr int Member = 6;
inline constexpr int DIP_FRIENDLY = 1;
inline constexpr int DIP_HOSTILE = 2;
inline constexpr int DIP_NEUTRAL = 3;
}  // namespace Alliance

namespace AllianceBuff {
// These are char arrays: == between two of them compares addresses. Make one side a std::string or
// std::string_view to compare the text.
inline constexpr char TRAIN[] = "t1";
inline constexpr char SHOP[] = "t2";
inline constexpr char BUILDING[] = "t3";
inline constexpr char GENERALEXP[] = "t4";
inline constexpr char VAULT[] = "t5";
inline constexpr char ALLIANCETRANSPORTLOAD[] = "t6";
inline constexpr char PROTECTION[] = "t7";
}  // namespace AllianceBuff

namespace AllianceRequestType {
// REINFORCE is 0, so a zeroed request type reads as a reinforcement and not as unset.
inline constexpr int REINFORCE = 0;
inline constexpr int RESOURCE = 1;
}  // namespace AllianceRequestType

namespace AllianceWallType {
enum Type : int {
  NORMAL = 1,
  NOTICE = 2,
  WARINFO = 3,
};
}  // namespace AllianceWallType

namespace RequireCategory {
enum Type : int {
  AllianceLevel = 0,
  // Shares its name with the AllianceBuff namespace above. Before :: lookup finds the namespace;
  // elsewhere in this scope the bare name means this enumerator.
  AllianceBuff = 1,
  AlliancePoint = 2,
  Resource = 3,
};
}  // namespace RequireCategory

namespace EventCenter {
// Digits kept as text, so they match the string "2" and not the number 2.
inline constexpr char PRIZEOPEN[] = "2";
inline constexpr char CANVIEWDETAIL[] = "1";
}  // namespace EventCenter

namespace EventCenter::EventCenterType {
enum Type : int {
  // The numbers run from 1 to 12, then jump to 18 and to 24 through 27. They can't serve as a
  // dense array index or a loop range.
  EVENT_BOSS_FIGHT = 1,
  EVENT_PURCHASE_ITEM = 2,
  EVENT_SPEND_CURRENCY = 3,
  EVENT_TRAIN_TROOP = 4,
  EVENT_LEVELUP_KNIGHT = 5,
  EVENT_EXPAND_KINGDOM = 6,
  EVENT_UPGRADE_BUILDING = 7,
  EVENT_TOURNAMENT_MIGHT = 8,
  EVENT_PVE_TOTALSCORE = 9,
  EVENT_PVE_MIGHTKILLED = 10,
  EVENT_SERIES = 11,
  EVENT_SPEND_N_GET = 12,
  EVENT_WORLDBOSS = 18,
  EVENT_BRIMHOLT = 24,
  EVENT_GOBLINCAVERNMIGHTKILL = 25,
  EVENT_LADDERWAR = 26,
  EVENT_DRAGONBOSS = 27,
};
}  // namespace EventCenter::EventCenterType

namespace EventCenter::RewardType {
enum Type : int {
  // Ranked prizes are 1 and 4, unranked ones 2 and 3, so neither a bit nor a range separates them;
  // compare with each value by name.
  RANK_CERTAINPRIZE = 1,
  NORANK_RANDOMPRIZE = 2,
  NORANK_CERTAINPRIZE = 3,
  RANK_RANDOMPRIZE = 4,
  GOAL = 5,
  BRIMHOLT = 6,
};
}  // namespace EventCenter::RewardType

namespace EventCenter::PrizeStatus {
enum Type : int {
  // A test for non-zero is not enough to find a prize still to be taken, because HAVEGOTPRIZE is
  // non-zero as well.
  NOPRIZE = 0,
  PRIZE = 1,
  HAVEGOTPRIZE = 2,
};
}  // namespace EventCenter::PrizeStatus

namespace EventCenter::CriteriaType {
enum Type : int {
  LEVEL = 1,
  MIGHT = 2,
  REGISTRATION_DATE = 3,
};
}  // namespace EventCenter::CriteriaType

namespace EventCenter::EventComponentType {
// Each text repeats its constant's name, but the text is the value that has to match: rename a
// constant and the string must stay.
inline constexpr char EventDetailEventTitle[] = "EventDetailEventTitle";
inline constexpr char EventDetailRank[] = "EventDetailRank";
inline constexpr char EventDetailRewardClaim[] = "EventDetailRewardClaim";
inline constexpr char EventDetailTimeBar[] = "EventDetailTimeBar";
inline constexpr char EventDetailCriteria[] = "EventDetailCriteria";
inline constexpr char EventDetailSpendNGet[] = "EventDetailSpendNGet";
// The SpendNGet set covers title, time bar and reward claim but has no rank, while the Brimholt
// set has all four. Appending a suffix to a base name therefore doesn't always give a listed
// component.
inline constexpr char EventDetailEventTitleSpendNGet[] = "EventDetailEventTitleSpendNGet";
inline constexpr char EventDetailTimeBarSpendNGet[] = "EventDetailTimeBarSpendNGet";
inline constexpr char EventDetailRewardClaimSpendNGet[] = "EventDetailRewardClaimSpendNGet";
inline constexpr char EventDetailEventTitleBrimholt[] = "EventDetailEventTitleBrimholt";
inline constexpr char EventDetailRankBrimholt[] = "EventDetailRankBrimholt";
inline constexpr char EventDetailRewardClaimBrimholt[] = "EventDetailRewardClaimBrimholt";
inline constexpr char EventDetailTimeBarBrimholt[] = "EventDetailTimeBarBrimholt";
}  // namespace EventCenter::EventComponentType

namespace EventCenter::EventCenterStage {
enum Type : int {
  EVENT_STAGE_UNKNOWN = 0,
  EVENT_STAGE_PREPARING = 1,
  EVENT_STAGE_STARTED = 2,
  EVENT_STAGE_REWARDING = 3,
  EVENT_STAGE_FINISHED = 4,
};
}  // namespace EventCenter::EventCenterStage

namespace EventCenter::EventRewardStage {
enum Type : int {
  // The numbers are not a scale of progress: a test for >= REWARD_AVAILABLE would also accept
  // REWARD_NOREWARD (3) and REWARD_CLAIMED (4).
  REWARD_INAVAILABLE = 0,
  REWARD_CALCULATING = 1,
  REWARD_AVAILABLE = 2,
  REWARD_NOREWARD = 3,
  REWARD_CLAIMED = 4,
};
}  // namespace EventCenter::EventRewardStage

namespace LadderWarRewardStatus {
// Values 1 to 4 agree with EventCenter::EventRewardStage, and only the name of 0 differs. The two
// lists are separate, so a change to one doesn't carry over to the other.
inline constexpr int DEFAULT = 0;
inline constexpr int REWARD_CALCULATING = 1;
inline constexpr int REWARD_AVAILABLE = 2;
inline constexpr int REWARD_NOREWARD = 3;
inline constexpr int REWARD_CLAIMED = 4;
}  // namespace LadderWarRewardStatus

namespace FestivalThemeCategory {
enum Type : int {
  Normal = 1,
  HallowsDay = 2,
  Christmas = 3,
  Valentine = 4,
  StarsilverChest = 5,
};
}  // namespace FestivalThemeCategory

namespace ChatType {
// The spelling "globle" is part of the shared value and has to stay as it is on both sides.
inline constexpr char CHAT_GLOBLE[] = "globle";
inline constexpr char CHAT_WHISPER[] = "whisper";
inline constexpr char CHAT_ALLIANCE[] = "alliance";
inline constexpr char CHAT_OFFICER[] = "officer";
// The text can't be worked out from the constant's name: the request is "alliance_req", yet its
// answer below is "alc_rq_answer".
inline constexpr char CHAT_ALCREQUEST[] = "alliance_req";
inline constexpr char CHAT_ALCRQANSWER[] = "alc_rq_answer";
inline constexpr char CHAT_ALLIANCEBOSS[] = "alliance_boss";
inline constexpr char CHAT_RENAME[] = "rename";
inline constexpr char CHAT_RULE[] = "rule";
inline constexpr char CHAT_NO_USER[] = "noUser";
inline constexpr char CHAT_EXCEPTION[] = "exception";
inline constexpr char CHAT_AWARD[] = "award";
inline constexpr char HELP_FOUNDER_INITIATE[] = "fInitiate";
inline constexpr char HELP_FOUNDER_FEEDBACK[] = "fFeedback";
inline constexpr char HELP_HELPER_CONFIRM[] = "hConfirm";
inline constexpr char HELP_HELPER_FEEDBACK[] = "hFeedback";
inline constexpr char CHAT_LEVEL_REQUIREMENT[] = "levelRequirement";
inline constexpr char CHAT_AWARD_DRAGON[] = "award_dragon";
}  // namespace ChatType

namespace ChatInputBox {
inline constexpr char HIDE[] = "hide";
inline constexpr char RETURN[] = "return";
inline constexpr char MOVESPEED[] = "speed";
}  // namespace ChatInputBox

namespace InputBoxGuid {
enum Type : int {
  CHAT = 1,
  ALLIANCEWALL = 2,
};
}  // namespace InputBoxGuid

namespace MAIL {
// Each box has its own figure, so one can change without the others; reports already differ, with
// 1000 against 500.
inline constexpr int INBOX_COUNT = 500;
inline constexpr int SYS_COUNT = 500;
inline constexpr int OUTBOX_COUNT = 500;
inline constexpr int REPORT_COUNT = 1000;
}  // namespace MAIL

namespace MessageType {
enum Type : int {
  AllianceInvite = 1,
};
}  // namespace MessageType

namespace UserSetting {
// BLOCK_USER is 0 and so counts as false; compare with the constant instead of testing for
// non-zero.
inline constexpr int BLOCK_USER = 0;
inline constexpr int IGNORE_USER = 1;
}  // namespace UserSetting

namespace PlayerSettings {
inline constexpr char AllianceBlockInvitations[] = "2";
}  // namespace PlayerSettings

namespace AchievementType {
inline constexpr char BUILDING[] = "building";
// The value is spelt "research", unlike the constant, so a search for one won't find the other.
inline constexpr char RESERACH[] = "research";
inline constexpr char FTE[] = "fte";
inline constexpr char MIGHT[] = "might";
inline constexpr char QUEST[] = "quest";
inline constexpr char WILDER[] = "wilder";
inline constexpr char BATTLE[] = "battle";
inline constexpr char STORYCARD[] = "story";
}  // namespace AchievementType

namespace AchievementCountType {
inline constexpr char LEVEL[] = "level";
inline constexpr char NUMBER[] = "number";
inline constexpr char SUM[] = "sum";
}  // namespace AchievementCountType

namespace AchivementTargetIdType {
inline constexpr char EACH[] = "each";
inline constexpr char ANY[] = "any";
}  // namespace AchivementTargetIdType

namespace GamecenterCompType {
inline constexpr char LEADER_BOARD[] = "leaderboard";
inline constexpr char ACHIEVEMENT[] = "achievement";
inline constexpr char INVITE_FRIEND[] = "inviteFri";
}  // namespace GamecenterCompType

namespace GamecenterPostStatus {
// OVER_TIME is 0, so a zeroed status reads as timed out and not as "nothing sent yet".
inline constexpr int OVER_TIME = 0;
inline constexpr int SENDING = 1;
inline constexpr int SUCCESS = 2;
}  // namespace GamecenterPostStatus

}  // namespace vellgard::Constant
