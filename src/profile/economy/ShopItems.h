// What the shops, the rewards and the figure share: the shop table, and the player's standing with its items.
#pragma once

#include <memory>
#include <vector>

#include "framework/MessageBus.h"
#include "profile/records/ShopCollection.h"

class Image;
class UserData;

namespace shop_items {

using Id = std::int64_t;

UserData& Profile();

/// Both are null when the table has no such row.
std::shared_ptr<const ShopData> WithId(Id id);
std::shared_ptr<const ShopData> AtPosition(Id position);
/// By ascending Order, and rows of equal Order as in the table.
std::vector<ShopData> InDisplayOrder();

inline bool IsBlade(const ShopData& item) { return item.Type == ShopData::kBladeType; }
bool IsOwned(const ShopData& item);
/// An item of an unknown type counts as equipped.
bool IsEquipped(const ShopData& item);

/// Puts the item on the figure, and nothing more.
void Preview(const ShopData& item);
/// Puts the equipped items back on the figure.
void EndPreview();
/// Calls the listener, for as long as its owner lasts, when an item is previewed, equipped or paid for.
void OnItemsChanged(Tracked& owner, const std::function<void(const Quendral::Utils::Message&)>& listener);
/// Does not save.
void Equip(const ShopData& item);
/// The blade offer counts sessions from now on, for as long as this blade stays equipped.
void StartBladeSessions(Id blade);

void ReportFailedVideo();

/// Blades lean, unless their icons are drawn to stand upright.
void ShowIcon(Image& picture, const ShopData& item);

}  // namespace shop_items
