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

bench: build
	@for b in $$(find build/default/bench -type f -executable -name "bench_*"); do echo "== $$b"; $$b; done

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
