#!/usr/bin/python3
"""The main screen with Orca, by keyboard alone: the window is announced by the course's name, its
first button takes the focus as it comes up, and Tab walks its buttons.

Usage: walk_main_screen.py COURSE_EXECUTABLE
"""

import sys

from orca_session import Checks, OrcaSession

check = Checks()
with OrcaSession() as desktop:
    desktop.start([sys.argv[1]])
    spoken = desktop.wait_for_speech("Тавролин вернидал", timeout=60)
    check.said(spoken, "Тавролин вернидал frame", "the main window is announced by the course's name")
    # The buttons appear once the title is typed, the first taking the focus; Tab reaches the others.
    spoken = desktop.wait_for_speech("ТЕОРИЯ push button")
    check.said(spoken, "ТЕОРИЯ push button", "the first button takes the focus as it appears")
    for name in ("ТРЕНАЖЕР", "КОНТРОЛЬ"):
        spoken = desktop.press_until("Tab", name + " push button")
        check.said(spoken, name + " push button", "Tab reaches " + name)
check.finish()
