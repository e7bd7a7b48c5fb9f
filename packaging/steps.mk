# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The steps of ./quorvel.sh test and ./quorvel.sh package, which runs them with make -j -k: side
# by side, each once the steps it needs have passed; a step that fails stops only those after
# it. Each step's output goes to build/logs/STEP.log, its status and seconds to
# build/logs/STEP.time. quorvel.sh sets:
#   RELEASES       releases whose packages are built, checked by lintian and autopkgtested
#   ARCHITECTURES  the other architectures of ARCH_RELEASE whose packages are built and checked
#   PIUPARTS       releases whose packages piuparts installs and purges
#   UPGRADE        OLD-NEW for the upgrade test from release OLD's package to NEW's, or nothing
#   BUILDS         presets built here, one after the other
#   SUITES         presets whose tests run here, each with the ctest labels LABELS_PRESET
#   PACKAGE_TIER   yes: the package tier here, after THIS_RELEASE's autopkgtests if they run
#   AS_ROOT (sudo, or nothing as root), JOBS (processors), TESTBEDS (autopkgtests at a time)
SHELL := /bin/bash
logs := build/logs
packages := $(or $(QUORVEL_PACKAGES_DIR),build/packages)
# The step named by the target: $(call step,COMMAND).
step = @echo "== started: $@ (log: $(logs)/$@.log)"; started=$$SECONDS status=0; \
    ( $(1) ) >$(logs)/$@.log 2>&1 </dev/null || status=$$?; \
    echo "$$status $$((SECONDS - started))" >$(logs)/$@.time; exit $$status
lintian = packaging/lintian_check.sh $(packages)/$(1)/quorvel_*.changes

steps := $(RELEASES:%=packages-%) $(RELEASES:%=autopkgtests-%) \
    $(ARCHITECTURES:%=packages-$(ARCH_RELEASE)-%) $(PIUPARTS:%=piuparts-%) $(UPGRADE:%=upgrade-%) \
    $(if $(BUILDS),build) $(SUITES:%=suite-%) $(if $(PACKAGE_TIER),suite-default-package)
all: $(steps)
list: ; @echo $(steps)
.PHONY: all list $(steps)

$(RELEASES:%=packages-%): packages-%:
	$(call step,$(AS_ROOT) packaging/build_packages.sh $* && $(call lintian,$*))
$(RELEASES:%=autopkgtests-%): autopkgtests-%: packages-%
	$(call step,$(AS_ROOT) env QUORVEL_AUTOPKGTEST_JOBS=$(TESTBEDS) packaging/run_autopkgtests.sh $*)
$(ARCHITECTURES:%=packages-$(ARCH_RELEASE)-%): packages-$(ARCH_RELEASE)-%:
	$(call step,$(AS_ROOT) packaging/build_packages.sh --arch $* $(ARCH_RELEASE) && \
	    $(call lintian,$(ARCH_RELEASE)-$*))
$(PIUPARTS:%=piuparts-%): piuparts-%: packages-%
	$(call step,$(AS_ROOT) packaging/piuparts.sh $*)
$(UPGRADE:%=upgrade-%): $(addprefix packages-,$(subst -, ,$(UPGRADE)))
	$(call step,$(AS_ROOT) packaging/upgrade_test.sh)

# Configured once (and again after a configure that failed), built each time.
build:
	$(call step,for preset in $(BUILDS); do { [ -f build/$$preset/Makefile ] || \
	    cmake --preset $$preset; } && cmake --build --preset $$preset --parallel $(JOBS) || exit; done)
$(SUITES:%=suite-%): suite-%: build
	$(call step,ctest --preset $* --parallel $(JOBS) -L '$(LABELS_$*)')
suite-default-package: build $(filter autopkgtests-$(THIS_RELEASE),$(RELEASES:%=autopkgtests-%))
	$(call step,ctest --preset default --parallel $(JOBS) -L '$(LABELS_package)')
