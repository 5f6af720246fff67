#pragma once
// The process's memory allocator, for a game that loads on helper threads and frees on the main
// one.

namespace engine {

// Hands the heap's free pages back to the system. glibc gives each thread that allocates (the
// model and clip readers, the services, the software rasteriser's workers) an arena of its own;
// what a reader allocates and the main thread later frees goes back to the reader's arena, where
// the main thread never reuses it, so a run's resident memory grows by the arenas' free space
// unless it is returned. Called after a frame that let a level's models and clips go. Sharing one
// arena instead keeps less, but the readers then queue on its lock while the main thread builds
// the first level. Does nothing off glibc.
void returnFreeMemory();

}  // namespace engine
