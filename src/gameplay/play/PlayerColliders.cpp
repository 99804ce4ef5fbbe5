/*
 * Registers the three collider marks as components; they add no behaviour here.
 */
#include "gameplay/play/PlayerColliders.h"

REGISTER_COMPONENT(PlayerCollideChecker);
REGISTER_COMPONENT(PlayerCollider);
REGISTER_COMPONENT(PlayerDieCollider);
