# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
APT_PACKAGES = cmake g++ make pkg-config libgtest-dev libsdl2-dev libpng-dev libsqlite3-dev libx11-dev xvfb
BUILD = build
ASAN_BUILD = build-asan

.PHONY: deps configure build build-asan test soak run clean

deps:
	@missing=$$(for p in $(APT_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Install them with:"; \
	    echo "  sudo apt-get install -y $$missing"; exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTORVA_SANITIZE=ON -DTORVA_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test: build build-asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# A long soak run under the sanitizers: SOAK_RUNS random runs from SOAK_SEED;
# the folders of failed runs are kept in build-asan/soak-failures.
SOAK_RUNS ?= 3000
SOAK_SEED ?= 1
soak: build-asan
	./$(ASAN_BUILD)/tests/soak --runs $(SOAK_RUNS) --seed $(SOAK_SEED) --keep $(ASAN_BUILD)/soak-failures

# Only what a run directory needs: the programs, the shell, fonts and data files.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target torva_run_files
	./tools/run.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
