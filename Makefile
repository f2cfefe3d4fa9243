# The two commands of the README:
#   make play   installs what is missing, builds, and starts the game
#   make test   installs what is missing, builds, and runs every test
# ARGS passes options to the game: make play ARGS="--size 1080x1920 --platform android"

BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# How long each parser's fuzzer runs in `make test` and `make fuzz`.
FUZZ_SECONDS ?= 20
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test deps build build-asan fuzz bench clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/bin/morvane $(ARGS)

# The sanitizer build leaves out the benchmarks and the tests on a real JVM.
build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The sanitizer build's tests include a bounded monkey campaign; then the parsers' fuzzers run briefly.
test: build build-asan
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE jvm
	@scripts/fuzz --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS)

# The parsers' libFuzzer targets (clang 14), each for FUZZ_SECONDS: make fuzz FUZZ_SECONDS=600
fuzz: deps
	@scripts/fuzz --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bin/*_bench; do $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
