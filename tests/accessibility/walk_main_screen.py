#!/usr/bin/python3
"""The main screen and the information screens with Orca, by keyboard alone: a message box at start
(a journal setting the course cannot take) is read with its text and closed by Enter; the window is
announced by the course's name, its first button takes the focus as it comes up, Tab walks its buttons and
pressing one brings the focus to the sections it shows; the help names the keys and is read by Tab;
a card closes by Enter on its Ok, the about box by Escape, the focus going back where it was.

Usage: walk_main_screen.py COURSE_EXECUTABLE
"""

import os
import sys

from orca_session import Checks, OrcaSession

check = Checks()
with OrcaSession() as desktop:
    settings = os.path.join(desktop.env["XDG_CONFIG_HOME"], "tavrolin")
    os.makedirs(settings)
    with open(os.path.join(settings, "journal.ini"), "w") as journal:
        journal.write("[journal]\nstore=nonsense\n")
    desktop.start([sys.argv[1]])
    spoken = desktop.wait_for_speech("alert", timeout=60)
    check.said(spoken, "Настройка журнала:", "the message box is read as it opens, with its text")
    check.said(spoken, "«nonsense» — не журнал; можно sqlite или postgresql", "its whole text")
    spoken = desktop.press("Return", until="Тавролин вернидал frame")
    check.said(spoken, "Тавролин вернидал frame", "Enter closes it; the main window is announced by the course's name")
    # The buttons appear once the title is typed, the first taking the focus; Tab reaches the others.
    spoken = desktop.wait_for_speech("ТЕОРИЯ push button")
    check.said(spoken, "ТЕОРИЯ push button", "the first button takes the focus as it appears")
    for name in ("ТРЕНАЖЕР", "КОНТРОЛЬ"):
        spoken = desktop.press_until("Tab", name + " push button")
        check.said(spoken, name + " push button", "Tab reaches " + name)
    spoken = desktop.press("Return", until="push button")
    check.said(spoken, "ОБУЧАЮЩИЙ ТЕСТ push button", "КОНТРОЛЬ brings the focus to the tests it shows")

    def open_from_menu(menu, item, heard):
        desktop.press("F10", until="Файл")
        desktop.press("Escape", timeout=2)  # the menu closes; its bar stays open, silent
        desktop.press_until("Right", menu)
        desktop.press_until("Down", item)
        return desktop.press("Return", until=heard)

    # The help: its text read by Tab, the keys among it.
    spoken = open_from_menu("Как работать с программой", "Как работать с программой", "label")
    check.said(spoken, "Как работать с программой frame", "the help opens")
    check.said(spoken, "Как работать с программой label", "on its first line")
    spoken = desktop.press_until("Tab", "С клавиатуры")
    check.said(spoken, "С клавиатуры: Tab - переход к следующей кнопке", "Tab reads the help to its keys")
    spoken = desktop.press("Tab", until="label")
    check.said(spoken, "пробел или Enter - нажатие кнопки, F10 - меню", "and on")
    spoken = desktop.press("Escape", until="push button")
    check.said(spoken, "ОБУЧАЮЩИЙ ТЕСТ push button", "Escape closes the help, the focus back where it was")

    # A card closes by Enter on its Ok; the about box by Escape.
    spoken = open_from_menu("Информация", "Программисты", "push button")
    check.said(spoken, "Ok push button", "the programmers' card opens on its Ok")
    spoken = desktop.press("Return", until="push button")
    check.said(spoken, "ОБУЧАЮЩИЙ ТЕСТ push button", "Enter on Ok closes it")
    spoken = open_from_menu("Информация", "О программе", "frame")
    check.said(spoken, "О программе frame", "the about box opens")
    spoken = desktop.press("Escape", until="push button")
    check.said(spoken, "ОБУЧАЮЩИЙ ТЕСТ push button", "Escape closes it")
check.finish()
