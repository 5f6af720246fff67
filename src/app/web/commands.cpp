// The page runs the game only. The tools of the command line that serve a port, start processes
// or measure them (serve-config, events, bench) are desktop commands; the page never asks for
// them, and says so if it did.
#include <cstdio>

#include "app/app.h"

namespace seams {

namespace {
int desktopOnly(const char* command) {
  std::fprintf(stderr, "seams: '%s' is a desktop command; the browser build runs the game only\n", command);
  return 1;
}
}  // namespace

int serveConfig(const AppOptions&) { return desktopOnly("serve-config"); }
int printEvents(const AppOptions&) { return desktopOnly("events"); }
int bench(const AppOptions&) { return desktopOnly("bench"); }

}  // namespace seams
