// The pieces of the campaign map screen: the paged chapter view, one page per map, the level markers on a page, the
// lock page over a locked map, the map's key and key counter, and the clouds over the chapter.
#pragma once

#include <array>
#include <vector>

#include "pve/PVEChapter.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class ChapterSub;
class ItemPic;
class PVEMapItem;

/// A cloud drifting over the open part of a chapter; a tap bursts it.
class PVECloud : public UIObject {
  VG_CLASS(PVECloud, UIObject)
 public:
  enum cloudState { normal = 0, fadeout, invisible, rumble, firstShow, disapear, reset };

  void Init() override;
  void reset_(float x, float y, float speed);
  void setState(cloudState state) { curState = state; }
  cloudState getState() const { return curState; }
  void setAlpha(float value) { curAlpha = value; }
  void clickCloud();
  void Update() override;
  void Draw() override;

  Ref<Button> icon;
  cloudState curState = invisible;
  float speed = 0;
  ChapterSub* parentCS = nullptr;  ///< Not owned: the chapter view that places the cloud.
  Vec2 curRect{}, initWH{};
  float curAlpha = 1;
  float endPosX = 0;

 private:
  void move();
};

/// The map's key: it stands on the boss level, and flies to the key counter when a battle brings a key.
class PVELock : public UIObject {
  VG_CLASS(PVELock, UIObject)
 public:
  enum State { invisible = 0, showKey, normal, addKey, addDone };

  void Init() override;
  void SetPos(float x, float y);
  void Update() override;
  void Draw() override;

  Ref<Label> lockIcon, desc, banner;
  float showDelay = 2;
  float keyAlpha = 0;
  float curTime = 0;
  float keyFlashTime1 = 0.6f, keyAnimTime1 = 0.8f, keyStayTime = 1.2f, keyAnimTime2 = 0.7f;
  float flashRate = 1;
  float descAlpha = 0;
  Vec2 keyPos{};
  State state = invisible;
  PVEMapItem* parentMap = nullptr;  ///< Not owned.
  bool bFirstShow = true;

 private:
  void collect(float seconds);
  Rect restRect_{};
};

/// How many of the keys that open the next map the map has.
class PVEKeyBoard : public UIObject {
  VG_CLASS(PVEKeyBoard, UIObject)
 public:
  enum ShowState { invisible = 0, normal };

  void Init() override { State = invisible; }
  void setValue(int curKeys, int maxKeys);
  void Update() override;
  void Draw() override;

  Ref<Label> icon, Numbers;
  ShowState State = invisible;
  int curMaxKey = -1;
};

/// The cover of a locked map, with its key count and the button that unlocks it.
class PVEUnlock : public UIObject {
  VG_CLASS(PVEUnlock, UIObject)
 public:
  enum CurState { invisible = 0, underShow, unlock, disapear, done, idle };

  void Init() override;
  void UpdateKeyCount(int cur, int max);
  void ShowKeyRelatedComponents(bool show);
  void Clear();
  void Update() override;
  void Draw() override;

  Ref<Button> btnUnlock;
  Ref<Label> lockDesc, keyCount, padlock;
  CurState curState = invisible;
  float stateTime = 0;
  PVEMapItem* parentMap = nullptr;  ///< Not owned.
};

/// The time left of a time-period chapter, on its map pages, with the button of its rules.
class PVEPeriodStatus : public UIObject {
  VG_CLASS(PVEPeriodStatus, UIObject)
 public:
  void Init() override;
  void SetMap(const Shared<PVEMap>& shown) { map = shown; }
  void Update() override;
  void Draw() override;

  Ref<Button> btnInfo;
  Ref<Label> timeLeft;
  Shared<PVEMap> map;
};

/// The chest of a time-period map, shown over the locked map after it: claiming it opens that map.
class PVEPeriodReward : public UIObject {
  VG_CLASS(PVEPeriodReward, UIObject)
 public:
  void Init() override;
  void SetMap(const Shared<PVEMap>& locked);
  void Draw() override;

  Ref<Button> btnClaim;
  Ref<Label> labelRewardName, labelRewardInstruction, mask;
  Ref<ItemPic> labelItem;
  PVEMapItem* parentMap = nullptr;  ///< Not owned.
  Shared<PVEMap> map, prevMap;
  float maskAlpha = 0.7f;

 private:
  void claim();
};

/// One level's marker on its map.
class PVELevelItem : public UIObject {
  VG_CLASS(PVELevelItem, UIObject)
 public:
  void Init() override;
  void SetData(const Shared<PVELevel>& level);
  void StopAnim();
  void Update() override;
  void Draw() override;
  void OnOpenStory();
  void OnMarchMenu();
  void OnAllianceBoss();

  Ref<Button> btn;
  Ref<Label> locklbl, victFlag, headInMap, lblRemainTime;
  Shared<PVELevel> m_data;
  PVEMapItem* parentMap = nullptr;  ///< Not owned.
  renderState curState = renderState::invisible;
  lItemPos pos = lItemPos::normal;
  float partialdur = 4.8f, lockEndDur = -3;
  float iconAlpha = 1, lockAlpha = 1, iconBlack = 1;
  float flagHoldTime = 0.8f, flagAlpha = 1, flagEndY = 0, rgbRateH2N = 1;
  bool showFadeInAnim = false;
  float targetAlpha = 0;
  bool showTime = false;

 private:
  void enterState();
  void stepState(float seconds);
  void placeFlag();
  Rect iconRest_{}, lockRest_{};
};

/// One page of the chapter view: a map with its markers, pointer, key and lock page.
class PVEMapItem : public ListItem {
  VG_CLASS(PVEMapItem, ListItem)
 public:
  static constexpr int kMostLevels = 10;

  void Init() override;
  void SetRowData(const Value& data) override;
  void UpdateData() override;
  void UpdateUI();
  void Update() override;
  void Draw() override;
  void UnlockMap();
  void PlayUnlockAnim();
  void UnlockData();
  void UpdateLockState(PVELock::State state, float delay);
  void SetdropState(int state);
  void Clear();

  Ref<Label> maplayout, line, drop, bossAvata, leveDesc, TitleBG, Title;
  Ref<PVEKeyBoard> keyBoard;
  Ref<PVEPeriodStatus> periodStatus;
  Ref<PVEPeriodReward> rewardPage;
  Ref<PVELock> keyItem;
  Ref<PVEUnlock> lockPage;
  std::vector<Ref<PVELevelItem>> levels;
  Ref<PVELevelItem> allianceBossLevel;
  Shared<PVEMap> map;
  Shared<PVEChapter> curChapter;
  bool bossLoaded = false;
  int lvlCount = 0;
  int moveDrop = 0;
  float dropAlpha = 1;
  Rect baseRect{0, 0, 140, 53.5f};
  float shakeTime = 0.6f;
  double dtime = 0;

 private:
  void bindMarkers(bool settle);
  void stepPointer(float seconds);
  bool keyShowsNow() const;
  Shared<PVEMap> previousMap() const;
};

/// The chapter's maps as pages, and the clouds over them.
class ChapterSub : public UIObject {
  VG_CLASS(ChapterSub, UIObject)
 public:
  void Init() override;
  void SetData(const Shared<PVEChapter>& chapter);
  void UpdateData();
  void Clear();
  void DisableTouch(bool disable);
  void DisapearClouds();
  bool canResetClouds() const;
  void resetClouds();
  void UpdateUntouchArea(float x, float y, float width, float height) { untouchable = {x, y, width, height}; }
  void Update() override;
  void Draw() override;
  int CurrentPage() const { return list->GetCurentPage(); }
  /// The map of the page in view, if it shows one.
  Shared<PVEMap> currentMap() const;
  /// The boards of the campaign, opened on the map in view.
  void openLeaderBoard();
  void UpdateLBbtnState();

  Ref<ScrollList> list;
  /// The map's score, which opens the boards.
  Ref<Button> score;
  Ref<Label> score_cup;
  std::vector<Ref<PVECloud>> clouds;
  float baseCloudRectW = 640;
  Shared<PVEChapter> chapter;
  Rect untouchable{};

 private:
  float touchOffFor_ = 0;
  float cloudsAgain_ = -1;
};

}  // namespace vellgard
