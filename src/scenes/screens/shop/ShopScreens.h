// The looks of the shops, the daily reward, the blade offer and the free diamonds.
#pragma once

class SceneObject;

void BuildShopScreen(SceneObject& root);
void BuildLoadoutScreen(SceneObject& root);
void BuildDailyRewardScreen(SceneObject& root);
void BuildBladeOfferScreen(SceneObject& root);
void BuildFreeDiamondsScreen(SceneObject& root);
