# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian releases and architectures Quorvel is built and proven for, written once and
# sourced (at the top level, not inside a function) by quorvel.sh and the packaging scripts.

# The supported releases, by codename: ./quorvel.sh test builds and tests each of them.
supported_releases=(bookworm trixie)
# Debian testing: by hand only (./quorvel.sh test --release forky), never by default, since it
# changes every day. Its Release file on the archive may have expired.
testing_release=forky
# Each release's number, for the command line (--release 13).
declare -A release_numbers=([bookworm]=12 [trixie]=13 [forky]=14)

# The release also built for Debian's other architectures (besides amd64), and those.
architectures_release=trixie
other_architectures=(arm64 armhf i386 riscv64)
# Those the kernel runs as they are (sbuild --arch); the others are cross-built (sbuild --host)
# with their build-time tests under qemu-user.
native_architectures=(i386)
# Those ./quorvel.sh test builds and tests; --architecture all builds every one.
test_architectures=(i386 arm64)
