// The look of the bars above and below the menus.
#pragma once

class SceneObject;

void BuildBottomBar(SceneObject& root);

/// For the menu's finished first view: adds the login button to its "TopRow" and a header that can take the
/// place of its "Logo", and takes charge of its button "Daily".
void BuildTopBar(SceneObject& area);
