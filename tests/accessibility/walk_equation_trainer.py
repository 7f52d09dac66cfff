#!/usr/bin/python3
"""The equation trainer with Orca, by keyboard alone, from the name to the mark: each step's heading
and instructions are said as the student comes to it, every answer by its formula read in Russian
words, every verdict as it appears, and the result "Оценка: 4" (one step wrong at the first try).
Then the teacher's journal: its password field named, a wrong password refused aloud, Escape closing
it.

Usage: walk_equation_trainer.py TRAINER_EXECUTABLE
"""

import sys

from orca_session import Checks, OrcaSession

# The couple and medium the walk takes: zinc and copper in a neutral medium with oxygen, as a
# chemistry teacher reads its equations aloud.
ANODE_REACTION = "цинк даёт цинк два плюс плюс два электрона"
CATHODE_REACTION = "о-два плюс два аш-два-о плюс четыре электрона даёт четыре о-аш минус"
OVERALL = "два цинк плюс о-два плюс два аш-два-о даёт два цинк-о-аш-дважды"
PRODUCT = "цинк-о-аш-дважды"
# What the trainer says of each wrong overall equation for this couple, as it begins.
WRONG_OVERALL_REASONS = ("Уравнение не уравнено", "Забыта вода", "Кислоты в нейтральной среде нет",
                         "Разрушается анод")

check = Checks()


def answer_named(spoken):
    """The answer Orca named on arriving at it: "3. цинк даёт ... push button" -> "цинк даёт ..."."""
    for line in spoken:
        if line.endswith(" push button.") and line[:1].isdigit() and ". " in line:
            return line.split(". ", 1)[1][: -len(" push button.")]
    return None


def tab_to_answer(desktop, wanted, spoken, limit=12):
    """Tabs through a list until Orca names the answer `wanted`; returns what it said there."""
    for _ in range(limit):
        if answer_named(spoken) == wanted:
            return spoken
        spoken = desktop.press("Tab")
    raise AssertionError("no answer %r in the list; Orca last said %r" % (wanted, list(spoken)))


def choose_right(desktop, what):
    """Space chooses the focused answer, which Orca is to call right."""
    check.said(desktop.press("space", until="Верно!"), "Верно!", what)


def tab_to_wrong_answer(desktop, spoken, right, limit=8):
    for _ in range(limit):
        name = answer_named(spoken)
        if name and name != right:
            return spoken
        spoken = desktop.press("Tab")
    raise AssertionError("no wrong answer in the list; Orca last said %r" % list(spoken))


with OrcaSession() as desktop:
    desktop.start([sys.argv[1]])
    spoken = desktop.wait_for_speech("Фамилия и имя text", timeout=60)
    check.said(spoken, "Тренажер: уравнения контактной коррозии frame", "the window is named by its title")
    check.said(spoken, "Шаг 1 из 6. Введите фамилию и имя и выберите вид деполяризации",
               "step 1's heading is said at the start")
    check.said(spoken, "1 или 2 — вид деполяризации", "and its instructions")
    check.said(spoken, "Фамилия и имя text", "the name field is named by its label")

    # Tab reaches every control of the first page and the window's buttons, each by its name.
    spoken = desktop.press("Tab")
    check.said(spoken, "1. Кислородная деполяризация (нейтральная среда): " + CATHODE_REACTION + " push button",
               "the first medium is named with its cathode reaction in words")
    spoken = desktop.press("Tab")
    check.said(spoken, "2. Водородная деполяризация (раствор аш-два-эс-о-четыре): "
               "два аш плюс плюс два электрона даёт аш-два, газ push button", "and the second")
    for name in ("Начать", "Журнал учителя", "Выход"):
        spoken = desktop.press("Tab")
        check.said(spoken, name + " push button", "Tab reaches " + name)
    spoken = desktop.press_until("Tab", "Фамилия и имя text")

    # In the name field, letters type the name and 1 chooses the medium, as the hint says. (Typed in
    # Latin letters: xdotool types letters missing from the keyboard's map by remapping a key for
    # each, and drops some of them on a loaded machine.)
    desktop.type("Ivanov Petr")
    spoken = desktop.press("1")
    check.said(spoken, "1. Кислородная деполяризация", "1 in the name field chooses the first medium")
    check.said(spoken, "выбрано", "and says it is chosen")
    spoken = desktop.press("shift+Tab")
    check.said(spoken, "Ivanov Petr", "the name holds what was typed")
    check.not_said(spoken, "Ivanov Petr1", "and the 1 did not go into it")

    # Step 2: the activity row, each metal by its name and potential; A makes the anode, K the cathode.
    spoken = desktop.press("Return", until="Шаг 2 из 6")
    check.said(spoken, "Шаг 2 из 6. Выберите анод и катод", "step 2's heading is said as it comes")
    check.said(spoken, "A — анод, K — катод", "with its keys")
    check.said(spoken, "алюминий, минус одна целая шестьдесят семь сотых вольта push button",
               "the first metal is named with its potential")
    spoken = desktop.press("Right", "Right", "Right")
    check.said(spoken, "цинк, минус ноль целых семьдесят шесть сотых вольта push button", "the arrows move along the row")
    spoken = desktop.press("a", until="Теперь выберите катод")
    check.said(spoken, "Теперь выберите катод", "choosing the anode asks for the cathode aloud")
    spoken = desktop.press_until("Right", "купрум, плюс ноль целых тридцать четыре сотых вольта push button")
    spoken = desktop.press("k", until="Верно!")
    check.said(spoken, "Верно! Пара цинк — купрум: анод — цинк, катод — медь.",
               "the couple's verdict is said")
    spoken = desktop.press_until("Tab", "Далее → push button")
    check.said(spoken, "Далее → push button", "Tab reaches Далее once the step is done")

    # Step 3: two lists, each headed, every reaction read in words, each verdict said.
    spoken = desktop.press("Return", until="Шаг 3 из 6")
    check.said(spoken, "Шаг 3 из 6. Выберите реакции на аноде и на катоде", "step 3's heading is said")
    check.said(spoken, "На аноде (минус), цинк: panel", "the anode's list is headed")
    spoken = tab_to_answer(desktop, ANODE_REACTION, spoken)
    choose_right(desktop, "the right anode reaction is called right")
    spoken = desktop.press_until("Tab", "На катоде (плюс), медь: panel")
    check.said(spoken, "На катоде (плюс), медь: panel", "the cathode's list is headed as Tab enters it")
    spoken = tab_to_answer(desktop, CATHODE_REACTION, spoken)
    choose_right(desktop, "the right cathode reaction is called right")
    spoken = desktop.press("shift+Tab")
    spoken = desktop.press("Tab")
    check.said(spoken, CATHODE_REACTION + " push button", "coming back to the answer names it")
    check.said(spoken, "Верно!", "and says its verdict")

    # Step 4: the coefficients, typed into boxes named by their reactions; Enter checks them.
    spoken = desktop.press("Return", until="Шаг 4 из 6")
    check.said(spoken, "Шаг 4 из 6. Расставьте коэффициенты", "step 4's heading is said")
    check.said(spoken, "Множитель реакции на аноде: " + ANODE_REACTION, "the anode's box is named by its reaction")
    desktop.type("2")
    spoken = desktop.press("Tab")
    check.said(spoken, "Множитель реакции на катоде: " + CATHODE_REACTION, "the cathode's box too")
    desktop.type("1")
    spoken = desktop.press("Return", until="Верно!")
    check.said(spoken, "Верно! Отдано и принято по четыре электрона.", "the balance is called right")

    # Step 5: a wrong equation first, its reason said; then the right one.
    spoken = desktop.press("Return", until="Шаг 5 из 6")
    check.said(spoken, "Шаг 5 из 6. Составьте суммарное уравнение", "step 5's heading is said")
    spoken = tab_to_wrong_answer(desktop, spoken, OVERALL)
    spoken = desktop.press("space")
    check(any(line.startswith(reason) for line in spoken for reason in WRONG_OVERALL_REASONS),
          "a wrong equation's reason is said: %r" % list(spoken))
    spoken = tab_to_answer(desktop, OVERALL, desktop.press("Tab"))
    choose_right(desktop, "the right equation is called right")

    # Step 6: the product, then the result with the mark.
    spoken = desktop.press("Return", until="Шаг 6 из 6")
    check.said(spoken, "Шаг 6 из 6. Определите продукт коррозии", "step 6's heading is said")
    spoken = tab_to_answer(desktop, PRODUCT, spoken)
    choose_right(desktop, "the right product is called right")
    spoken = desktop.press("Return", until="Оценка")
    check.said(spoken, "Результат Оценка: 4.", "the mark is said first on the result")
    check.said(spoken, "5. Суммарное уравнение — с ошибкой", "the step done wrong is named")
    check.said(spoken, "Ещё раз push button", "focus is on Ещё раз")

    # The teacher's journal: its password set on first use, then asked for again.
    spoken = desktop.press_until("Tab", "Журнал учителя push button")
    spoken = desktop.press("space", until="password text")
    check.said(spoken, "Журнал учителя", "the journal opens in a window of its own")
    check.said(spoken, "Задайте пароль учителя", "its password field is named by its prompt")
    desktop.type("teacher-2024")
    spoken = desktop.press("Tab")
    check.said(spoken, "Повторите пароль", "the repetition is named")
    desktop.type("teacher-2024")
    spoken = desktop.press("Return", until="Ученик")
    check.said(spoken, "Ученик: text", "the password taken, the list opens with its filter named")
    spoken = desktop.press("Escape", until="Журнал учителя push button")
    check.said(spoken, "Тренажер: уравнения контактной коррозии frame", "Escape closes the journal")
    check.said(spoken, "Журнал учителя push button", "and the focus is back where it was")
    spoken = desktop.press("space", until="password text")
    check.said(spoken, "Введите пароль учителя. password text", "the second time it asks for the password")
    desktop.type("неверный")
    spoken = desktop.press("Return", until="Пароль неверен.")
    check.said(spoken, "Пароль неверен.", "a wrong password is refused aloud")
    spoken = desktop.press("Escape", until="frame")
    check.said(spoken, "Тренажер: уравнения контактной коррозии frame", "Escape closes the journal again")
check.finish()
