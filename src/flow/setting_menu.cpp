/*
 * Registers a component that has no fields or methods.
 */
#include "flow/setting_menu.h"

ENGINE_COMPONENT(SettingMenu)
