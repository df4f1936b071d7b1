# Two entry points for a fresh machine:
#   make demo   install what is missing, build, write every platform's icons and
#               launch pictures (light and dark) from the bundled samples into out/ (the
#               current icon sets through examples/kelvane.json), and a
#               contact sheet of them all, out/preview.png (docs/preview.png
#               is a copy of it)
#   make test   install what is missing, build, run every test
#   make package
#               install what is missing, build, and make the Debian package
#               build/kelvane_VERSION_ARCH.deb (with its .sha256)
#   make screenshots  the component library's pictures in docs/ (drawn offscreen)
#   make translations  the catalogues in src/resources/languages brought up to
#               date with the texts of the sources
BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 45
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Prefix /usr, as in the package: the library goes to Debian's multiarch
# folder and the modules to Qt's QML folder (cmake --install --prefix DIR
# installs anywhere else).
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_WARNINGS_AS_ERRORS=ON -DCMAKE_INSTALL_PREFIX=/usr

.PHONY: all deps configure build demo test package screenshots translations bench fuzz clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

demo: build
	rm -rf out
	$(BUILD_DIR)/bin/kelvane icons all examples/sample-icon.png out/icons
	$(BUILD_DIR)/bin/kelvane launch all out/launch --icon-image examples/sample-icon.png --background-color '#1a3f8c' \
		--dark-icon-image examples/sample-icon-dark.png --dark-background-color '#0e1422'
	$(BUILD_DIR)/bin/kelvane build examples/kelvane.json
	$(BUILD_DIR)/bin/kelvane preview out out/preview.png

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The pictures of the component library in docs/, drawn offscreen by the
# examples: the theme, one of each control in both themes at a normal and a
# double density (QT_FONT_DPI sets the screen's resolution; the scale factor
# follows it), the older tool shell (also mirrored for Arabic), the
# standard tool window in both themes and, at double density, in the dark one,
# and once more in German, Finnish and Arabic (the dark theme), and a tool
# window signed in to the loopback portal.
# Offscreen, software drawing; the tool windows own a sign-in web view, so
# no GPU for it, and as root no Chromium sandbox (it cannot start then;
# drawing these pictures only).
SCREENSHOT_ENV = QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
	$(if $(filter 0,$(shell id -u)),QTWEBENGINE_DISABLE_SANDBOX=1)
screenshots: build
	$(SCREENSHOT_ENV) $(BUILD_DIR)/bin/kelvane run examples/theme.qml docs/theme.png
	$(SCREENSHOT_ENV) QT_FONT_DPI=96 $(BUILD_DIR)/bin/kelvane run examples/controls.qml docs
	$(SCREENSHOT_ENV) QT_FONT_DPI=192 $(BUILD_DIR)/bin/kelvane run examples/controls.qml docs
	$(SCREENSHOT_ENV) $(BUILD_DIR)/bin/kelvane run examples/oldershell.qml docs/oldershell-en.png
	$(SCREENSHOT_ENV) $(BUILD_DIR)/bin/kelvane run --locale ar examples/oldershell.qml docs/oldershell-ar.png
	$(SCREENSHOT_ENV) QT_FONT_DPI=96 $(BUILD_DIR)/bin/kelvane run examples/toolwindow.qml docs
	$(SCREENSHOT_ENV) QT_FONT_DPI=192 $(BUILD_DIR)/bin/kelvane run examples/toolwindow.qml docs -2x dark
	$(SCREENSHOT_ENV) QT_FONT_DPI=96 $(BUILD_DIR)/bin/kelvane run --locale de_DE examples/toolwindow.qml docs -de dark
	$(SCREENSHOT_ENV) QT_FONT_DPI=96 $(BUILD_DIR)/bin/kelvane run --locale fi_FI examples/toolwindow.qml docs -fi dark
	$(SCREENSHOT_ENV) QT_FONT_DPI=96 $(BUILD_DIR)/bin/kelvane run --locale ar_SA examples/toolwindow.qml docs -ar dark
	$(SCREENSHOT_ENV) QT_FONT_DPI=96 $(BUILD_DIR)/bin/kelvane run examples/signin.qml docs/signin.png

# Runs lupdate over every source with visible texts into all the catalogues:
# new texts come in unfinished, texts gone from the sources go, translations
# stay. Commit the changed .ts files.
translations: configure
	cmake --build $(BUILD_DIR) --target translations

# Timings, not part of `make test`: kelvane side by side with a sharp script
# and an ImageMagick script on the same inputs, and buffered process output
# against the raw pipe (writes bench/results.md); then the per-platform times
# of the builder calls. bench/install-bench-deps brings ImageMagick, hyperfine,
# GNU time and sharp (bench/package-lock.json) when they are missing. Last,
# a short run of the fuzz targets.
bench: build
	bench/install-bench-deps
	bench/run --build-dir $(BUILD_DIR)
	$(BUILD_DIR)/bin/assetbench --runs 3
	$(MAKE) fuzz FUZZ_SECONDS=30

# The fuzz targets (fuzz/), in a build of their own with clang, libFuzzer and
# the sanitizers, each run FUZZ_SECONDS from its seed corpus. Not part of
# `make test`. fuzz/install-fuzz-deps brings clang when it is missing.
fuzz: deps
	fuzz/install-fuzz-deps
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DKELVANE_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j$(JOBS) --target fuzz_sharedsegment fuzz_picturesource
	fuzz/run --build-dir $(FUZZ_BUILD_DIR) --seconds $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_BUILD_DIR)
