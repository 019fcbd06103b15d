# Spinfall: `make run` installs what is missing, builds and starts the game;
# `make test` installs what is missing, builds and runs every test, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Tests run JOBS at a time, and at least 4: the end-to-end tests spend much of their time
# waiting for the game they drive.
TEST_JOBS ?= $(shell [ $(JOBS) -gt 4 ] && echo $(JOBS) || echo 4)
ARGS ?=

.PHONY: run test deps build build-asan test-release test-asan bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build
	./build/release/app/spinfall $(ARGS)

test-release: build
	scripts/with-display ctest --preset release -j $(TEST_JOBS)

test-asan: build-asan
	scripts/with-display ctest --preset asan -j $(TEST_JOBS)

test: test-release test-asan

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && scripts/with-display "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf build
