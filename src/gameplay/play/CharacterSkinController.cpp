/*
 * Registers the component, whose behaviour is written inline in its header.
 */
#include "gameplay/play/CharacterSkinController.h"

REGISTER_COMPONENT(CharacterSkinController);
