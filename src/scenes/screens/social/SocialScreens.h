// The looks of the settings, the leaderboard and the popups around them.
#pragma once

class SceneObject;

void BuildSettingsScreen(SceneObject& root);
void BuildLeaderboardScreen(SceneObject& root);
void BuildLoginConflictScreen(SceneObject& root);
void BuildRatingScreen(SceneObject& root);
void BuildQuitScreen(SceneObject& root);
void BuildForceUpdateScreen(SceneObject& root);

/// A cell with a FriendItemController, for any ranking list.
void BuildRankRow(SceneObject& cell);
