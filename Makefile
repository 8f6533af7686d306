# Two entry points: `make run` starts the help, `make test` runs every test
# under Xvfb. `make` alone builds.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24"
# Warnings fail the build in CI (.ci/run sets it, as does CI=true).
VYX_WERROR ?= $(if $(filter true,$(CI)),ON,OFF)
export VYX_WERROR

.DEFAULT_GOAL := build
.PHONY: deps configure build run test test-unit test-sanitized fuzz bench clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DVYX_WERROR=$(VYX_WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/vyxhelp

# A failed test counts at once: no second run.
test: build
	$(XVFB) ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The in-process suites alone, each case on its own (label "unit"); add
# ARGS='-R tips.TipButton' to pick some.
test-unit: build
	$(XVFB) ctest --test-dir $(BUILD_DIR) -L unit --output-on-failure -j $(JOBS) $(ARGS)

# The in-process suites again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own.
SANITIZE_DIR ?= build-asan
SANITIZER_ENV := NO_AT_BRIDGE=1 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitized: deps
	cmake -S . -B $(SANITIZE_DIR) -DVYX_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYX_WERROR=$(VYX_WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target sources_tests tips_tests app_tests
	$(SANITIZER_ENV) $(XVFB) ctest --test-dir $(SANITIZE_DIR) -L unit --output-on-failure -j $(JOBS)

# The lang.ini reader under libFuzzer for about a minute; skipped without clang.
fuzz:
	./scripts/install-deps --fuzz
	tests/fuzz/run build-fuzz 60

# Start-up, memory and interaction against a bare frame; not part of the tests.
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vyxhelp bench_bare_frame bench_interaction
	./bench/run-bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
