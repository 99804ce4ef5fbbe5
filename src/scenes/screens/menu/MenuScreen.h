// The look of the main menu and of its three views.
#pragma once

class SceneObject;
class SongView;
class UIMainMenu;
class tm_UIView;
class tm_UIViewManager;

void BuildMainMenu(SceneObject& root);

void BuildHomeView(tm_UIView& page, UIMainMenu& menu, tm_UIViewManager& switcher);
void BuildSongView(tm_UIView& page, UIMainMenu& menu, tm_UIViewManager& switcher);
void BuildAnimalView(tm_UIView& page, UIMainMenu& menu, tm_UIViewManager& switcher);
/// A level of the song list. The skin shop keeps one out of sight, without a song view.
void BuildSongCell(SceneObject& root, SongView* view);
