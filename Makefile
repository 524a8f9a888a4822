# A thin front for the presets in CMakePresets.json.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find $(wildcard support engine builtin games server tests bench fuzz examples) -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGET)
build = cmake --preset $(1) $(CMAKE_FLAGS) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: all packages run test test-long-paths bench fuzz format check-format tidy ci clean
# Each target builds in parallel by itself, and some need what one before them installs.
.NOTPARALLEL:

# Installing needs root, so this one only builds, and where that fails names the packages that are missing.
all:
	@$(call build,release,loam) || { cmake/install_packages.sh --check; exit 1; }

packages:
	@cmake/install_packages.sh

run: packages
	@$(call build,release,loam)
	@build/release/loam

test: packages
	@$(call build,sanitize,all)
	@ctest --preset sanitize -j $(JOBS)

# The tests once more in a temporary folder of a 120-character name, so that none depends on the length of its paths.
# Other users may pass through it, as through /tmp, for the tests that run as one.
test-long-paths:
	@base=$$(mktemp -d) && chmod go+x "$$base" && folder="$$base/$$(printf 'long%.0s' $$(seq 30))" && \
	  mkdir "$$folder" && TMPDIR="$$folder" ctest --preset sanitize -j $(JOBS); status=$$?; rm -rf "$$base"; exit $$status

bench: packages
	@$(call build,release,loam_bench)
	@build/release/bench/loam_bench $(BENCH_FLAGS)

fuzz:
	@cmake/install_packages.sh clang libclang-rt-14-dev
	@$(call build,fuzz,loam_fuzzers)
	@fuzz/run.sh $(FUZZ_SECONDS) $(JOBS) $(FUZZ_TARGETS)

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run -Werror $(SOURCES)

# The preset leaves out the tests, the benchmarks and the fuzzers. TIDY_FILES narrows it further, by regular expressions.
tidy:
	@cmake/install_packages.sh clang clang-tidy
	@cmake --preset tidy --log-level=WARNING >/dev/null
	@cmake/tidy.sh $(JOBS) $(TIDY_FILES)

# What CI runs before a change lands, .ci/run through this: all builds with warnings as errors, the rules without the
# headless engine, the examples, clang-tidy and the tests, also under a long temporary path.
ci: export CMAKE_FLAGS += -DLOAM_WERROR=ON
ci: packages check-format
	@$(call build,release,loam loam_bench)
	@$(call build,rules,all)
	@examples/run_all.sh
	@$(MAKE) --no-print-directory tidy test test-long-paths

clean:
	rm -rf build
