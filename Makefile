# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Welmora: the two commands of the README, and what they stand on.
#   make run   install what is missing, build, start the program
#   make test  install what is missing, build, run every test headless:
#              the Linux build's, then the Windows build's under Wine
# and besides: make bench (benchmarks), make package (the .deb), make soak
# and make test-sanitize (the sanitizer build, below), make windows (the
# Windows program, its installer and .zip) and make windows-test.
#
# Every Debian package the project needs is listed here and nowhere else.

BUILD_PACKAGES := cmake make g++ pkg-config \
                  qt6-base-dev libqt6sql6-sqlite qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools libsndfile1-dev libfontconfig-dev \
                  libgl-dev \
                  libx11-dev libxdamage-dev
RUN_PACKAGES   := fonts-liberation sound-theme-freedesktop
# The desktops most users run, as end-to-end tests start them: GNOME Shell
# (with its XWayland), and Plasma's KWin on Wayland and X11 with plasmashell
# and the desktop layout that makes its default panel (plasmashell is a Qt 5
# program: qtwayland5 lets it run on Wayland).
DESKTOP_PACKAGES := gnome-shell xwayland kwin-wayland kwin-x11 plasma-desktop qtwayland5
# The sound tests run both servers of Debian's desktops: the PulseAudio
# daemon, and PipeWire with its PulseAudio server (on a private D-Bus).
# The screen-reader test runs Orca, speaking through speech-dispatcher's
# dummy output. The results' export is opened by LibreOffice Calc, as a
# parent's spreadsheet would open it.
TEST_PACKAGES  := xvfb xauth xdotool x11-utils imagemagick \
                  pulseaudio pulseaudio-utils sox \
                  pipewire pipewire-pulse wireplumber dbus-daemon \
                  desktop-file-utils appstream reuse \
                  openbox icewm weston qt6-wayland \
                  dbus at-spi2-core python3 python3-pyatspi procps libxtst6 \
                  orca speech-dispatcher libreoffice-calc-nogui \
                  $(DESKTOP_PACKAGES)
# The .deb (CPack finds ELF files with file, dependencies with dpkg-shlibdeps;
# lintian checks it, man renders its manual pages) and the icons rendered
# from the logo (packaging/render_icons.sh).
PACKAGE_PACKAGES := dpkg-dev file librsvg2-bin lintian man-db
# The Windows build: the cross compiler (posix threads), ninja for the Qt
# build, apt's source verbs' unpacker, Wine to run what was built, nsis for
# the installer, locales for the Windows user of each language that Wine
# plays. The static Qt needs the first two and the host's Qt alone,
# with make, gcc and tclsh to make SQLite's single source file, so that its
# build can start while the rest installs.
QT_WINDOWS_PACKAGES := cmake g++-mingw-w64-x86-64-posix ninja-build qt6-base-dev dpkg-dev make gcc tcl
WINDOWS_PACKAGES := $(QT_WINDOWS_PACKAGES) wine wine64 nsis locales
PACKAGES       := $(BUILD_PACKAGES) $(RUN_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES) $(WINDOWS_PACKAGES)

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# Root installs directly; anyone else goes through sudo.
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run program run-deps print-run-packages print-packages test test-sanitize bench package soak soak-short \
        soak-build sanitize-configure deps build clean \
        windows windows-deps qt-windows qt-windows-deps qt-windows-background windows-test

# The program alone: what building and running it need is installed, and
# the program is built without the tests and benchmarks (a build tree that
# make test set up keeps them). It needs a display; later starts need only
# ./build/welmora.
run: program
	./$(BUILD_DIR)/welmora

program: run-deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || \
	  cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target welmora

# Every test: the Linux build's, then the Windows build's under Wine. The
# static Qt for Windows, when it is not built yet, builds behind the Linux
# build and tests at idle priority; the tests that judge sound to the
# millisecond (label "quiet") run once it is done, on a machine doing
# nothing else. Every part runs and reports also
# when one before it failed; make test fails when any did.
test: qt-windows-background build
	@status=0; \
	(cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -LE quiet) || status=1; \
	$(MAKE) --no-print-directory qt-windows || status=1; \
	(cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L quiet) || status=1; \
	$(MAKE) --no-print-directory windows || status=1; \
	(cd $(WINDOWS_DIR) && ctest --output-on-failure) || status=1; \
	exit $$status

# The soak under AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# of its own: `make soak` plays 200 000 random actions, `make soak-short`
# (run by CI) 20 000. Every run plays the same actions unless
# WELMORA_SOAK_SEED=N or WELMORA_TEST_SEED=N says otherwise ("random" for a
# new seed); the seed is printed.
SOAK_DIR     ?= build-soak
SOAK_ENV     := QT_QPA_PLATFORM=offscreen \
                ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/soak/lsan.supp:print_suppressions=0

sanitize-configure: deps
	cmake -S . -B $(SOAK_DIR) -DCMAKE_BUILD_TYPE=Debug -DWELMORA_SANITIZE=ON

soak-build: sanitize-configure
	cmake --build $(SOAK_DIR) -j $(JOBS) --target tst_soak

# The unit and widget tests (ctest label "unit") under the same sanitizers,
# in the same build; run by CI.
test-sanitize: sanitize-configure
	cmake --build $(SOAK_DIR) -j $(JOBS) --target welmora_unit_tests
	cd $(SOAK_DIR) && $(SOAK_ENV) ctest -L unit --output-on-failure -j $(JOBS)

soak: soak-build
	cd $(SOAK_DIR) && $(SOAK_ENV) WELMORA_SOAK_ACTIONS=200000 ./tests/soak/tst_soak randomPlayKeepsEveryRule

soak-short: soak-build
	cd $(SOAK_DIR) && $(SOAK_ENV) WELMORA_SOAK_ACTIONS=20000 ./tests/soak/tst_soak randomPlayKeepsEveryRule

# Medians of the exercise benchmarks, each beside its goal; the journal's
# queries at 1,000,000 exercises; start-up and memory against the Qt floor
# with that journal present; the start-up time alone; the sound delay.
bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/bench_exercise -median 9 >$(BUILD_DIR)/bench_exercise.txt 2>&1 \
	  || { cat $(BUILD_DIR)/bench_exercise.txt; exit 1; }
	@grep -A1 '^RESULT' $(BUILD_DIR)/bench_exercise.txt | grep -v '^--'
	@awk '/^RESULT/ { name = $$3; sub(/^BenchExercise::/, "", name); sub(/\(\):$$/, "", name); getline; \
	        ms = $$1; if ($$2 == "usecs") ms /= 1000; else if ($$2 == "nsecs") ms /= 1e6; \
	        goal = name == "dragStep" ? 0.2 : name == "nextExerciseOfTenBlocks" ? 1 : name == "recordingAnEndedExercise" ? 0.1 : 0; \
	        if (goal) printf "%-24s median %.3f ms (goal < %g ms): %s\n", name, ms, goal, ms < goal ? "goal met" : "GOAL MISSED" }' \
	  $(BUILD_DIR)/bench_exercise.txt
	./$(BUILD_DIR)/bench/bench_journal $(BUILD_DIR)/bench_journal.sqlite
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/bench_results $(BUILD_DIR)/bench_journal.sqlite
	WELMORA_BENCH_JOURNAL=$(BUILD_DIR)/bench_journal.sqlite bash bench/compare_startup.sh -n 15 $(BUILD_DIR)
	bash bench/startup.sh -n 10 $(BUILD_DIR)
	bash bench/sound_latency.sh -n 7 $(BUILD_DIR)

# The Debian package, its dependencies computed from the binary:
# $(BUILD_DIR)/welmora_<version>_<architecture>.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Installs only what dpkg does not already report as installed; apt-get's
# own message and exit code come through when an install fails.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	else \
	  echo "All packages are installed."; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

run-deps:
	$(call install_missing,$(BUILD_PACKAGES) $(RUN_PACKAGES))

# The package lists, for the test that counts what each command installs.
print-run-packages:
	@echo $(BUILD_PACKAGES) $(RUN_PACKAGES)

print-packages:
	@echo $(PACKAGES)

windows-deps:
	$(call install_missing,$(BUILD_PACKAGES) $(WINDOWS_PACKAGES) $(TEST_PACKAGES))

qt-windows-deps:
	$(call install_missing,$(QT_WINDOWS_PACKAGES))

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Windows: a static Qt built once from Debian's own source package and kept
# outside the tree (QT_WINDOWS), then the program cross-built against it:
# $(WINDOWS_DIR)/welmora.exe.
QT_WINDOWS_VERSION := 6.4.2
QT_WINDOWS  ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/welmora/qt-$(QT_WINDOWS_VERSION)-mingw64-static
WINDOWS_DIR ?= build-windows

qt-windows: windows-deps
	JOBS=$(JOBS) bash packaging/windows/build-qt.sh $(QT_WINDOWS_VERSION) $(QT_WINDOWS) $(QT_WINDOWS).work

# Starts that build behind whatever comes next (make test, .ci/run), at idle
# priority; qt-windows then waits for it.
qt-windows-background: qt-windows-deps
	JOBS=$(JOBS) bash packaging/windows/build-qt.sh --background $(QT_WINDOWS_VERSION) $(QT_WINDOWS) $(QT_WINDOWS).work

# Qt's toolchain file names the cross-compiler's file by the path it was built
# with, which may be another clone's, long gone (the kept Qt outlives it):
# this clone's own file is given instead.
windows: qt-windows
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(QT_WINDOWS)/lib/cmake/Qt6/qt.toolchain.cmake \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(abspath packaging/windows/mingw-w64-x86_64.cmake) \
	  -DWELMORA_SOUNDCHECK=$(abspath $(BUILD_DIR))/tests/sound/soundcheck
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The Windows build's tests, under Wine. The sound test reads its recording
# with a tool of the Linux build.
windows-test: build windows
	cd $(WINDOWS_DIR) && ctest --output-on-failure

clean:
	rm -rf $(BUILD_DIR)
