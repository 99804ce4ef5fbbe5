/*
 * Registers the voice component, whose PlayVoice ignores its cue and stays silent.
 */
#include "profile/economy/figure/MCVoice.h"

REGISTER_COMPONENT(MCVoice);
