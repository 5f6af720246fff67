# Entry points for people and CI. Everything goes through CMake presets in build/.
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: all deps build run test bench soak asan-test fuzz clean levels assets format format-check \
        web-deps web web-serve web-test web-bench

all: build

deps:
	@bash scripts/install-deps.sh

build/release/CMakeCache.txt:
	cmake --preset release >/dev/null

build: deps build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS)

# Status 2 is the game's own "no display" refusal, already said in one line: make adds nothing to it.
run: build
	@./build/release/seams --config config/default.json $(RUN_ARGS); status=$$?; [ $$status -eq 2 ] || exit $$status

test: build format-check
	ctest --preset release -j $(JOBS)

# Every C++ file of the tree as .clang-format writes it: `make format` rewrites the files that
# differ, `make format-check` (part of `make test`) names them and fails.
CLANG_FORMAT ?= clang-format
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests -name '*.cpp' -o -name '*.h')

format: deps
	@$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	@command -v $(CLANG_FORMAT) >/dev/null || { echo "format: $(CLANG_FORMAT) is missing"; exit 1; }
	@differ=$$($(CLANG_FORMAT) --dry-run $(FORMAT_FILES) 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u); \
	if [ -n "$$differ" ]; then \
	  echo "format: these files differ from .clang-format's output (make format rewrites them):"; \
	  echo "$$differ" | sed 's/^/  /'; exit 1; \
	fi

# Every level from its file in tools/levels/: the scenes, the build list, the solution scripts and
# the levels table of docs/levels.md; then the gameplay scene, which counts the levels.
levels:
	python3 tools/make_levels.py
	python3 tools/make_flow_scenes.py

# Regenerates the committed textures and models: the pattern textures first (models embed some),
# then one Blender run per model family in tools/art/. Two runs write the same bytes.
ART_FAMILIES = $(filter-out style,$(patsubst tools/art/%.py,%,$(wildcard tools/art/*.py)))

assets:
	@bash scripts/install-art-deps.sh
	python3 tools/make_textures.py
	@mkdir -p assets/models build
	@for f in $(ART_FAMILIES); do \
	  blender -b --factory-startup --python-exit-code 1 --python tools/art/$$f.py -- assets/models/$$f.glb \
	    >build/art-$$f.log 2>&1 || { echo "assets: $$f failed, see build/art-$$f.log"; exit 1; }; \
	  echo "wrote assets/models/$$f.glb"; \
	done

# The engine's Google benchmarks, then the game's own figures (`seams bench`), in one output.
bench: build
	@./build/release/seams_bench 2>/dev/null | grep '^figure'
	@./build/release/seams bench --scripts tests/playthrough

build/asan/CMakeCache.txt:
	cmake --preset asan >/dev/null

asan-test: deps build/asan/CMakeCache.txt
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# 500 levels headless with random touches under AddressSanitizer and UndefinedBehaviorSanitizer:
# any report, a leak at exit or live memory growing after level 50 fails it; then the same 500
# levels in the release build, where resident memory must stay flat after level 50 (under the
# sanitizer, resident memory also holds its quarantine and free lists). Not part of test.
SOAK_LEVELS ?= 500
SOAK_SEED ?= 1
SOAK_ASAN = detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:allocator_release_to_os_interval_ms=100

soak: build build/asan/CMakeCache.txt
	cmake --build --preset asan -j $(JOBS) --target seams
	ASAN_OPTIONS=$(SOAK_ASAN) UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ./build/asan/seams soak --levels $(SOAK_LEVELS) --seed $(SOAK_SEED)
	./build/release/seams soak --levels $(SOAK_LEVELS) --seed $(SOAK_SEED)

# Each fuzzer runs FUZZ_SECONDS on a copy of its seed corpus in build/fuzz/corpus (the copy grows
# with what the fuzzer finds; the committed corpus is never written). Crash inputs land in
# build/fuzz/artifacts; any crash fails the target after every fuzzer has run.
FUZZ_SECONDS ?= 60
FUZZERS = $(patsubst tests/fuzz/%_fuzz.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))

build/fuzz/CMakeCache.txt:
	cmake --preset fuzz >/dev/null

fuzz: deps build/fuzz/CMakeCache.txt
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus build/fuzz/artifacts build/fuzz/logs
	@failed=""; for f in $(FUZZERS); do \
	  mkdir -p build/fuzz/corpus/$$f && cp -rn tests/fuzz/corpus/$$f/. build/fuzz/corpus/$$f/; \
	  echo "fuzz: $$f for $(FUZZ_SECONDS)s"; \
	  dict=""; [ -f tests/fuzz/$$f.dict ] && dict="-dict=tests/fuzz/$$f.dict"; \
	  if ./build/fuzz/tests/fuzz/$${f}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	       -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/$$f- $$dict \
	       build/fuzz/corpus/$$f >build/fuzz/logs/$$f.log 2>&1; then \
	    grep -E '^stat::number_of_executed_units' build/fuzz/logs/$$f.log | sed "s/^/fuzz: $$f /"; \
	  else \
	    echo "fuzz: $$f FAILED, see build/fuzz/logs/$$f.log"; grep -E '^(SUMMARY|==[0-9]+==ERROR)' build/fuzz/logs/$$f.log; \
	    failed="$$failed $$f"; \
	  fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: crashes in:$$failed (inputs in build/fuzz/artifacts)"; exit 1; fi

# The browser build: build/web/ holds the page (index.html, its .js and .wasm, the preloaded assets
# in index.data). Libraries come from scripts/install-web-deps.sh; emscripten gets its own
# configuration and cache under build/emscripten. The desktop build is not touched.
WEB_ENV = EM_CONFIG=$(CURDIR)/build/emscripten/config EM_CACHE=$(CURDIR)/build/emscripten/cache
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080

web-deps:
	@JOBS=$(JOBS) bash scripts/install-web-deps.sh

build/web-build/CMakeCache.txt:
	$(WEB_ENV) cmake --preset web >/dev/null

web: web-deps build/web-build/CMakeCache.txt
	$(WEB_ENV) cmake --build --preset web -j $(JOBS)

# Serves build/web on WEB_HOST:WEB_PORT (loopback by default; WEB_HOST=0.0.0.0 lets a phone on the
# same network open it).
web-serve: web
	python3 tools/web_serve.py --host $(WEB_HOST) --port $(WEB_PORT) build/web

# Plays the page in Debian's headless Chromium by touch (tests/web/play.mjs, with puppeteer-core from
# npm) and checks its screenshots and store (tests/web/web_test.py). Loopback only. Not part of test.
web-test: web
	python3 tests/web/web_test.py

# How much the page downloads (gzip, as a web server sends it) and how soon level 1 is on screen in
# headless Chromium: prints the figures web_download_mb, web_first_level_ms and web_later_level_ms
# (tests/web/web_bench.py). Loopback only. Not part of test.
web-bench: web
	python3 tests/web/web_bench.py

clean:
	rm -rf build
