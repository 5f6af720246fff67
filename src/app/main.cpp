/*
 * Parses the command line and hands over to one command, whose result becomes the exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  seams::AppOptions options;
  const int code = seams::parseCommandLine(argc, argv, options);
  // Zero or more ends the program here; a negative code means carry on.
  if (code >= 0) return code;
  if (options.serveConfig) return seams::serveConfig(options);
  if (options.events) return seams::printEvents(options);
  if (options.types) return seams::printTypes(options);
  if (options.lint) return seams::lint(options);
  if (options.bench) return seams::bench(options);
  return options.soak ? seams::soak(options) : seams::run(options);
}
