# Spinfall: `make run` installs what is missing, builds and starts the game;
# `make test` installs what is missing, builds and runs every test, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# run of each fuzz target (clang, libFuzzer); `make fuzz` fuzzes them for longer.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Tests run JOBS at a time, and at least 4: the end-to-end tests spend much of their time
# waiting for the game they drive.
TEST_JOBS ?= $(shell [ $(JOBS) -gt 4 ] && echo $(JOBS) || echo 4)
ARGS ?=

# The port `make serve` serves the web build on (127.0.0.1 only).
PORT ?= 8080
export NODE_PATH := /usr/share/nodejs

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 300

.PHONY: run test deps web-deps build build-asan build-fuzz web serve test-release test-asan test-fuzz test-web fuzz bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

web-deps: deps
	@JOBS=$(JOBS) scripts/install-web-deps

# The game as a web page (Emscripten, WebGL2) in build/web.
web: web-deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

serve: web
	node tests/web/serve.mjs build/web $(PORT)

build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

run: build
	./build/release/app/spinfall $(ARGS)

test-release: build
	scripts/with-display ctest --preset release -j $(TEST_JOBS)

test-asan: build-asan
	scripts/with-display ctest --preset asan -j $(TEST_JOBS)

test-fuzz: build-fuzz
	ctest --preset fuzz

# The web build's tests: the navigation under node and the page in headless Chromium. A browser
# drawing on SwiftShader keeps about two cores busy, so they run JOBS cores' worth at a time.
test-web: web
	ctest --preset web -j $(JOBS)

test: test-release test-asan test-fuzz test-web

fuzz: build-fuzz
	@for t in build/fuzz/fuzz/fuzz_*; do \
	  name=$${t##*/fuzz_}; echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  "$$t" -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -timeout=10 -print_final_stats=1 \
	    build/fuzz/fuzz/found/$$name fuzz/corpus/$$name || exit 1; \
	done

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && scripts/with-display "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf build
