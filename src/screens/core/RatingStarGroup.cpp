/*
 * Registers the star row, whose click handling is in the header.
 */
#include "screens/core/RatingStarGroup.h"

REGISTER_COMPONENT(RatingStarGroup);
