/*
 * Registers the recorder component with the engine under the plain name "Recorder".
 */
#include "test_support.h"

ENGINE_COMPONENT_NAMED(test::Recorder, "Recorder")
