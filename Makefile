# The front door. Each target installs what is missing and builds what it needs.

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

# $(call build,<preset>,<targets>); CMAKE_FLAGS passes build settings.
define build
	@if [ ! -f build/$(1)/build.ninja ] || [ -n "$(CMAKE_FLAGS)" ]; then cmake --preset $(1) $(CMAKE_FLAGS); fi
	@cmake --build build/$(1) --parallel $(JOBS) --target $(2)
endef

.PHONY: run tour test golden check tidy web test-web balance bench soak content format packages clean

run: packages
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	@echo "There is no display to play on, so here is the tour instead: its pictures go to build/tour."
	@$(MAKE) --no-print-directory tour
else
	$(call build,release,graveshaft)
	build/app/graveshaft
endif

# ONLY="title dialogs" plays only those chapters.
tour: packages
	$(call build,release,graveshaft tour)
	build/release/tools/tour/tour build/tour $(ONLY)

test: packages
	$(call build,release,all)
	ctest --preset release --parallel $(JOBS)

# Rewrites the reviewed texts in tests/golden from what the game does now; read `git diff tests/golden` after.
golden: packages
	$(call build,release,all)
	GRAVESHAFT_REWRITE_GOLDEN=1 ctest --preset release --parallel $(JOBS)
	@git status --short tests/golden

check: content
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-includes
	$(call build,sanitize,all)
	ctest --preset sanitize --parallel $(JOBS)

# clang-tidy over src and tools, bundle by bundle, less the generated splash images; .clang-tidy lists the checks.
tidy: packages
	@scripts/install-packages packages-tidy.txt
	@cmake --preset tidy $(CMAKE_FLAGS)
	run-clang-tidy -quiet -p build/tidy -j $(JOBS) '^$(CURDIR)/(build/tidy/)?(src|tools)/(?!.*splash_images)'

# Debian's Emscripten wants Debian's Node modules and Python, whatever else is installed.
web test-web: export NODE_PATH = /usr/share/nodejs
web test-web: export EMSDK_PYTHON = /usr/bin/python3
web: content
	@scripts/install-packages packages-web.txt
	@JOBS=$(JOBS) cmake --preset wasm $(CMAKE_FLAGS)
	@cmake --build build/wasm --parallel $(JOBS) --target site
	@echo "The site is in build/web. To play: python3 -m http.server -d build/web, then open http://localhost:8000"

# The readers' tests, built for the browser and run under Node, then the site in headless Chromium.
test-web: web
	@cmake --build build/wasm --parallel $(JOBS) --target reader_tests
	ctest --preset wasm --parallel $(JOBS)
	node tests/web/page.test.mjs

# ONLY="campaign career" plays only those sections; SEEDS=4 gives a quick, rough answer.
balance: packages
	$(call build,release,balance)
	build/release/tools/balance/balance build/balance.json $(ONLY)

bench: packages
	$(call build,release,graveshaft bench)
	build/release/tools/bench/bench build/bench.json $(ONLY)

# ONLY=monkey or ONLY=readers does one half; SEED=1000 plays other sessions.
soak: content
	@scripts/install-packages packages-soak.txt
	$(call build,soak,soak)
	JOBS=$(JOBS) build/soak/tools/soak/soak build/soak.json $(or $(ONLY),monkey readers)

# The libraries, packed once for every build.
content: packages
	$(call build,release,content splash_images)

format: packages
	@clang-format -i $(SOURCES)

packages:
	@scripts/install-packages packages.txt

clean:
	rm -rf build
