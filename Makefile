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

.PHONY: all deps configure build run test test-sanitize fuzz bench screenshots format clean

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

# The whole suite built and run under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DVELMORA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j$(JOBS)

# Every fuzz target (clang's libFuzzer, with both sanitizers) for FUZZ_SECONDS each, or for
# FUZZ_RUNS executions each when that is set; FUZZ_TARGETS names some of them ("normfile
# recentlists"). New inputs gather in $(FUZZ_BUILD)/corpus.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?=
FUZZ_TARGETS ?=
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz-targets
	bash scripts/run-fuzz $(FUZZ_BUILD) "$(FUZZ_SECONDS)" "$(FUZZ_RUNS)" "$(FUZZ_TARGETS)"

bench: build
	$(BUILD)/bin/velmora-bench

screenshots: build
	cmake --build $(BUILD) --target screenshots

format:
	find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
