/*
 * Registers RagdollComponents with the engine; the bone list is in the header.
 */
#include "character/ragdoll_components.h"

ENGINE_COMPONENT(RagdollComponents)
