/*
 * Makes the empty marker class known to the engine as a component.
 */
#include "toys/move_toward_deaired.h"

ENGINE_COMPONENT(moveTowardDeaired)
