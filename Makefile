# Two entry points: `make run` starts the help, `make test` runs every test under Xvfb.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24"

.PHONY: deps configure build run test bench clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/vyxhelp

test: build
	$(XVFB) ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Start-up, memory and interaction against a bare frame; not part of the tests.
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vyxhelp bench_bare_frame bench_interaction
	./bench/run-bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
