#!/usr/bin/python3
"""The course as a screen reader meets it: started on real X displays with accessibility on, read
back through the AT-SPI registry of a session bus of the test's own.

The script starts its own session bus, with a runtime folder and home of its own so that the
accessibility bus started on it keeps its socket apart from any other copy's, and its own X servers.
Usage: course_through_atspi.py COURSE_EXECUTABLE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

COURSE_NAME = "Тавролин вернидал"


def ends_with_this_test():
    """Run in each child: it is ended when this test ends, however it ends (a timeout's kill too)."""
    import ctypes
    import signal
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start_x_server():
    """An X server on a display number it picks itself; returns (process, display)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=ends_with_this_test)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


FAILURES = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


INSIDE = "COURSE_THROUGH_ATSPI_SESSION"


def run_in_a_session_of_its_own():
    """Runs this script again on a session bus of its own, in folders of its own: the services the bus
    starts (the accessibility bus launcher among them) see its runtime folder, never a shared one."""
    root = tempfile.mkdtemp(prefix="atspi-session-")
    try:
        environment = dict(os.environ)
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY"):
            environment.pop(variable, None)
        for variable, folder in (("XDG_RUNTIME_DIR", "runtime"), ("HOME", "home"),
                                 ("XDG_CACHE_HOME", "home/.cache"), ("XDG_CONFIG_HOME", "home/.config"),
                                 ("XDG_DATA_HOME", "home/.local/share")):
            path = os.path.join(root, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            environment[variable] = path
        environment[INSIDE] = "1"
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               *sys.argv[1:]], env=environment).returncode
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    servers = [start_x_server() for _ in range(2)]
    folders = [tempfile.mkdtemp(prefix="atspi-runtime-") for _ in range(2)]
    try:
        read_back(sys.argv[1], servers[0][1], servers[1][1], folders)
    finally:
        for server, _ in servers:
            server.terminate()
            server.wait(timeout=10)
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


def read_back(course, first_display, second_display, folders):
    os.environ["DISPLAY"] = first_display
    runtime = folders[0]
    os.chmod(runtime, 0o700)

    import gi  # noqa: E402  (after DISPLAY is set: the registry reads it)
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib  # noqa: E402
    import pyatspi  # noqa: E402

    desktop = pyatspi.Registry.getDesktop(0)

    def course_environment(display):
        environment = dict(os.environ)
        environment.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_RUNTIME_DIR": runtime,
        })
        return environment

    def start_course(display):
        return subprocess.Popen([course], env=course_environment(display), preexec_fn=ends_with_this_test,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def pump(seconds):
        """Lets the bus deliver its events for a while."""
        loop = GLib.MainLoop()
        GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    def applications_of(pids):
        found = {}
        for index in range(desktop.childCount):
            try:
                application = desktop.getChildAtIndex(index)
                if application is not None and application.get_process_id() in pids:
                    found[application.get_process_id()] = application
            except Exception:  # an application that has just gone
                pass
        return found

    def main_window(application):
        for index in range(application.childCount):
            window = application.getChildAtIndex(index)
            if window is not None and window.name == COURSE_NAME and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def wait_for(condition, seconds=20.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            pump(0.1)
        return None

    def walk(node, depth=0):
        yield node
        if depth > 40:
            return
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                yield from walk(child, depth + 1)

    def find(node, role, name):
        for each in walk(node):
            if each.getRole() == role and each.name == name:
                return each
        return None

    def window_named(application, name):
        return wait_for(lambda: next((application.getChildAtIndex(i) for i in range(application.childCount)
                                      if application.getChildAtIndex(i).name == name and
                                      application.getChildAtIndex(i).getState().contains(
                                          pyatspi.STATE_SHOWING)), None))

    def stop(process):
        process.kill()
        process.wait(timeout=10)

    # The main window, as a screen reader finds it.
    course_process = start_course(first_display)
    application = wait_for(lambda: applications_of({course_process.pid}).get(course_process.pid))
    check(application is not None, "the course is on the accessibility bus")
    if application is None:
        return
    check(application.name == COURSE_NAME, "the application is named " + COURSE_NAME + ": " + repr(application.name))
    window = wait_for(lambda: main_window(application))
    check(window is not None, "the main window is named " + COURSE_NAME)
    if window is None:
        return
    unnamed = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_IMAGE and not n.name.strip()]
    check(not unnamed, "no unnamed picture on the main screen (%d found)" % len(unnamed))

    # A lesson read back as it is typed: its text as it grows, its name a word at a time.
    inserted = {}  # by the path of the label on the bus
    renamed = {}
    definition_text = []

    inserted_at = {}  # where each insertion went, by label

    def on_insert(event):
        if event.source is not None:
            inserted[event.source.path] = inserted.get(event.source.path, 0) + 1
            inserted_at.setdefault(event.source.path, []).append(event.detail1)

    def on_name(event):
        if event.source is not None:
            renamed[event.source.path] = renamed.get(event.source.path, 0) + 1

    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    theory = wait_for(lambda: (lambda b: b if b is not None and b.getState().contains(pyatspi.STATE_SHOWING)
                               else None)(find(window, pyatspi.ROLE_PUSH_BUTTON, "ТЕОРИЯ")))
    check(theory is not None, "the main screen's button ТЕОРИЯ appears")
    if theory is not None:
        theory.queryAction().doAction(0)
        concept = wait_for(lambda: (lambda b: b if b is not None and b.getState().contains(pyatspi.STATE_SHOWING)
                                    else None)(find(window, pyatspi.ROLE_PUSH_BUTTON, "ПОНЯТИЕ")))
        check(concept is not None, "ТЕОРИЯ shows ПОНЯТИЕ")
        if concept is not None:
            concept.queryAction().doAction(0)
            lesson = window_named(application, "ПОНЯТИЕ")
            check(lesson is not None, "ПОНЯТИЕ opens the concept lesson")
            if lesson is not None:
                def definition_typed():
                    for label in walk(lesson):
                        if label.getRole() == pyatspi.ROLE_LABEL:
                            text = label.queryText().getText(0, -1)
                            if text.startswith("- это"):
                                definition_text.append(text)
                                if text.startswith("- это разрушение металлов и сплавов вследствие"):
                                    return label
                    return None
                label = wait_for(definition_typed, 30)
                check(label is not None, "the lesson's definition is read back through the text interface")
                check(len(set(definition_text)) >= 2, "it was read while being typed (%d states seen)"
                      % len(set(definition_text)))
                if label is not None:
                    spoken = "- это разрушение металлов и сплавов вследствие"
                    check(wait_for(lambda: label.name == spoken, 5), "its name: " + repr(label.name))
                    # "- это разрушение металлов и сплавов вследствие ": 47 characters, 7 words.
                    typed = inserted.get(label.path, 0)
                    names = renamed.get(label.path, 0)
                    check(typed == 47, "%d characters heard as they were inserted" % typed)
                    check(inserted_at.get(label.path, [])[:47] == list(range(47)),
                          "each inserted at the end of the text before it: %r" % inserted_at.get(label.path, [])[:8])
                    check(names == 7, "its name changed once a word: %d times" % names)
    pyatspi.Registry.deregisterEventListener(on_insert, "object:text-changed:insert")
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")

    # The modal table from the main menu: the press returns at once, and the table reads as a table.
    item = find(window, pyatspi.ROLE_MENU_ITEM, "Таблица потенциалов")
    check(item is not None, "the main menu has Таблица потенциалов")
    if item is not None:
        pressed = time.monotonic()
        try:
            item.queryAction().doAction(0)
            answered = time.monotonic() - pressed
        except Exception as error:  # the bus gave up waiting for the answer
            answered = float("inf")
            print("      ", error)
        check(answered < 2.0, "pressing it through the bus returns at once (%.3f s)" % answered)
        table_window = window_named(application, "Таблица потенциалов")
        check(table_window is not None, "the table of potentials opens")
        if table_window is not None:
            check(table_window.getState().contains(pyatspi.STATE_MODAL), "it is flagged modal")
            table = next((n for n in walk(table_window) if n.getRole() == pyatspi.ROLE_TABLE), None)
            check(table is not None, "it reads as a table")
            if table is not None:
                cells = table.queryTable()
                check(cells.nRows >= 28 and cells.nColumns == 3,
                      "%d rows and %d columns" % (cells.nRows, cells.nColumns))
                zinc = [row for row in range(cells.nRows) if cells.getAccessibleAt(row, 0).name == "цинк"]
                check(len(zinc) == 1, "a row holds zinc, read «цинк»")
                if zinc:
                    check(cells.getAccessibleAt(zinc[0], 1).name.startswith("цинк два плюс"),
                          "its half-reaction: " + cells.getAccessibleAt(zinc[0], 1).name)
                    check(cells.getAccessibleAt(zinc[0], 2).name == "минус ноль целых семьдесят шесть сотых вольта",
                          "its potential: " + cells.getAccessibleAt(zinc[0], 2).name)
                check(cells.getColumnDescription(2) == "ОВП, В", "the third column's heading: "
                      + cells.getColumnDescription(2))
    stop(course_process)

    # One course per display: a start on the second display shows its own main window.
    first = start_course(first_display)
    first_app = wait_for(lambda: applications_of({first.pid}).get(first.pid))
    check(first_app is not None and wait_for(lambda: main_window(first_app)) is not None,
          "a course runs on the first display")
    second = start_course(second_display)
    second_app = wait_for(lambda: applications_of({second.pid}).get(second.pid))
    check(second_app is not None and wait_for(lambda: main_window(second_app)) is not None,
          "a start on the second display shows its own main window")
    check(first.poll() is None, "the first course goes on running")
    for process in (first, second):
        stop(process)

    # With no session bus at all, the course starts without starting one (which would hold up its
    # first frame): its window is shown, and no bus daemon has been started for it.
    def running(names):
        count = 0
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/comm" % pid) as comm:
                    count += comm.read().strip() in names
            except OSError:
                pass
        return count

    def course_window_on(display):
        tree = subprocess.run(["xwininfo", "-root", "-tree", "-display", display],
                              capture_output=True, text=True).stdout
        return '("tavrolin" ' in tree

    daemons = ("dbus-daemon", "dbus-launch")
    before = running(daemons)
    busless = course_environment(second_display)
    del busless["DBUS_SESSION_BUS_ADDRESS"]
    busless["XDG_RUNTIME_DIR"] = folders[1]
    os.chmod(folders[1], 0o700)
    alone = subprocess.Popen([course], env=busless, preexec_fn=ends_with_this_test,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check(wait_for(lambda: course_window_on(second_display)) is not None,
          "with no session bus the course shows its window")
    check(alone.poll() is None and running(daemons) == before,
          "and no bus daemon was started for it (%d before, %d after)" % (before, running(daemons)))
    stop(alone)

    # Two starts at the same moment leave one course with one main window.
    rounds = 10
    single = 0
    for _ in range(rounds):
        pair = [start_course(first_display), start_course(first_display)]
        ended = None
        deadline = time.monotonic() + 30
        while ended is None and time.monotonic() < deadline:
            ended = next((p for p in pair if p.poll() is not None), None)
            if ended is None:
                pump(0.05)
        survivors = [p for p in pair if p.poll() is None]
        windows = 0
        if ended is not None and ended.returncode == 0 and len(survivors) == 1:
            survivor_app = wait_for(lambda: applications_of({survivors[0].pid}).get(survivors[0].pid))
            if survivor_app is not None and wait_for(lambda: main_window(survivor_app)) is not None:
                windows = 1
        single += 1 if windows == 1 and len(survivors) == 1 else 0
        for process in pair:
            if process.poll() is None:
                stop(process)
    check(single == rounds, "two starts at the same moment leave one course: %d of %d" % (single, rounds))


if __name__ == "__main__":
    if not os.environ.get(INSIDE):
        sys.exit(run_in_a_session_of_its_own())
    main()
    if FAILURES:
        print("%d checks failed" % len(FAILURES))
        sys.exit(1)
