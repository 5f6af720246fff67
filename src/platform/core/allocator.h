#pragma once
// The process's memory allocator, tuned for a game that loads on helper threads and frees on the
// main one.

namespace engine {

// Every thread allocates from one heap. By default glibc gives each new thread that allocates
// (the model and clip readers, the services, the software rasteriser's workers) an arena of its
// own; what a reader allocates and the main thread later frees goes back to the reader's arena,
// where the main thread never reuses it, and a run's resident memory grows by the arenas' free
// space. Call first thing in main(), before any thread starts. Does nothing off glibc.
void useOneHeapArena();

}  // namespace engine
