# Dead Lanes: the two commands (make run, make test) set everything up on a fresh Debian machine.
JOBS ?= $(shell nproc)
BUILD_RELEASE := build/release
.PHONY: deps configure build run test asan sanitizer-player bench soak soak-asan soak-memory balance fuzz screenshots clean

deps:
	@scripts/install-deps.sh

$(BUILD_RELEASE)/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset release

configure: deps $(BUILD_RELEASE)/build.ninja

build: configure
	cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-game.sh $(BUILD_RELEASE)/Apps/deadlanes

# Every test, then a short soak of the sanitizer build of the automatic player (monkey sessions).
test: build sanitizer-player
	scripts/run-tests.sh $(BUILD_RELEASE) $(JOBS)
	scripts/soak.sh build/asan/Apps/deadlanes-autoplay 24 2 18000 $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

sanitizer-player: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target deadlanes-autoplay

bench: build
	scripts/run-benchmarks.sh $(BUILD_RELEASE)

# Plays a session in a window under Xvfb and saves every screen to docs/screenshots.
screenshots: build
	xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy DEADLANES_TOUR_DIR=$(CURDIR)/docs/screenshots \
		$(BUILD_RELEASE)/tests/window_tests --gtest_filter='GameTour*'

# Long monkey soaks of the automatic player: 1,000 sessions (100 seeds of 10 sessions each).
soak: build
	scripts/soak.sh $(BUILD_RELEASE)/Apps/deadlanes-autoplay 100 10 || [ $$? = 77 ]

soak-asan: sanitizer-player
	scripts/soak.sh build/asan/Apps/deadlanes-autoplay 100 10 || [ $$? = 77 ]

# Waves reached by the idle, the novice and the competent strategy over 50 seeds on a fresh profile.
balance: build
	scripts/balance.sh $(BUILD_RELEASE)/Apps/deadlanes-autoplay 50 || [ $$? = 77 ]

# Resident memory after 100 sessions in one process against the 10th.
soak-memory: build
	scripts/soak-memory.sh $(BUILD_RELEASE)/Apps/deadlanes-autoplay 100 || [ $$? = 77 ]

# A minute of each fuzz target (asan build), starting from copies of the committed corpora.
FUZZ_SECONDS ?= 60
fuzz: asan
	for target in profile store; do \
		work=build/fuzz-corpus/$$target; mkdir -p $$work; cp -n fuzz/corpus/$$target/* $$work/; \
		build/asan/fuzz/$${target}_fuzz $$work -dict=fuzz/profile.dict -max_total_time=$(FUZZ_SECONDS) || exit 1; \
	done

clean:
	rm -rf build
