# make run: set up, build and show the demo; make test: set up, build and run the tests.
PRESET ?= default
BUILD := build/$(PRESET)

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

# The demo needs the host program and the module only.
run: configure
	@cmake --build --preset $(PRESET) --target vnhost VNProperties
	@$(BUILD)/bin/vnhost demo

test: build
	@ctest --preset $(PRESET)

# The time table, then the instruction counts under callgrind, which a busy machine does not disturb.
bench: build
	@$(BUILD)/bin/vn_bench
	@scripts/bench-instructions.sh $(BUILD)/bin/vn_bench

fuzz: deps
	@scripts/fuzz.sh

clean:
	rm -rf build
