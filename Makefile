# Velmora: make run | make test | make bench | make fuzz | make fuzz-graphics | make sanitize
#          make install PREFIX=... | make package
#
# Every target installs the Debian packages it needs first (make deps), so a
# fresh Debian 12 machine needs nothing else.

BUILD        ?= build
WERROR       ?= OFF
FUZZ_SECONDS ?= 60
JOBS         ?= 2
PREFIX       ?= /usr/local

# What building the program needs is the Build-Depends of debian/control;
# the tests, the benchmarks, the fuzzers and the checks need these besides
# (the MIME tests ask File::MimeInfo and xdg-utils too).
PACKAGES := dpkg-dev libxtst-dev qt6-translations-l10n xvfb xauth openbox libgtest-dev libgmock-dev libbenchmark-dev \
            clang libclang-rt-14-dev clang-format time python3 shared-mime-info desktop-file-utils appstream \
            libfile-mimeinfo-perl xdg-utils
# What building and checking the Debian package needs besides.
PACKAGE_TOOLS := lintian devscripts

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
CMAKE_CONFIGURE = cmake -S . -G Ninja -DVELMORA_WERROR=$(WERROR)

.PHONY: deps configure build run test bench fuzz fuzz-build fuzz-graphics fuzz-graphics-run sanitize install package format format-check clean

deps:
	@missing=$$(for p in $(PACKAGES) $(EXTRA_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
	@if ! dpkg-checkbuilddeps 2>/dev/null; then \
	    echo "Installing the Build-Depends of debian/control"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends ./; \
	fi

configure: deps
	$(CMAKE_CONFIGURE) -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# The window needs the program, the default atlas and the sample map alone:
# the tests and benchmarks are built by `make test` and `make bench`.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target velmora velmora_data
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    $(BUILD)/bin/velmora $(BUILD)/samples/Sample.mp2; \
	else \
	    echo "No display to open the window on; the sample map's statistics instead:"; \
	    $(BUILD)/bin/velmora --stats $(BUILD)/samples/Sample.mp2; \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: deps
	$(CMAKE_CONFIGURE) -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF
	cmake --build build-bench -j$(JOBS)
	build-bench/bin/velmora_bench

sanitize: deps
	$(CMAKE_CONFIGURE) -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
	cmake --build build-sanitize -j$(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    ctest --test-dir build-sanitize --output-on-failure -j$(JOBS)

# The program, its Data/, the desktop files and the manual pages under
# DESTDIR + PREFIX, built without the tests. Installed to the running system
# (no DESTDIR), the desktop's caches are brought up to date as well.
install: deps
	$(CMAKE_CONFIGURE) -B build-install -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
	    -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build build-install -j$(JOBS) --target velmora velmora_atlas velmora_install_files
	DESTDIR="$(DESTDIR)" cmake --install build-install
	@if [ -z "$(DESTDIR)" ]; then \
	    update-mime-database "$(PREFIX)/share/mime"; \
	    update-desktop-database -q "$(PREFIX)/share/applications"; \
	    if [ -f "$(PREFIX)/share/icons/hicolor/index.theme" ] && command -v gtk-update-icon-cache >/dev/null; then \
	        gtk-update-icon-cache -q "$(PREFIX)/share/icons/hicolor"; \
	    fi; \
	fi

# The Debian package, built by the distribution's tools from debian/ in a
# clean copy of the tree's tracked files (with their uncommitted changes):
# build-package/velmora_<version>_<arch>.deb, its debug symbols
# (velmora-dbgsym) beside it, checked by lintian: no warning passes. Its
# dates come from debian/changelog, so the same tree gives the same bytes.
package:
	$(MAKE) deps EXTRA_PACKAGES="$(PACKAGE_TOOLS)"
	rm -rf build-package
	mkdir -p build-package/velmora
	tree=$$(git stash create) && git archive --format=tar "$${tree:-HEAD}" | tar -x -C build-package/velmora
	cd build-package/velmora && dpkg-buildpackage -us -uc -b -J$(JOBS)
	lintian --fail-on error,warning build-package/velmora_*.changes

# The fuzzers alone (the target `fuzzers`): the window, the tests and the
# benchmarks are not built.
fuzz-build: deps
	$(CMAKE_CONFIGURE) -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
	    -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
	cmake --build build-fuzz -j$(JOBS) --target fuzzers

# Each reader of outside input gets FUZZ_SECONDS under ASan and UBSan; a
# crash, a leak, undefined behaviour, a timeout or running out of memory fails
# the target, the input that did it kept in build-fuzz/.
FUZZ_RUN = -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/

fuzz: fuzz-build
	build-fuzz/bin/fuzz_map_reader $(FUZZ_RUN) build-fuzz/fuzz-corpus build-fuzz/fuzz-seeds
	$(MAKE) fuzz-graphics-run
	build-fuzz/bin/fuzz_thumbnail_texts $(FUZZ_RUN) build-fuzz/fuzz-thumbnail-corpus build-fuzz/fuzz-thumbnail-seeds

fuzz-graphics: fuzz-build
	$(MAKE) fuzz-graphics-run

fuzz-graphics-run:
	build-fuzz/bin/fuzz_game_graphics $(FUZZ_RUN) build-fuzz/fuzz-graphics-corpus build-fuzz/fuzz-graphics-seeds

# Every C++ source of ours in the one style of .clang-format.
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

format: deps
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run -Werror $(SOURCES) && echo "Every source is formatted."

clean:
	rm -rf build build-bench build-sanitize build-fuzz build-package build-install
