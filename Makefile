# Dead Lanes: the two commands (make run, make test) set everything up on a fresh Debian machine.
JOBS ?= $(shell nproc)
BUILD_RELEASE := build/release
.PHONY: deps configure build run test asan bench soak fuzz clean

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

clean:
	rm -rf build
