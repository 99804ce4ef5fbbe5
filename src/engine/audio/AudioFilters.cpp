/*
 * Registers the filter components: the base class and the six filters made from settings.
 */
#include "engine/audio/AudioFilters.h"

REGISTER_COMPONENT(AudioFilter);
REGISTER_COMPONENT(LowPassFilter);
REGISTER_COMPONENT(HighPassFilter);
REGISTER_COMPONENT(DistortionFilter);
REGISTER_COMPONENT(EchoFilter);
REGISTER_COMPONENT(ChorusFilter);
REGISTER_COMPONENT(ReverbFilter);
