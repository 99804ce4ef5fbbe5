// The table of blades and character skins.
#pragma once

#include <algorithm>

#include "framework/config/ConfigBase.h"

enum class ShopUnlockType { Free = 0, Ads = 1, Diamond = 2, DailyReward = 4 };

struct ShopData {
  static constexpr std::int64_t kBladeType = 0, kSkinType = 1;

  void Columns(TableRow& row) {
    row(Id, Order, UnlockType, Amount, FileName, DisplayName, Type, Skill, SkillNumber);
    Amount = std::max<std::int64_t>(Amount, 0);  // a price below nothing would pay the buyer
  }
  bool UnlocksBy(ShopUnlockType way) const { return UnlockType == std::int64_t(way); }

  /// Also the row's position in the table.
  std::int64_t Id = 0;
  std::int64_t Order = 0;
  /// A ShopUnlockType; with any other value the item stays locked.
  std::int64_t UnlockType = 0;
  /// Videos to watch, or diamonds to pay.
  std::int64_t Amount = 0;
  /// The icon's resource path.
  std::string FileName;
  /// The name of the model part that shows the item.
  std::string DisplayName;
  std::int64_t Type = kBladeType;
  /// The id of a text with a {0} for SkillNumber, or "NotASkill".
  std::string Skill;
  int SkillNumber = 0;
};

class ShopCollection : public RUverevave::Config::ConfigBase<ShopData, TableLineEnds::LineFeedOnly> {
 public:
  std::shared_ptr<ShopData> GetShopItemData(std::int64_t id) const { return FindFirst(&ShopData::Id, id); }
};
