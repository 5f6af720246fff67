/*
 * Registers RagdollRef with the engine; the marker holds data only.
 */
#include "character/ragdoll_ref.h"

ENGINE_COMPONENT(RagdollRef)
