# Thin wrapper over the CMake presets; see README.md.
.PHONY: all deps build run test test-asan bench format clean

JOBS ?= $(shell nproc)

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	build/default/src/desktop/facewright

test: build
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# Every benchmark program, then the scripts under bench/ that measure the real program, then one
# table of the headline figures (also build/default/bench/report.json).
FIGURES := build/default/bench/figures
bench: build
	@rm -rf $(FIGURES) && mkdir -p $(FIGURES)
	@for b in $$(find build/default/bench -type f -executable -name "bench_*" | sort); do \
	  echo "== $$b"; FW_BENCH_FIGURES=$(abspath $(FIGURES)) $$b || exit 1; done
	@for s in $$(find bench -maxdepth 2 -type f -name "*.sh" | sort); do \
	  echo "== $$s"; FW_BENCH_FIGURES=$(abspath $(FIGURES)) bash $$s || exit 1; done
	@python3 bench/report.py $(FIGURES) build/default/bench/report.json

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
