// The ids of the messages on the bus.
#pragma once

struct MessageBusType {
  static constexpr int UPDATE_CONTENT_TOOL_CONFIG = 1;
  /// Data: the shop item, or none.
  static constexpr int CHANGE_WEAPON = 3;
  /// Data: the shop item, or none.
  static constexpr int CHANGE_MC_SKIN = 4;
  /// Data: whether the shop shows.
  static constexpr int TRIGGER_SKIN_SHOP = 5;
  /// Data: the shop item.
  static constexpr int SHOP_BUY_SUCCESS = 7;
  /// Data: whether the second shop shows.
  static constexpr int TRIGGER_SKIN_SHOP_AP = 8;
  /// Data: true after a login, false after a logout.
  static constexpr int USER_FB_LOGIN = 9;
};
