// The skills that a blade can carry, each of which turns a score into a bonus.
#pragma once

class IWeaponSkillBehaviour {
 public:
  virtual ~IWeaponSkillBehaviour() = default;
  virtual int CalcBonusScore(int score) const = 0;
};

class NotASkill final : public IWeaponSkillBehaviour {
 public:
  int CalcBonusScore(int /*score*/) const override { return 0; }
};

class WeaponSkillData : public IWeaponSkillBehaviour {
 public:
  explicit WeaponSkillData(float skillNumber) : skillNumber(skillNumber) {}
  float SkillNumber() const { return skillNumber; }

 private:
  float skillNumber;
};

/// That many per cent of the score; a half goes to the even neighbour.
class PercentageSkill final : public WeaponSkillData {
 public:
  using WeaponSkillData::WeaponSkillData;
  int CalcBonusScore(int score) const override;
};
using MultiSlashBonus = PercentageSkill;
using CompleteStageBonus = PercentageSkill;
using FullComboBonus = PercentageSkill;
using IncreaseScoreOnCombo = PercentageSkill;
using IncreaseScoreOnHit = PercentageSkill;

/// The whole part of its number, whatever the score.
class AntiMissCombo final : public WeaponSkillData {
 public:
  using WeaponSkillData::WeaponSkillData;
  int CalcBonusScore(int score) const override;
};
