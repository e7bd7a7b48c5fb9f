#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program at a scale factor of 2, as on a high-DPI screen, checked as on a desktop scaled
# to 200% (desktop_scale_e2e.sh): both windows twice as large in device pixels, still fixed
# in size. The screenshots are kept for a person to look at.
#   session.sh SESSION scale_e2e.sh   (debian/tests/control names the session)
QT_SCALE_FACTOR=2 QUORVEL_DESKTOP_SCALE=2 QUORVEL_X11_SCALE=2 exec "$(dirname "$0")/desktop_scale_e2e.sh"
