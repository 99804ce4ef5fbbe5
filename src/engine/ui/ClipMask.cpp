/*
 * Registers ClipMask, which hands itself to its rectangle when attached.
 */
#include "engine/ui/ClipMask.h"

REGISTER_COMPONENT(ClipMask);
