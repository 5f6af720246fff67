/*
 * Registers the component that makes its object outlast scene loads.
 */
#include "core/dont_destroy.h"

ENGINE_COMPONENT(DontDestroy)
