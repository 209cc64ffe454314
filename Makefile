# Dead Lanes: the two commands (make run, make test) set everything up on a fresh Debian machine.
JOBS ?= $(shell nproc)
BUILD_RELEASE := build/release
.PHONY: deps configure build run test asan bench soak fuzz screenshots clean

deps:
	@scripts/install-deps.sh

$(BUILD_RELEASE)/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset release

configure: deps $(BUILD_RELEASE)/build.ninja

build: configure
	cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-game.sh $(BUILD_RELEASE)/Apps/deadlanes

test: build
	scripts/run-tests.sh $(BUILD_RELEASE) $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

bench: build
	scripts/run-benchmarks.sh $(BUILD_RELEASE)

# Plays a session in a window under Xvfb and saves every screen to docs/screenshots.
screenshots: build
	xvfb-run -a -s "-screen 0 1280x720x24" env SDL_AUDIODRIVER=dummy DEADLANES_TOUR_DIR=$(CURDIR)/docs/screenshots \
		$(BUILD_RELEASE)/tests/window_tests --gtest_filter='GameTour*'

clean:
	rm -rf build
