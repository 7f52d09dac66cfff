#!/usr/bin/python3
"""The tests with Orca, by keyboard alone, from the main screen: the training test with its verdicts,
the final test (for a school that records it, the student's name asked first) to the grade with
every question and option heard, and the quiz and leaving it.

Usage: walk_tests.py COURSE_EXECUTABLE
"""

import os
import sys

from orca_session import Checks, OrcaSession

check = Checks()

# The final test as a student hears it: each question's opening words, its options top to bottom
# (chemical symbols read as a chemist reads them; None where the option is an equation, heard by
# its spoken form), the option chosen (1 = the top one) and whether that is the right answer by the
# test's key.
FINAL_TEST = [
    ("1.Уравнение анодного процесса коррозии железного изделия", [None, None, None, None], 1, True),
    ("2. Среда, в которой протекает атмосферная коррозия", ["кислая", "нейтральная", "щелочная"], 2, True),
    ("3. Потенциал металла, выполняющего роль катода", ["больше", "меньше"], 1, True),
    ("4. Процесс атмосферной коррозии протекает под воздействием",
     ["водорода и молекул воды", "кислорода воздуха и молекул воды", "молекул воды", "кислорода воздуха"], 2, True),
    ("5. Продукт коррозии железного изделия покрытого свинцом", [None, None, None, None], 2, True),
    ("6. Тип покрытия железа оловом", ["катодное", "анодное", "протекторное"], 1, True),
    ("7. Уравнение катодного процесса оцинкованного свинца", [None, None, None, None], 2, True),
    ("8. Металл, на котором выделяется водород", ["серебро", "цинк"], 1, True),
    ("9. Две железные пластинки частично покрытые", ["медной", "оловяной", "железной"], 1, True),
    ("10. Протектором от коррозии свинца", ["цинк", "аурум", "кобальт", "натрий"], 1, True),
    # The design's "Cплав" begins with a Latin C: it is heard as the Russian word.
    ("11. Сплав металлов, при атмосферной коррозии которого",
     ["алюминий — магний", "алюминий — кобальт", "алюминий — натрий", "алюминий — кальций"], 1, False),
]
SCREEN_ENDS = {4, 8}  # after these questions "Далее" leads to the next screen


def option_heard(spoken, text):
    """An option is heard as its name, then its state and role."""
    if text is None:
        return any(line.endswith("radio button") for line in spoken) and len(spoken) >= 2
    return text in spoken and any("radio button" in line for line in spoken)


with OrcaSession() as desktop:
    # The school records the final test, in the journal file on this computer.
    settings = os.path.join(desktop.env["XDG_CONFIG_HOME"], "tavrolin")
    os.makedirs(settings)
    with open(os.path.join(settings, "journal.ini"), "w") as journal:
        journal.write("[journal]\nrecord_final_test=true\n")
    desktop.start([sys.argv[1]])
    desktop.wait_for_speech("ТЕОРИЯ push button", timeout=60)

    # The training test from the main screen's КОНТРОЛЬ.
    desktop.press_until("Tab", "КОНТРОЛЬ push button")
    spoken = desktop.press("Return", until="ОБУЧАЮЩИЙ ТЕСТ")
    check.said(spoken, "ОБУЧАЮЩИЙ ТЕСТ push button", "КОНТРОЛЬ brings up the tests, the focus on the first")
    spoken = desktop.press("Return", until="radio button")
    check.said(spoken, "1. Катодный процесс оцинкованного железа", "the training test opens on its first question")
    # The arrows choose here, and every choice is answered at once.
    for verdict in ("Вы не правы! Среда кислая.", "Вы не правы Это анодный процесс.", "Вы не правы!"):
        spoken = desktop.press("Down", until="Вы не правы")
        check.said(spoken, verdict, "a wrong option's verdict is heard")
    spoken = desktop.press("Down", until="Верно!")
    check.said(spoken, "Верно!", "the right option's verdict is heard")
    check.said(spoken, "2. Вещества, замедляющие процесс коррозии", "and the question it brings up")
    spoken = desktop.press_until("Tab", "протекторы")
    check.said(spoken, "2. Вещества, замедляющие", "moving into a question names it")
    spoken = desktop.press("space", until="Вы не правы")
    check.said(spoken, "Вы не правы! Протектор защищает металл от коррозии.", "a verdict with its explanation")

    # Back to the main screen, and on into the final test.
    spoken = desktop.press("alt+Left", until="Тавролин вернидал")
    check.said(spoken, "Тавролин вернидал frame", "Alt+Left leaves the training test")
    desktop.press_until("Tab", "ИТОГОВЫЙ ТЕСТ push button")
    # The name is asked over the test's first screen, the keyboard in the name's field.
    spoken = desktop.press("Return", until="text")
    check.said(spoken, "Итоговый тест dialog", "the final test asks the student's name first")
    check.said(spoken, "Фамилия и имя: text", "the focus is in the name's field, named by its label")
    desktop.type("Иванова Мария", timeout=3)
    spoken = desktop.press("Tab", until="text")
    check.said(spoken, "Класс: text", "Tab goes to the class's field")
    desktop.type("9А", timeout=3)
    spoken = desktop.press("Return", until="radio button")
    for number, (question, options, chosen, right) in enumerate(FINAL_TEST, start=1):
        if number > 1 and number - 1 not in SCREEN_ENDS:
            spoken = desktop.press("Tab", until="radio button")
        check.said(spoken, question, "question %d is named as the focus enters it" % number)
        check(option_heard(spoken, options[0]), "question %d's first option: %r" % (number, list(spoken)))
        # The arrows look through the options without choosing; Space chooses.
        for option in options[1:]:
            spoken = desktop.press("Down", until="radio button")
            check(option_heard(spoken, option) and "not selected" in spoken.text,
                  "question %d: %r heard, not chosen: %r" % (number, option, list(spoken)))
        for _ in range(len(options) - chosen):
            desktop.press("Up", until="radio button")
        mark = "Отметка: верно" if right else "Отметка: неверно"
        spoken = desktop.press("space", until=mark)
        check.said(spoken, "selected", "question %d: the choice is heard" % number)
        if number < len(FINAL_TEST) and number not in SCREEN_ENDS:
            check.said(spoken, FINAL_TEST[number][0], "question %d: the next question is heard as it comes up" % number)
        if number in SCREEN_ENDS:
            desktop.press_until("Tab", "Далее push button")
            spoken = desktop.press("Return", until="radio button")
    spoken = desktop.press_until("Tab", "результат push button")
    spoken = desktop.press("Return", until="Ваша оценка")
    check.said(spoken, "Количество правильных ответов: 10 Ваша оценка: 4", "the grade is heard as its window opens")
    check.said(spoken, "OK push button", "the focus is on its OK")
    spoken = desktop.press("Escape", until="результат")
    check.said(spoken, "результат push button", "Escape closes the grade, the focus back where it was")

    # The quiz, from the coatings lesson.
    desktop.press("alt+Home", until="Тавролин вернидал")
    desktop.press_until("Tab", "ТЕОРИЯ push button")
    desktop.press("Return", until="ПОНЯТИЕ")
    desktop.press_until("Tab", "МЕТОДЫ ЗАЩИТЫ push button")
    desktop.press("Return", until="Защита поверхности металла покрытиями")
    desktop.press("Return", until="frame")
    spoken = desktop.press_until("Tab", "Тестик push button")
    spoken = desktop.press("Return", until="radio button")
    check.said(spoken, "1) Металл, образующий анодное покрытие олова", "the quiz opens on its first question")
    check.said(spoken, "марганец", "its first option, a metal read by its name")
    spoken = desktop.press("space", until="Молодец")
    check.said(spoken, "Верно! Молодец!", "a right answer's verdict")
    check.said(spoken, "2) Металл, образующий анодное покрытие железа", "and the next question")
    spoken = desktop.press_until("Tab", "станнум")
    spoken = desktop.press("space", until="Вы не правы")
    check.said(spoken, "Вы не правы! Это катодное покрытие.", "a wrong answer's verdict")
    spoken = desktop.press("Escape", until="frame")
    check.said(spoken, "Защита поверхности металла покрытиями frame", "Escape leaves the quiz for its lesson")
check.finish()
