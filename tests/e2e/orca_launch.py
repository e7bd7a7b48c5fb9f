#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts Orca with its debug log at the highest level and its own settings folder, as
# /usr/bin/orca would, but without its check for other Orcas on the machine; what this Orca's
# modules offer is looked up, not guessed from its version:
#   orca_launch.py LOG PREFS_DIR
import importlib.util
import sys

import gi

# GTK 3's Gdk, as /usr/bin/orca asks for it before it loads Orca's modules: on a machine that
# also has GTK 4's, one of them would otherwise load that one, and Gtk 3 then fails.
gi.require_version("Gdk", "3.0")
from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF  # a name an Orca without it never reads
debug.debugFile = open(sys.argv[1], "w", buffering=1)

# Orca's modules import cleanly only after those that /usr/bin/orca loads first (in Orca 48
# the settings manager would otherwise meet a circular import), where this Orca has them.
for name in ("debugging_tools_manager", "extension_loader", "gsettings_registry", "messages",
             "settings", "script_manager", "screen_reader_manager", "speech_manager"):
    if importlib.util.find_spec("orca." + name) is not None:
        importlib.import_module("orca." + name)

# A newer Orca keeps its settings in GSettings, its folder under the session's throwaway
# XDG_DATA_HOME: nothing to activate. (Orca 43 names the calls getManager, getPrefsDir.)
if importlib.util.find_spec("orca.settings_manager") is not None:
    from orca import settings_manager

    manager = (getattr(settings_manager, "get_manager", None) or settings_manager.getManager)()
    manager.activate(sys.argv[2], {})
    sys.path.insert(0, (getattr(manager, "get_prefs_dir", None) or manager.getPrefsDir)())

from orca import orca  # noqa: E402

sys.exit(orca.main())
