# Orvane build entry points. `make run` and `make test` are all a fresh
# Debian 12 machine needs: both install what is missing first.

BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
JOBS ?= $(shell nproc)
ARGS ?=

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DORVANE_WERROR=$(WERROR)

.PHONY: deps build run test sanitize bench clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/orvane $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_FLAGS) -DORVANE_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# Micro benchmarks, then 10 simulated minutes with 1, 3 and 6 balls; the
# figures go to docs/performance.md.
bench: build
	bench/sim/write-performance-report.sh $(BUILD_DIR) docs/performance.md

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
