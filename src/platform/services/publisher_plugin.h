#pragma once
// The bridge to the publisher's plugin in the host activity. The desktop build has no host
// activity: every call is recorded in the trace as a "plugin_call" event with its arguments
// in order, and the plugin's answers are those of a plugin that does nothing with them.
#include <string>
#include <vector>

namespace engine::publisher_plugin {

// The host activity as the plugin's calls take it.
std::string hostActivity();
// A class-wide call of the plugin's class (its initializer's "getInstance").
void callStatic(const std::string& method);
void call(const std::string& method, const std::vector<std::string>& arguments = {});

}  // namespace engine::publisher_plugin
