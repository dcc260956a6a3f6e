# Velmora front door: `make run` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# bash for pipefail: the build's own output is filtered, its exit status kept.
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c
# "Built target" and "Automatic MOC" lines of targets already up to date say nothing, nor do
# the sub-makes' directory lines; what is built is still shown.
MAKEFLAGS += --no-print-directory
QUIET_BUILD = | { grep -Ev '^\[ *[0-9]*%\] (Built target|Automatic MOC for target)' || true; }

.PHONY: all deps configure build run test bench screenshots format clean

all: build

deps:
	@bash scripts/install-deps

# Configured once; afterwards the build re-runs cmake by itself when a CMakeLists.txt changes.
configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j$(JOBS) $(QUIET_BUILD)

run: build
	@cd $(BUILD)/bin && ./velmora

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --progress -j$(JOBS)

bench: build
	$(BUILD)/bin/velmora-bench

screenshots: build
	cmake --build $(BUILD) --target screenshots

format:
	find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
