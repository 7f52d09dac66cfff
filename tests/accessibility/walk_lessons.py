#!/usr/bin/python3
"""A lesson, the table of potentials and the galvanic-couple trainer with Orca, by keyboard alone
from the main screen: the concept lesson heard paragraph by paragraph to its end and read again by
Tab; the table gone through to the zinc row's potential; in the trainer a right couple with its film
and a wrong one.

Usage: walk_lessons.py COURSE_EXECUTABLE
"""

import sys

from orca_session import Checks, OrcaSession

check = Checks()

# The concept lesson's lines, as it types them.
CONCEPT_LESSON = [
    "КОРРОЗИЯ",
    "- это разрушение металлов и сплавов вследствие",
    "взаимодействия их с окружающей средой",
    "Примеры коррозии:",
    "ржавление железа на воздухе",
    "образование окалины на железе при высокой температуре",
    "растворение металлов в кислотах",
    "В результате коррозии ухудшаются свойства металлов:",
    "возрастает трение между движущимися деталями машин",
    "уменьшается прочность и пластичность",
    "нарушаются размеры деталей",
]

with OrcaSession() as desktop:
    desktop.start([sys.argv[1]])
    desktop.wait_for_speech("ТЕОРИЯ push button", timeout=60)

    # The concept lesson, heard as it is typed: every line once, whole, none cut into words.
    desktop.press("Return", until="ПОНЯТИЕ push button")
    desktop.press("Return", until="ПОНЯТИЕ frame")
    spoken = desktop.wait_for_speech("нарушаются размеры деталей", timeout=60)
    heard = spoken.text
    for line in CONCEPT_LESSON:
        check(heard.count(line) == 1, "the lesson's line %r is heard once: %r" % (line, list(spoken)))
    check.not_said(spoken, "разрушение.", "no word is heard on its own as it is typed")
    # Typed to its end, the lesson is read again line by line by Shift+Tab, from its last line up.
    spoken = desktop.press_until("shift+Tab", "нарушаются размеры деталей")
    check.said(spoken, "нарушаются размеры деталей label", "Shift+Tab reads the last line again")
    spoken = desktop.press("shift+Tab", until="label")
    check.said(spoken, "уменьшается прочность и пластичность label", "and the one above it")

    # The table of potentials from the lesson's menu, to the zinc row's potential.
    desktop.press("F10", until="файл")
    desktop.press("Escape", timeout=2)  # the menu closes; its bar stays open, silent
    for menu in ("разделы", "справочный материал"):
        desktop.press("Right", until=menu)
    desktop.press("Down", until="таблица потенциалов")
    spoken = desktop.press("Return", until="table")
    check.said(spoken, "table with 28 rows 3 columns", "the table is announced as a table")
    check.said(spoken, "литий", "the focus is on its first row, lithium")
    for _ in range(10):  # Li K Ba Ca Na Mg Al Ti V Mn Zn
        spoken = desktop.press("Down", until="вольта")
    check.said(spoken, "цинк два плюс плюс два электрона", "Down reaches zinc's row, read whole")
    spoken = desktop.press("End", until="вольта")
    check.said(spoken, "ОВП, В column header", "moving along the row names the column")
    check.said(spoken, "минус ноль целых семьдесят шесть сотых вольта", "zinc's potential")
    spoken = desktop.press("Escape", until="frame")
    check.said(spoken, "ПОНЯТИЕ frame", "Escape closes the table over the lesson")

    # The trainer, from the electrochemical lesson's menu, reached through the lesson's menu.
    for key, heard in (("F10", "файл"), ("Right", "теория"), ("Right", "понятие"), ("Down", "виды коррозии"),
                       ("Down", "механизмы коррозии"), ("Right", "химическая"), ("Down", "электрохимическая"),
                       ("Return", "Электрохимическая коррозия frame"), ("F10", "файл"), ("Right", "теория"),
                       ("Down", "тренажер")):
        desktop.press(key, until=heard)
    spoken = desktop.press("Return", until="Тренажер frame")

    def pick(chooser, electrode, metal):
        desktop.press_until("Tab", chooser + " push button")
        spoken = desktop.press("Return", until=electrode)
        check.said(spoken, "Ряд активности металлов: " + electrode, chooser + " says where to pick")
        desktop.press_until("shift+Tab", metal + " push button")
        return desktop.press("Return", until=electrode)

    spoken = pick("выбор анода", "анод:", "Zn")
    check.said(spoken, "анод: цинк.", "the anode picked is heard")
    spoken = pick("выбор катода", "катод:", "Cu")
    check.said(spoken, "катод: купрум.", "the cathode picked is heard")
    check.said(spoken, "Гальванический элемент", "a right couple brings up the cell, heard")
    desktop.press_until("Tab", "Показать работу элемента push button")
    spoken = desktop.press("Return", until="водород")
    check.said(spoken, "анод, цинк, растворяется", "the film: what dissolves")
    check.said(spoken, "Электроны идут по проводу от анода, цинк, к катоду, купрум", "where the electrons go")
    check.said(spoken, "На катоде, купрум, выделяется водород", "what is given off")

    spoken = pick("выбор анода", "анод:", "Au")
    check.said(spoken, "не правильно! потенциал анода < потенциала катода см. таблицу потенциалов",
               "a wrong couple's verdict and explanation")
    check(spoken.text.count("не правильно!") == 1, "the blinking verdict is heard once: %r" % list(spoken))
check.finish()
