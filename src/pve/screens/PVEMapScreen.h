// The pieces of the campaign map screen: the paged chapter view, one page per map, the level markers on a page, the
// lock page over a locked map, the map's key and key counter, and the clouds over the chapter.
#pragma once

#include <array>
#include <vector>

#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "pve/PVEChapter.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/TemplateLook.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

/// The engine's critically damped approach, with no top speed: `velocity` carries over from frame to frame.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);
/// The loops of a map's idle animation, and the seconds before it plays, drawn by chance.
struct IdleSpell {
  int loops = 1;
  float seconds = 1;
};
IdleSpell randomIdle(int fewestLoops, int mostLoops);
/// +1 or -1 by chance: the way a shake starts.
int randomSign();
/// Moves a shaking widget by one frame's step, and turns an axis back once it is `most` or more from rest.
void shake(Rect& shaken, Vec2 rest, Vec2 step, int& dirX, int& dirY, float most);

class ChapterSub;
/// The chapter view of the campaign map screen while that screen is on the stack; null otherwise.
ChapterSub* openChapterView();

class GeneralIcon;
/// The portrait of the knight that a level shows, named "race_cityOrder_nameId"; any other shape gives an empty one.
void showDisplayHero(GeneralIcon& icon, const std::string& displayHero);

class ChapterSub;
class ItemPic;
class MarchVO;
class RotateUI;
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
  void move(float seconds);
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

  Ref<Label> lockIcon;
  /// The banner's two bars, `blackBG` and `yeLineBg`, which open around the key when it is found.
  Ref<ComposedUIObj> Anim_Con;
  Ref<Label> blackBG, yeLineBg, desc, flashBg, flashPoint;
  /// The key's glow; its number "_MyFloat" is how bright it burns.
  engine::Material mat;
  Picture emissionLock;
  float emissionRate = 0.5f;
  bool showEmission = false;
  float showDelay = 2;
  float keyAlpha = 0;
  float curTime = 0;
  float keyFlashTime1 = 0.6f, keyAnimTime1 = 0.8f, keyStayTime = 1.2f, keyAnimTime2 = 0.7f;
  float flashRate = 1;
  float refVerX = 0, refVerY = 0, scaleBGVer = 0, scaleYEVer = 0;
  float BGMaxH = 110, YellowMaxH = 88;
  /// Units a second that the banner's words slide in by.
  float descVer = 900;
  float descAlpha = 0;
  float descEndPos = 117.4f;
  Vec2 keyPos{};
  State state = invisible;
  PVEMapItem* parentMap = nullptr;  ///< Not owned.
  bool bFirstShow = true;

 private:
  void collect(float seconds);
  void glow(float growth, float seconds);
  void barTo(Label& bar, float height, float centre, float& velocity, float smoothTime, float seconds);
  void openBar(Label& bar, float most, float centre, float& velocity, float smoothTime, float seconds);
  /// Where the key's flight ends: over the key of the page's counter.
  Vec2 counterPlace() const;
  TemplateLook keyLook_;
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

/// The cover of a locked map: a padlock, the keys that the map before has found, a hint and the button that opens
/// it. Once the realm has opened the map, the keys fly into the padlock and burst into rings, the padlock shakes,
/// opens, flashes and fades, the cover lifts and the clouds over the map drift apart.
class PVEUnlock : public UIObject {
  VG_CLASS(PVEUnlock, UIObject)
 public:
  enum ShowState { invisible = 0, underShow, unlock, disapear, done, idle };
  static constexpr int kClouds = 6;
  static constexpr float kTimeline = 0.5f;

  void Init() override;
  void UpdateKeyCount(int cur, int max);
  void ShowKeyRelatedComponents(bool show);
  /// Where the unlock button stands on the page.
  Rect unlockButtonArea() const;
  /// The realm has opened the map and the lock is falling, but the campaign has not yet been told.
  bool falling() const { return curState == unlock || curState == disapear || curState == done; }
  void Clear();
  void Update() override;
  void Draw() override;

  Ref<Label> lockUp, lockDown;
  Ref<Button> btnUnlock;
  Ref<Label> lockDesc, LockkeyIcon, LockkeyDesc;
  SimpleLabel mask;
  Ref<ComposedUIObj> Con_Txt, Con_LockIcons;
  float txtAlpha = 1, maskAlpha = 0.7f, lockAlpha = 1;
  std::vector<Ref<Label>> keyArray, circleArray;
  Ref<Label> circlePrefab;
  /// The unlock's timeline in seconds: it counts down from here, once for each widget.
  float animDura = kTimeline;
  float oneShotTime = 0.08f, curShotTime = 0;
  float verX = 0, verY = 0, finalverX = 0, finalverY = 0;
  Ref<Label> cloudPrefab;
  std::vector<Ref<Label>> clouds;
  std::vector<Picture> cTexs;
  std::vector<Rect> cRects;
  float cAlpha = 0.7f;
  std::array<int, kClouds> cPosOrder{3, 2, 2, 1, 3, 1}, cPosX{-20, 285, 30, 240, -50, 260},
      cPosY{150, 275, 360, 380, 450, 570}, cDisX{-330, 60, -400, 60, -340, 60}, cDisY{-240, -130, -10, 10, 60, 60};
  float MaxOS = 0.6f, topLockPos = 209.2f;
  Vec2 OriginalPos{};
  int dirX = 1, dirY = 1;
  bool flashShow = false;
  Picture lockFlashUp, lockFlashDown;
  /// The flash; its number "_MyFloat" is how bright it burns.
  engine::Material mat;
  float emissionRate = 0.5f;
  float posLockUpY = 216, posKeyX = 367, posKeyY = 417.3f;
  int maxKey = 0, curKey = 0;
  PVEMapItem* parentMap = nullptr;  ///< Not owned.
  ShowState curState = invisible;

 private:
  void stepUnlock(float seconds);
  void UpdateKeyAnims(float seconds);
  void UpdateCircles(float seconds);
  void UpdateRumbel();
  void launchKey();
  void dropCopies();
  void partClouds(float seconds);
  void drawPadlock();
};

/// The marks over a level that a campaign march attacks: a red ground and crossed swords that clash while the march
/// is on its way; a tap then offers to speed the march up.
class LvlAddition : public UIObject {
  VG_CLASS(LvlAddition, UIObject)
 public:
  static constexpr int kFrames = 8;

  void Init() override;
  void SetData(const Shared<MarchVO>& march, const Shared<PVELevel>& level);
  void speedUpmarch();
  void setTimeVisible(bool show);
  /// Takes a tap on the overlay while its march may be sped up; called before the level markers are drawn.
  void TakeTap();
  void Update() override;
  void Draw() override;

  Ref<Button> btnDefalut;
  Ref<Label> timeRemaining, arrow, sword, redBG;
  Shared<MarchVO> mvo;
  Shared<PVELevel> curLInfo;
  float time = 0;
  int imgCount = kFrames;
  int curFrameIndex = 1;
  Ref<ComposedUIObj> com;
  std::vector<Picture> swordTexs;

 private:
  bool fighting() const;
  void playAnimation(float seconds);
};

/// The time left of a time-period chapter, on its map pages, with the button of its rules.
class PVEPeriodStatus : public UIObject {
  VG_CLASS(PVEPeriodStatus, UIObject)
 public:
  void Init() override;
  void SetMap(const Shared<PVEMap>& shown) { map = shown; }
  void Update() override;
  void FollowClock() override { showTimeLeft(); }
  void Draw() override;

  Ref<Button> btnInfo;
  Ref<Label> timeLeft;
  Shared<PVEMap> map;

 private:
  void showTimeLeft();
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
  void askWhetherOpen();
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
  /// The victory flag's speed as it drops onto its pole.
  float accFlag = 0;
  // The shakes: of the icon when the level is won, of the padlock before it bursts.
  Vec2 OriginalPos{}, lOriginalPos{};
  int dirX = 1, dirY = 1, ldirX = 1, ldirY = 1;
  float MaxOS = 0.6f, lMaxOS = 1;
  bool flashShow = false;
  Picture lockFlash;
  /// The burst of sparks with which a new level appears under its padlock: `particleTemplate`'s effect, running as
  /// `particalIns` before the scene's camera "TestCamera", which films it into `renderTex`; the film is drawn around
  /// the marker through `mat`.
  std::string particleTemplate;
  Ref<Node> particalIns;
  bool showUnlockPartical = false;
  Ref<engine::Camera> customCamera;
  std::shared_ptr<engine::Texture> renderTex;
  Shared<engine::Material> mat;
  // The flag's wave now and then.
  std::vector<Picture> flagTextures;
  float time = 0;
  int imgCount = 9, curFrameIndex = 1, loopTimesFlag = 2;
  bool isPlaying = false;
  float idleTimes = 1;
  bool showFadeInAnim = false;
  float targetAlpha = 0;
  bool showTime = false;

 private:
  void enterState();
  void stepState(float seconds);
  void placeFlag();
  void waveFlag(float seconds);
  void restFlag();
  void closeInLock(float seconds);
  void startBurst();
  void letBurstGo();
  void drawBurst() const;
  TemplateLook iconLook_, lockLook_;
  Picture film_;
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
  void fitLevelName();
  void Update() override;
  void Draw() override;
  void UnlockMap();
  void PlayUnlockAnim();
  void askWhetherOpen();
  void UnlockData();
  void UpdateLockState(PVELock::State state, float delay);
  void SetdropState(int state);
  void Clear();

  Ref<Label> maplayout, line, drop, bossAvata, leveDesc, TitleBG, Title, birdLabel;
  Ref<PVEKeyBoard> keyBoard;
  Ref<PVEPeriodStatus> periodStatus;
  Ref<PVEPeriodReward> rewardPage;
  Ref<LvlAddition> addition;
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
  float levelNameLeast = 0;
  float shakeTime = 0.6f;
  double dtime = 0;
  // A bird that now and then flaps across the map.
  std::vector<Picture> birdTextures;
  float time = 0;
  int imgCount = 5, curFrameIndex = 1, loopTimesBird = 4;
  bool isPlaying = false;
  float idleTimes = 1;
  /// The first flight of a page is not seen.
  float birdAlpha = 0;

 private:
  void bindMarkers(bool settle);
  Shared<MarchVO> campaignMarch() const;
  void placeAddition(const Shared<MarchVO>& march, const Shared<PVELevel>& current);
  void stepPointer(float seconds);
  void restBird();
  void stepBird(float seconds);
  bool keyShowsNow() const;
  Shared<PVEMap> previousMap() const;
};

/// A chapter's maps as pages side by side, three clouds drifting over the maps that are open, the score of the map in
/// view, which opens the boards, and a back button. It can hold all touches while an animation plays.
class ChapterSub : public UIObject {
  VG_CLASS(ChapterSub, UIObject)
 public:
  enum btnLBState { normal = 0, disapear, show, invisible };
  static constexpr int kBands = 3;

  void Init() override;
  void SetData(const Value& shown);
  void UpdateData();
  void Clear();
  void OnPopOver() override { Clear(); }
  void DisableTouch(bool disable);
  void enableTouch();
  /// A press that begins in this part of a page, the place of a locked map's unlock button, does not turn the page.
  void UpdateUntouchArea(const Rect& area);
  void SetPage(int page);
  void DisapearClouds();
  void DisapearCloudsNow();
  bool canResetClouds() const { return canResetC; }
  void resetClouds();
  void Update() override;
  void Draw() override;
  int CurrentPage() const { return list->GetCurentPage(); }
  /// The map of the page in view, if it shows one.
  Shared<PVEMap> currentMap() const;
  /// The boards of the campaign, opened on the map in view.
  void openLeaderBoard();
  void handleBack();
  void UpdateLBbtnState();
  /// The band of the clouds that a height lies in: 1 to 3.
  int getPOrderByY(float y) const;

  Ref<Button> score, btnBack;
  Ref<Label> score_cup;
  Ref<RotateUI> lightBGtoRight;
  /// The strip of pages, one map each.
  Ref<ScrollList> list;
  Ref<PVECloud> cloud1, cloud2, cloud3;
  std::vector<Ref<PVECloud>> coulds;
  float baseCloudRectX = 0, baseCloudRectW = 0, startX = 0, scrollstartX = 0;
  int initCIndex = 0;
  Shared<PVEChapter> data;
  btnLBState LBState = normal;
  float LBAlpha = 1;
  bool canResetC = false;
  int windDir = 1;
  std::array<int, kBands + 1> eages{130, 300, 520, 670};
  /// Where a locked page's unlock button stands on its page.
  Rect unlockArea{162, 524, 300, 150};

 private:
  void InitClouds();
  void acitveCloud(int index, int band, int mode);
  void stepScore(float seconds);
  /// Holds the strip still for presses that begin in that part of its page; an empty area holds none.
  void holdStripOver(const Rect& area);
};

}  // namespace vellgard
