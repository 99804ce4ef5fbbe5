/*
 * Registers the presenter component, whose drawing is left to derived classes.
 */
#include "sdk/ads/AdPresenter.h"

REGISTER_COMPONENT(AdPresenter);
