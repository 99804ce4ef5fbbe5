// What the main menu's views have in common.
#pragma once

#include "framework/GUI.h"
#include "scenes/kit/Kit.h"
#include "screens/views/tm_UIToastAnimator.h"

class UIMainMenu;
class tm_UIView;
struct SelectOrBuy;

/// The height that a view's Select or Buy button takes above the bottom bar.
inline constexpr float kFooterHeight = 220;

/// The player's coins; returns the pill.
UiRect& CoinCounter(SceneObject& parent);
/// The buttons "Select" and "Buy", in one place above the bottom bar.
void SelectOrBuyButtons(SceneObject& body, SelectOrBuy& pair, const Tracked& owner, Action select,
                        Action buy);
tm_UIToastAnimator& NotEnoughCoinsToast(SceneObject& body);
/// The back key does this while that view is on.
void AnswerBackKey(UIMainMenu& menu, tm_UIView& page, Action answer);
