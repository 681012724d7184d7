# Welmora: the two commands of the README, and what they stand on.
#   make run   install what is missing, build, start the program
#   make test  install what is missing, build, run every test headless
#
# Every Debian package the project needs is listed here and nowhere else.

BUILD_PACKAGES := cmake make g++ pkg-config \
                  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n \
                  libgl-dev
RUN_PACKAGES   := fonts-liberation sound-theme-freedesktop \
                  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
TEST_PACKAGES  := xvfb xauth xdotool x11-utils imagemagick \
                  pulseaudio pulseaudio-utils sox
PACKAGES       := $(BUILD_PACKAGES) $(RUN_PACKAGES) $(TEST_PACKAGES)

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# Root installs directly; anyone else goes through sudo.
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test bench deps build clean

run: build
	./$(BUILD_DIR)/welmora

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

# Medians of the exercise benchmarks, the start-up time and the sound delay.
bench: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/bench_exercise -median 9
	bash bench/startup.sh -n 10 $(BUILD_DIR)
	bash bench/sound_latency.sh -n 7 $(BUILD_DIR)

# Installs only what dpkg does not already report as installed; apt-get's
# own message and exit code come through when an install fails.
deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	else \
	  echo "All packages are installed."; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
