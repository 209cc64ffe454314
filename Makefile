# Dead Lanes: the two commands (make run, make test) set everything up on a fresh Debian machine.
JOBS ?= $(shell nproc)
BUILD_RELEASE := build/release
# CI builds with WERROR=ON: a warning fails the release build (GCC; the clang sanitizer build only warns).
WERROR ?= OFF
# Each target's sources compiled in batches (clean builds about three times cheaper); UNITY=OFF one by one.
UNITY ?= ON
.PHONY: deps configure build run package test lint asan sanitizer-player bench bench-window soak soak-asan soak-memory balance fuzz screenshots clean \
	web serve-web web-test web-screenshots web-bench

deps:
	@scripts/install-deps.sh

$(BUILD_RELEASE)/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset release -DDEADLANES_WERROR=$(WERROR) -DDEADLANES_UNITY_BUILD=$(UNITY)

configure: deps $(BUILD_RELEASE)/build.ninja

build: configure
	cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-game.sh $(BUILD_RELEASE)/Apps/deadlanes

# The Debian package (build/release/deadlanes_<version>_<arch>.deb); install it with apt-get install ./<file>.
package: build
	cmake --build --preset release --target package

# Every test, then a short soak of the sanitizer build of the automatic player (monkey sessions), then the
# browser version in headless Chromium. The builds go side by side, since each has stretches that keep the
# cores half idle (configure checks, links, downloads); the tests run one after the other.
test: deps
	$(MAKE) --no-print-directory -j 4 build sanitizer-player web tests/web/node_modules/.installed
	scripts/run-tests.sh $(BUILD_RELEASE) $(JOBS)
	scripts/soak.sh build/asan/Apps/deadlanes-autoplay 24 2 18000 $(JOBS)
	$(MAKE) --no-print-directory web-test

# The browser version in build/web: its libraries are built once from Debian's source packages (build/web-deps).
web: deps
	scripts/web/build.sh $(JOBS)

# Serves build/web on 127.0.0.1:8080; HOST=<this machine's address> PORT=... to open it from a phone.
HOST ?= 127.0.0.1
PORT ?= 8080
serve-web: web
	node scripts/web/serve.mjs --host $(HOST) --port $(PORT) build/web

tests/web/node_modules/.installed: tests/web/package.json tests/web/package-lock.json | deps
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	touch $@

# Plays the browser version in headless Chromium (touch, saves, reload); screenshots go to build/web-test.
web-test: web tests/web/node_modules/.installed
	node tests/web/browser-test.mjs

web-screenshots: web tests/web/node_modules/.installed
	node tests/web/browser-test.mjs --screenshots docs/screenshots

asan: deps
	cmake --preset asan -DDEADLANES_UNITY_BUILD=$(UNITY)
	cmake --build --preset asan -j $(JOBS)

sanitizer-player: deps
	cmake --preset asan -DDEADLANES_UNITY_BUILD=$(UNITY)
	cmake --build --preset asan -j $(JOBS) --target deadlanes-autoplay

# clang-tidy's bugprone and performance checks (.clang-tidy) over the engine, the game and the programs; fails on
# any finding. Not part of `make test`: it takes about as long as the release build (docs/PERFORMANCE.md).
lint: configure
	scripts/lint.sh $(BUILD_RELEASE) $(JOBS)

bench: build
	scripts/run-benchmarks.sh $(BUILD_RELEASE)

# The windowed game's start-up, idle-menu, frame and memory figures under Xvfb, beside an empty window and
# glxgears (BASELINE=build-dir adds another build's game to the same rounds).
bench-window: build
	scripts/bench-window.sh $(BUILD_RELEASE)

# Plays a session in a window under Xvfb and saves every screen to docs/screenshots.
screenshots: build
	xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy DEADLANES_TOUR_DIR=$(CURDIR)/docs/screenshots \
		$(BUILD_RELEASE)/tests/window_tests --gtest_filter='GameTour*'

# Long monkey soaks of the automatic player: 1,000 sessions (100 seeds of 10 sessions each).
soak: build
	scripts/soak.sh $(BUILD_RELEASE)/Apps/deadlanes-autoplay 100 10

soak-asan: sanitizer-player
	scripts/soak.sh build/asan/Apps/deadlanes-autoplay 100 10

# Waves reached by the idle, the novice and the competent strategy over 50 seeds on a fresh profile.
balance: build
	scripts/balance.sh $(BUILD_RELEASE)/Apps/deadlanes-autoplay 50

# Resident memory after 100 sessions in one process against the 10th.
soak-memory: build
	scripts/soak-memory.sh $(BUILD_RELEASE)/Apps/deadlanes-autoplay 100

# A minute of each fuzz target (asan build), starting from copies of the committed corpora.
FUZZ_SECONDS ?= 60
fuzz: asan
	for target in profile store; do \
		work=build/fuzz-corpus/$$target; mkdir -p $$work; cp -n fuzz/corpus/$$target/* $$work/; \
		build/asan/fuzz/$${target}_fuzz $$work -dict=fuzz/profile.dict -max_total_time=$(FUZZ_SECONDS) || exit 1; \
	done

clean:
	rm -rf build

# Figures of the browser build beside their baselines (download size, start-up, busy-wave frame time).
web-bench: web build tests/web/node_modules/.installed
	WEB_TARGETS=empty-page scripts/web/build.sh $(JOBS)
	node benchmarks/web/web-bench.mjs $(if $(BEFORE),--before $(BEFORE))
