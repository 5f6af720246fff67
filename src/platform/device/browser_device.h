#pragma once
// What the browser tells and does for the device services: whether it is online, opening a web
// page, a vibration, the device's memory. Only the browser build has these (src/platform only).
#include <string>

namespace engine::browser {

// navigator.onLine: false when the browser knows it has no network.
bool online();
// Opens the address in a new tab; false when the browser blocked it.
bool openPage(const std::string& url);
// A short vibration where the browser offers one (navigator.vibrate); false where it does not.
bool vibrate(int milliseconds);
// The device's memory in MB as the browser reports it (navigator.deviceMemory), 0 when unknown.
int deviceMemoryMb();

}  // namespace engine::browser
