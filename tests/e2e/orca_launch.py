#!/usr/bin/python3
# Starts Orca with its debug log at the highest level and its own settings folder, as
# /usr/bin/orca would, but without its check for other Orcas on the machine:
#   orca_launch.py LOG PREFS_DIR
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], 'w', buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
