// The names of the keys of the feature tutorials' data files, and the values that their steps use.
#pragma once

namespace vellgard {

// Gathers the strings and numbers that tutorial code compares with its data, so that each is
// spelled in one place. The nested structs only group the names: everything is a compile-time
// constant, and no object is needed to use it. Where the text of a constant serves as a key, it is
// the text and not the member's name that has to match the data, and the two differ in several
// places. A changed text therefore needs the same change in the data that uses it.
struct NewFteConstants {
  // NewFteConditions.cpp writes the dot as a literal where it splits its paths, so changing this
  // constant alone would not change how those are read.
  static constexpr char TraceObjPath_Separator = '.';

  /// Keys of a tutorial in the list file.
  struct FteNodeKey {
    // Steps have keys of the same text, such as "Id", "Name" and "FakeDatas", so a key alone does
    // not tell which of the two nodes it was found in.
    static constexpr const char* Id = "Id";
    static constexpr const char* Type = "Type";
    static constexpr const char* Name = "Name";
    static constexpr const char* Description = "Description";
    static constexpr const char* IsCanSkip = "IsCanSkip";
    // In the code that tests conditions, the members of such an object are the conditions
    // themselves, keyed by the names in ConditionTypeKey.
    static constexpr const char* OpenConditions = "OpenConditions";
    static constexpr const char* CompleteConditions = "CompleteConditions";
    static constexpr const char* FakeDatas = "FakeDatas";
    static constexpr const char* Rewards = "Rewards";
    static constexpr const char* StepsFileName = "StepsFileName";
    static constexpr const char* UpdateMenu = "UpdateMenu";
  };

  /// Keys of a step in a steps file.
  struct StepNodeKey {
    static constexpr const char* Id = "Id";
    static constexpr const char* Name = "Name";
    static constexpr const char* IsCanSkip = "IsCanSkip";
    // The member's name and its text are spelled differently; the data has to use
    // "IsNotifyServer".
    static constexpr const char* IsNofityServer = "IsNotifyServer";
    static constexpr const char* SkipPhpNames = "SkipPhpNames";
    static constexpr const char* FakeDatas = "FakeDatas";
    static constexpr const char* CompleteConditions = "CompleteConditions";
    static constexpr const char* Rewards = "Rewards";
    static constexpr const char* GuideAction = "GuideAction";
    // The text shares little with the member's name, so a search of the data has to be for
    // "IsFinish_NoticeServer".
    static constexpr const char* NoticeServerDoneAtThisStep = "IsFinish_NoticeServer";
    static constexpr const char* IsVistaFte = "IsVistaFte";
    static constexpr const char* IsVistaTab = "IsVistaTab";
    static constexpr const char* HasDialog = "HasDialog";
    static constexpr const char* HasNextArrow = "HasNextArrow";
    static constexpr const char* HasPlayButton = "HasPlayButton";
    static constexpr const char* DialogAvatar = "DialogAvatar";
    static constexpr const char* DialogContent = "DialogContent";
    static constexpr const char* DialogLayout = "DialogLayout";
    static constexpr const char* IsTileObject = "IsTileObject";
    static constexpr const char* HasGuideArrow = "HasGuideArrow";
    static constexpr const char* GuideArrowLayout = "GuideArrowLayout";
    static constexpr const char* StepDoneFunctionName = "StepDoneFunctionName";
    // Here the text has the same spelling as the member, so "StepDoneReciver" is what the data
    // must contain. Correcting one side alone would break the match.
    static constexpr const char* StepDoneReciver = "StepDoneReciver";
    static constexpr const char* StepDoneFunctionParams = "StepDoneFunctionParams";
    static constexpr const char* HasHighlightBorder = "HasHighlightBorder";
    static constexpr const char* HighlightLayout = "HighlightLayout";
    static constexpr const char* TraceUIObject = "TraceUIObject";
    static constexpr const char* HasDragIndicator = "HasDragIndicator";
    static constexpr const char* IndicatorText = "IndicatorText";
    static constexpr const char* TraceDragDroppedTargetObj = "TraceDragDroppedTargetObj";
    static constexpr const char* TraceTargetType = "TraceTargetType";
    static constexpr const char* TraceSourceType = "TraceSourceType";
    static constexpr const char* WaitTime = "WaitTime";
  };

  /// Keys of the made-up and the real rewards of a tutorial or a step.
  struct RewardsKey {
    // Items, Gears and Knights each name a group, and the keys that follow each of them carry its
    // prefix.
    static constexpr const char* Items = "Items";
    static constexpr const char* ItemId = "ItemId";
    static constexpr const char* ItemCount = "ItemCount";
    static constexpr const char* Gears = "Gears";
    static constexpr const char* GearId = "GearId";
    static constexpr const char* GearCount = "GearCount";
    static constexpr const char* GearStarLevel = "GearStarLevel";
    static constexpr const char* GearSkillLevel = "GearSkillLevel";
    // The four skills have a numbered key each, counted from 1, and not a list under one key.
    static constexpr const char* GearSkill1 = "GearSkill1";
    static constexpr const char* GearSkill2 = "GearSkill2";
    static constexpr const char* GearSkill3 = "GearSkill3";
    static constexpr const char* GearSkill4 = "GearSkill4";
    static constexpr const char* Knights = "Knights";
    static constexpr const char* KnightId = "KnightId";
    static constexpr const char* KnightLevel = "KnightLevel";
  };

  /// The kinds of condition that open a tutorial.
  struct ConditionTypeKey {
    // These are matched by containment: a member's key may carry more text around the name. A new
    // name must neither contain one of these nor be contained in one, or the order of registration
    // decides which kind is made.
    static constexpr const char* PrevFteId = "PrevFteId";
    static constexpr const char* Building = "Building";
    static constexpr const char* OpenMenu = "OpenMenu";
    static constexpr const char* OpenVistaMenu = "OpenVistaMenu";
    static constexpr const char* TabControlIndex = "TabControlIndex";
    static constexpr const char* ClickWorldMap = "ClickWorldMap";
    // The value under this key is compared with the order of the current city, so it is a position
    // and not a city id.
    static constexpr const char* ClickCity = "ClickCity";
    // The value is the member path of a list row, given as plain text.
    static constexpr const char* KnightAtHome = "KnightAtHome";
    // Unlike KnightAtHome, this takes an object with two members, "Knight" for the row's path and
    // "Skill" for the skill.
    static constexpr const char* KnightCanLearn = "KnightCanLearn";
  };

  struct FteActionOp {
    static constexpr const char* ShowTabFlag = "ShowTabFlag";
    static constexpr const char* ShowDialog = "ShowDialog";
    static constexpr const char* GuideButton = "GuideButton";
    static constexpr const char* GuideDragDrop = "GuideDragDrop";
  };

  struct GUILayout {
    static constexpr const char* Top = "Top";
    static constexpr const char* Bottom = "Bottom";
    static constexpr const char* Left = "Left";
    static constexpr const char* Right = "Right";
    static constexpr const char* Center = "Center";
    static constexpr const char* TopCenter = "TopCenter";
    static constexpr const char* BottomCenter = "BottomCenter";
    static constexpr const char* Wrap = "Wrap";
    // The four arrow directions drop the prefix in their text: ArrowUpwards is "Upwards".
    static constexpr const char* ArrowUpwards = "Upwards";
    static constexpr const char* ArrowDownwards = "Downwards";
    static constexpr const char* ArrowLeftwards = "Leftwards";
    static constexpr const char* ArrowRightwards = "Rightwards";
  };

  struct TraceObjectType {
    static constexpr const char* UIObject = "UIObject";
    static constexpr const char* SceneObject = "SceneObject";
  };

  struct DoneFunctionType {
    static constexpr const char* HitSlot = "HitSlot";
    static constexpr const char* BtnHandler = "BtnHandler";
  };

  struct AvatarName {
    // The text has a suffix that the member's name lacks.
    static constexpr const char* Halvek = "HalvekAvatar";
  };

  struct FteName {
    // BeginStep in NewFte.cpp compares a tutorial's name with this whole text, space and digit
    // included, before it sets the city zoom. A tutorial renamed in the data would run without
    // that zoom.
    static constexpr const char* Reedmere = "Reedmere City1";
  };

  struct FteIds {
    static constexpr int ChangeEquipFteId = 10002;
  };

  struct TaskType {
    // Lies below all the kinds that follow, which start at 0, so it cannot be taken for one of
    // them.
    static constexpr int InValid = -1;
    // The numbers are not consecutive, so they serve for comparison and not as indexes into a
    // table.
    static constexpr int PlotLine = 0;
    static constexpr int BranchLine = 5;
    static constexpr int Daily = 10;
    static constexpr int NewGuideOnce = 15;
    static constexpr int NewGuideRepeate = 16;
  };
};

}  // namespace vellgard
