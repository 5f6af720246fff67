/*
 * Registers HangRagdollControl with the engine; its behaviour is inline in the header.
 */
#include "character/hang_ragdoll_control.h"

ENGINE_COMPONENT(HangRagdollControl)
