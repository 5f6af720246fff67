# Entry points for people and CI. Everything goes through CMake presets in build/.
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: all deps build run test bench asan-test clean

all: build

deps:
	@bash scripts/install-deps.sh

build/release/CMakeCache.txt:
	cmake --preset release >/dev/null

build: deps build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/seams --headless --seconds 5 $(RUN_ARGS)

test: build
	ctest --preset release -j $(JOBS)

bench: build
	@./build/release/seams_bench 2>/dev/null | grep '^figure'

build/asan/CMakeCache.txt:
	cmake --preset asan >/dev/null

asan-test: deps build/asan/CMakeCache.txt
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
