/*
 * Plays one motion that moves the message and fades its background and text together. Play resets
 * first, so it can be called again midway.
 */
#include "screens/views/tm_UIToastAnimator.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void tm_UIToastAnimator::ResetAnimator() {
  motion_.Stop();
  m_target->SetAnchoredPosition(m_resetposition);
  // An earlier run may have left both transparent.
  m_background->color.a = m_text->color.a = 1;
}

void tm_UIToastAnimator::Play() {
  ResetAnimator();
  // Measured from the start position, not added up frame by frame: at a velocity of 50, half a
  // second gives 25.
  const auto drift = [this](float seconds) {
    m_target->SetAnchoredPosition(glm::round(m_resetposition + m_velocity * seconds));
  };
  // The fade comes late, so that there is time to read.
  motion_ = Animate(*this).Value(0, m_fadeDuration, m_fadeDuration, drift);
  motion_.With().FadeTo(*m_background, 0, m_fadeDuration, Ease::InCubic);
  motion_.With().FadeTo(*m_text, 0, m_fadeDuration, Ease::InCubic);
}

REGISTER_COMPONENT(tm_UIToastAnimator);
