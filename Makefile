# The commands of the README:
#   make play       installs what is missing, builds, and starts the game
#   make test       installs what is missing, builds, and runs every test (the page's in a browser too)
#   make web        builds the game's page (build-web/page)
#   make web-play   builds the page and serves it on this machine; HOST=0.0.0.0 serves the network too
#   make test-arm   builds the game and its tests for 64- and 32-bit ARM and runs them under qemu
# ARGS passes options to the game: make play ARGS="--size 1080x1920 --platform android"

BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= build-web
FUZZ_BUILD ?= build-fuzz
# The ARM builds: Debian's architecture names, each built in build-ARCH with cmake/ARCH.cmake.
ARM_ARCHS ?= arm64 armhf
# How long each parser's fuzzer runs in `make test` and `make fuzz`.
FUZZ_SECONDS ?= 20
JOBS ?= $(shell nproc)
ARGS ?=
HOST ?= 127.0.0.1
PORT ?= 8080
# The browser test's driver, from the npm registry.
PLAYWRIGHT_VERSION = 1.66.1

# Debian's emscripten runs its JavaScript tools with Debian's node modules.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
EMSCRIPTEN_TOOLCHAIN = /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Each command builds in parallel inside; the commands themselves run one after another.
.NOTPARALLEL:
.PHONY: play test deps web-deps arm-deps build build-asan web web-play web-test web-test-deps test-arm fuzz bench bench-web clean

deps:
	@scripts/install-deps.sh

web-deps:
	@scripts/install-web-deps.sh

arm-deps:
	@scripts/install-arm-deps.sh $(ARM_ARCHS)

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/bin/morvane $(ARGS)

# The sanitizer build leaves out the benchmarks and the tests on a real JVM.
build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The page takes the desktop build's generated assets, and the libraries
# built once from Debian's sources into $(WEB_BUILD)/libs; it is built for
# size (-Os, a twentieth less to download than -O3), as its libraries are.
web: deps web-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) --target assets -j $(JOBS) >/dev/null
	@JOBS=$(JOBS) scripts/build-web-libs.sh $(WEB_BUILD)/libs
	@$(EMSCRIPTEN_ENV) cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(EMSCRIPTEN_TOOLCHAIN) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DMORVANE_WEB_LIBS=$(abspath $(WEB_BUILD))/libs/prefix -DMORVANE_WEB_ASSETS=$(abspath $(BUILD))/bin/assets >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-play: web
	@node web/serve.js $(WEB_BUILD)/page $(HOST) $(PORT)

# The page in headless Chromium, driven by Playwright.
web-test-deps: web-deps
	@[ "$$(node -p "require('$(abspath $(WEB_BUILD))/npm/node_modules/playwright-core/package.json').version" \
	  2>/dev/null)" = $(PLAYWRIGHT_VERSION) ] || npm install --prefix $(WEB_BUILD)/npm --no-save --no-audit \
	  --no-fund --loglevel=error playwright-core@$(PLAYWRIGHT_VERSION)
BROWSER_TEST = MORVANE_PAGE=$(WEB_BUILD)/page NODE_PATH=$(WEB_BUILD)/npm/node_modules node --test tests/web/page.test.js

web-test: web web-test-deps
	@$(BROWSER_TEST)

# The ARM builds take the desktop build's generated assets, run their tests
# under qemu (all but those on a real Java VM), and play every level to the
# desktop build's very traces.
ARM_TESTS = for arch in $(ARM_ARCHS); do \
	  cmake -S . -B build-$$arch -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/$$arch.cmake) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DMORVANE_DESKTOP_BUILD=$(abspath $(BUILD)) >/dev/null && \
	  cmake --build build-$$arch -j $(JOBS) && \
	  ctest --test-dir build-$$arch --output-on-failure -j $(JOBS) || exit 1; \
	done

test-arm: build arm-deps
	@$(ARM_TESTS)

# The sanitizer build's tests include a bounded monkey campaign; then the
# page's test in the browser, the ARM builds' tests and the parsers'
# fuzzers, briefly.
test: build build-asan web web-test-deps arm-deps
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(abspath tests/sanitizer/lsan.supp) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE jvm
	@$(BROWSER_TEST)
	@$(ARM_TESTS)
	@scripts/fuzz --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS)

# The parsers' libFuzzer targets (clang 14), each for FUZZ_SECONDS: make fuzz FUZZ_SECONDS=600
fuzz: deps
	@scripts/fuzz --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bin/*_bench; do $$b; done

# The page on a slow phone (bench/page-bench.js): BENCH_WEB_ARGS="--runs 1 --levels 1" for less.
BENCH_WEB_ARGS ?=
bench-web: web web-test-deps
	@NODE_PATH=$(WEB_BUILD)/npm/node_modules node bench/page-bench.js --page $(WEB_BUILD)/page $(BENCH_WEB_ARGS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD) $(foreach a,$(ARM_ARCHS),build-$(a))
