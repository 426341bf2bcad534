// The mount pictures of the older screens: a mount with its frame and column of stars, the column itself, and the
// mount block of a knight in a battle or scout report, with what his mount gave him.
#pragma once

#include "mount/MountManager.h"
#include "ui/widgets/SimpleUIObj.h"

namespace vellgard {

class Label;

/// Filled stars over empty spots; past five stars, the stars beyond turn red.
class MountStar : public SimpleUIObj {
  VG_CLASS(MountStar, SimpleUIObj)

 public:
  static constexpr int showStar = 5;

  void InitData(int star, int total);
  void Draw() override;
  void Update() override {}
  void Star(int count) { m_star = count; }
  void Spot(int count) { m_spot = count; }
  void RedStar(int count) { m_redStar = count; }
  int Stars() const { return m_star; }
  int Spots() const { return m_spot; }
  int RedStars() const { return m_redStar; }

  Picture starImage, spotImage, red_starImage;
  int starWidth = 18, starHeight = 18, extraHeight = 0, starX = 0, starY = 0;
  bool drawTileByGraphics = false;

 private:
  int m_star = 0, m_spot = 0, m_redStar = 0;
};

/// A mount's picture in a frame, with its stars down one side.
class MountIcon : public UIObject {
  VG_CLASS(MountIcon, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void OnPopOver() override;
  /// An owned mount, by its unique id.
  void InitMountData(int mountUid);
  /// A mount of a kind at a level and star.
  void InitMountData(int mountId, int level, int starCount);
  void DrawTileByGraphics(bool byGraphics);
  /// The golden frame with the picture inside it, or the knight's frame around it.
  void GenFrame(bool golden);
  /// A knight's portrait in place of the mount.
  void GenIconPath(const std::string& knightName, int cityOrder);

  Ref<Label> icon, frame;
  Ref<MountStar> star;
  int totalStar = 5;

 private:
  void showStars(int starCount, bool advanced);

  MountManagerModel::Mount mEquipMount;
  int mMountLv = -1;
};

/// The mount that a report's knight rode: its name in its rarity's colour, picture, full degree and the bonuses it
/// gave, or the empty slot.
class KnightInfoMountItem : public UIObject {
  VG_CLASS(KnightInfoMountItem, UIObject)

 public:
  void Init() override;
  void SetUIData(const MountBatReport* data);
  void SetFullDegree(int fullDegree);
  void Draw() override;

  Ref<Label> titleLab, titleBgLab, mountIconBgLab, mountSlotIconLab, fullDegreeLab;
  Ref<Label> attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab, criticalAddLab;
  Ref<Label> attackIconLab, rewardAttackIconLab, lifeIconLab, rewardLifeIconLab, speedIconLab, loadIconLab,
      troopLimitIconLab, criticalIconLab;
  Ref<MountIcon> mountPhoto;
  bool haveMount = false;

 private:
  void InitUI(const MountBatReport& data);
  void InitNullUI();
  std::vector<Label*> valueLabels() const;
  std::vector<Label*> iconLabels() const;
};

}  // namespace vellgard
