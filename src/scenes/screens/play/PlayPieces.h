// Widgets that the screens of a run share.
#pragma once

class Image;
class Label;
class SceneObject;
class SentenceScreen;
class UiRect;

/// Gives a label the dark edge that it needs over any stage.
Label& Outlined(Label& label);

struct LivesPill {
  UiRect& box;
  Image& head;
  Label& count;
};
LivesPill AddLivesPill(SceneObject& parent);

/// The view's sliding panel, in which the animal speaks; `height` is a share of the parent's.
void AddSentencePanel(SentenceScreen& view, SceneObject& parent, float width, float height);
