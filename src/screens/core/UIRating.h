// Asks for a rating. A high one leads to the store, a low one to a feedback box.
#pragma once

#include "framework/GUI.h"

class Label;
class RatingStarGroup;
class TextField;

class UIRating : public GUIBase {
 public:
  std::string playStoreLink, appStoreLink;
  Ref<Label> txtLater;
  int numberOfUniqueSongPlayed = 0;
  Ref<SceneObject> normalRatingGroup, ratingWithResponeGroup, responeGroup;
  Ref<RatingStarGroup> ratingStarGroup;
  Ref<TextField> feedbackText;

  bool Show(const GUIParams& parameters) override;
  void OnBackKeyAndroid() override { Hide({}); }

  void ClickRateUsBtn() { StartRoutine(OpenAppStoreLinkAndClosePopup()); }
  void ClickRateUsWithResponeBtn();
  void SendUserRespone();
  void ClickLaterBtn();
  void ClickCloseBtn() { ClickLaterBtn(); }

 private:
  void CalNumberOfSongPlayedShowPopupRating() const;
  Routine OpenAppStoreLinkAndClosePopup();
};

using UIRatingHandler = HandlerOf<UIRating>;
