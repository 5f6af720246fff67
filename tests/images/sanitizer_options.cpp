// The GPU driver keeps a few blocks for the life of the process from modules it has unloaded by
// the time the sanitizer reports, so leak checking is off in the binary that makes GL contexts
// (the sanitizer reads this default before the environment's ASAN_OPTIONS; other builds ignore it).
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
