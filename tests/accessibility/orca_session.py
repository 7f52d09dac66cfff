"""A desktop of a test's own with Debian's Orca listening, to check what a blind student hears.

One `OrcaSession` is a whole private desktop: its own home and XDG folders and runtime folder, a
session bus, an X server on a display it picks itself, a window manager, the AT-SPI bus and registry,
and Orca with a settings folder of its own. Orca connects to no speech server: every string it would
speak is written, a line at a time, to a file the session reads back. Several sessions run at once
without meeting: nothing is shared with the calling user or another session.

    with OrcaSession() as desktop:
        course = desktop.start([course_executable])
        desktop.wait_for_speech("Тавролин")        # the main window has been announced
        spoken = desktop.press("Tab")              # what Orca said after the key, once it settled
        assert "ТЕОРИЯ push button" in spoken.text

Keys go through the X server (xdotool), as a keyboard's would; Orca hears them as it hears a
student's. Everything started is stopped when the session ends, and is ended with the test's process
if that is killed.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Run by Orca at its start, from its settings folder: no speech server is connected to (none can
# speak on a machine with no sound device, and connecting to one there hangs), and each string Orca
# would speak goes to the speech file as a line of its own, written out at once.
CUSTOMIZATIONS = """\
import logging
import orca.speech
orca.speech._initSpeechServer = lambda *args, **kwargs: None
_spoken = logging.FileHandler({speech_file!r}, mode="a", encoding="utf-8")
_spoken.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_spoken)
"""

# Orca's own launcher, run as it is but for two things: it does not refuse to start beside the Orca
# of another session of the same user, and its debug file (when asked for) is written a line at a
# time, so it can be read while Orca runs.
LAUNCHER = """\
import builtins, importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_launcher", loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.open = lambda path, mode="r": builtins.open(path, mode, buffering=1, encoding="utf-8")
sys.argv[0] = "orca"
sys.exit(launcher.main())
"""

# One utterance, which may run over several lines (a message's text has its line breaks); a key's
# echo carries its voice settings after it and is left out.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'( voice=\w+)?$", re.DOTALL)
ECHOED = re.compile(r"^SPEECH OUTPUT: '.*' \{.*\}$", re.DOTALL)


class SessionError(RuntimeError):
    pass


def _ends_with_parent():
    """Run in each child: it gets SIGTERM when the test's process ends, however it ends."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    os.setpgrp()


class Spoken(list):
    """What Orca said, one string per utterance, in order."""

    @property
    def text(self):
        return "\n".join(self)

    def __contains__(self, wanted):
        return any(wanted in line for line in self)


class OrcaSession:
    def __init__(self, size=(1280, 1024), language="C.UTF-8", settle=0.7, debug=False, name="orca"):
        self.size = size
        self.language = language
        self.settle = settle  # seconds without new speech after which Orca is taken to have finished
        self.debug = debug or bool(os.environ.get("ORCA_SESSION_DEBUG"))
        self.name = name
        self.processes = []
        self.root = None
        self.env = None
        self.display = None
        self._read = 0  # how far the speech file has been read
        self._pending = ""  # a line read before its end was written
        self._utterance = None  # the lines of an utterance not ended yet
        self.heard = Spoken()  # everything spoken in this session
        self._mark = 0  # where the speech after the last key begins in `heard`

    # -- the session's lifetime ------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            if self.root:
                self._report_on_failure()
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        if exc[0] is not None and self.root:
            self._report_on_failure()
        self.close()
        return False

    def _folder(self, *parts, mode=0o700):
        path = os.path.join(self.root, *parts)
        os.makedirs(path, mode=mode, exist_ok=True)
        os.chmod(path, mode)
        return path

    def _start(self):
        self.root = tempfile.mkdtemp(prefix="orca-session-")
        os.chmod(self.root, 0o755)
        home = self._folder("home")
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "USER": os.environ.get("USER", "root"),
            "LOGNAME": os.environ.get("LOGNAME", "root"),
            "LANG": self.language,
            "LC_ALL": self.language,
            "XDG_RUNTIME_DIR": self._folder("runtime"),
            "XDG_CONFIG_HOME": self._folder("home", ".config"),
            "XDG_DATA_HOME": self._folder("home", ".local", "share"),
            "XDG_CACHE_HOME": self._folder("home", ".cache"),
            "XDG_STATE_HOME": self._folder("home", ".local", "state"),
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
            "GSETTINGS_BACKEND": "memory",
        }
        self.env = env

        self.display = self._start_x_server()
        env["DISPLAY"] = self.display
        env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()

        self._spawn("window manager", ["openbox", "--sm-disable"])
        self._wait(self._window_manager_running, 20, "the window manager did not start")

        self._spawn("accessibility bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # Asked for its address before it owns its name, the session bus would start a second one.
        self._wait(lambda: self._owned(["--session"], "org.a11y.Bus"), 20, "the accessibility bus did not start")
        self._spawn("accessibility registry", ["/usr/libexec/at-spi2-registryd"])
        self._wait(self._registry_running, 20, "the accessibility registry did not start")

        self._start_orca()

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 5
        for process in reversed(self.processes):
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
        self.processes = []
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None

    def _spawn(self, what, argv, env=None, **kwargs):
        log = open(os.path.join(self.root, re.sub(r"\W+", "-", what) + ".log"), "ab")
        try:
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, preexec_fn=_ends_with_parent, **kwargs)
        finally:
            log.close()
        process.what = what
        self.processes.append(process)
        return process

    def _check_alive(self):
        for process in self.processes:
            if process.poll() is not None and not getattr(process, "may_end", False):
                raise SessionError("%s ended with code %s" % (process.what, process.returncode))

    def _wait(self, condition, seconds, failure):
        deadline = time.monotonic() + seconds
        while True:
            result = condition()
            if result:
                return result
            self._check_alive()
            if time.monotonic() > deadline:
                raise SessionError(failure)
            time.sleep(0.05)

    # -- the parts of the desktop ----------------------------------------------------------------

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        width, height = self.size
        server = self._spawn("X server", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                          "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset"],
                             pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise SessionError("the X server did not start (%s)" % server.poll())
        return ":" + number

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self._spawn("session bus", ["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                    "--address=unix:path=" + os.path.join(self.env["XDG_RUNTIME_DIR"], "bus"),
                                    "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as printed:
            address = printed.readline().strip()
        if not address:
            raise SessionError("the session bus did not start")
        return address

    def _run(self, argv, timeout=10):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)

    def _window_manager_running(self):
        return "window id" in self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout

    def _bus_call(self, address_args, destination, path, interface, method, *args):
        result = self._run(["dbus-send", *address_args, "--print-reply=literal", "--dest=" + destination,
                            path, interface + "." + method, *args])
        return result.stdout.strip() if result.returncode == 0 else None

    def _accessibility_bus_address(self):
        return self._bus_call(["--session"], "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")

    def _owned(self, bus, name):
        owned = self._bus_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", "string:" + name)
        return bool(owned) and owned.split()[-1] == "true"

    def _registry_running(self):
        address = self._accessibility_bus_address()
        return bool(address) and self._owned(["--bus=" + address], "org.a11y.atspi.Registry")

    def _start_orca(self):
        settings = self._folder("orca")
        self.speech_file = os.path.join(self.root, "speech.txt")
        open(self.speech_file, "w").close()
        with open(os.path.join(settings, "orca-customizations.py"), "w") as customizations:
            customizations.write(CUSTOMIZATIONS.format(speech_file=self.speech_file))
        argv = ["/usr/bin/python3", "-c", LAUNCHER, "-u", settings]
        if self.debug:
            argv += ["--debug-file", os.path.join(self.root, "orca-debug.txt")]
        self._spawn("Orca", argv)
        self.wait_for_speech("Screen reader on.", timeout=60)
        self.mark()

    # -- programs and keys -----------------------------------------------------------------------

    def start(self, argv, env=None, what=None):
        """Starts a program on this desktop with its accessibility on; returns its process."""
        environment = dict(self.env)
        # A program built with the sanitizers keeps the settings the suite runs it with.
        for variable in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if variable in os.environ:
                environment[variable] = os.environ[variable]
        environment.update({"QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "1",
                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        environment.update(env or {})
        process = self._spawn(what or os.path.basename(argv[0]), argv, env=environment)
        process.may_end = True
        return process

    def press(self, *keys, until=None, timeout=15):
        """Presses the keys one after another (xdotool names: "Tab", "Return", "alt+Left") and returns
        what Orca spoke after them, once its speech has settled (and, given `until`, once that text has
        been heard)."""
        self.mark()
        for key in keys:
            self._run(["xdotool", "key", "--clearmodifiers", key])
        return self._settle(until, timeout)

    def press_until(self, key, wanted, timeout=30, presses=30):
        """Presses the key until Orca says `wanted` after it (Tab until a button is reached), waiting
        after each press for Orca to finish; for a control that is not there yet (a button shown once
        a title has been typed) it goes on pressing until the time is up. Returns what Orca said
        after the last press."""
        deadline = time.monotonic() + timeout
        for _ in range(presses):
            spoken = self.press(key, timeout=min(5, max(0.5, deadline - time.monotonic())))
            if wanted in spoken:
                return spoken
            if time.monotonic() > deadline:
                break
        raise SessionError("Orca never said %r after %s; it said last: %r" % (wanted, key, list(spoken)))

    def type(self, text, until=None, timeout=15):
        """Types the text as keys and returns what Orca spoke after it, once settled."""
        self.mark()
        self._run(["xdotool", "type", "--delay", "60", text], timeout=60)
        return self._settle(until, timeout)

    def mark(self):
        """What `since_mark` returns begins here."""
        self._collect()
        self._mark = len(self.heard)

    def since_mark(self):
        self._collect()
        return Spoken(self.heard[self._mark:])

    def wait_for_speech(self, wanted, timeout=30):
        """Waits until Orca has said `wanted` (a part of an utterance) since the last mark, then
        until its speech settles; returns what it said since the mark."""
        return self._settle(wanted, timeout)

    def _settle(self, wanted, timeout):
        deadline = time.monotonic() + timeout
        last_count, last_change = -1, time.monotonic()
        while True:
            spoken = self.since_mark()
            now = time.monotonic()
            if len(spoken) != last_count:
                last_count, last_change = len(spoken), now
            heard_wanted = wanted is None or wanted in spoken
            if heard_wanted and spoken and now - last_change >= self.settle:
                return spoken
            if now > deadline:
                if not spoken:
                    print("(Orca said nothing for %s s)" % timeout, file=sys.stderr, flush=True)
                if wanted is not None and not heard_wanted:
                    raise SessionError("Orca did not say %r within %s s; it said: %r" % (wanted, timeout, spoken))
                return spoken
            self._check_alive()
            time.sleep(0.05)

    def _collect(self):
        with open(self.speech_file, encoding="utf-8", errors="replace") as speech:
            speech.seek(self._read)
            chunk = speech.read()
            self._read = speech.tell()
        text = self._pending + chunk
        lines = text.split("\n")
        self._pending = lines.pop()  # empty when the chunk ended at a line's end
        for line in lines:
            if self._utterance is None:
                if not line.startswith("SPEECH OUTPUT: '"):
                    continue
                self._utterance = line
            else:
                self._utterance += "\n" + line
            if ECHOED.match(self._utterance):
                self._utterance = None
                continue
            match = SPOKEN.match(self._utterance)
            if match:
                self.heard.append(match.group(1))
                self._utterance = None

    def _report_on_failure(self):
        """On a failed walk, says what Orca heard last and keeps the session's logs for reading."""
        kept = tempfile.mkdtemp(prefix="orca-session-failed-")
        for name in os.listdir(self.root):
            if name.endswith((".txt", ".log")):
                shutil.copy(os.path.join(self.root, name), kept)
        print("Orca's last words: %r\nlogs kept in %s" % (self.heard[-15:], kept), file=sys.stderr)


class Checks:
    """A walk's checks: each printed as it is made, the walk failing at its end if any failed."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok    " if condition else "FAIL  ") + what, flush=True)
        if not condition:
            self.failures.append(what)
        return condition

    def said(self, spoken, wanted, what):
        """Orca said `wanted` (a part of an utterance) in `spoken`."""
        return self(wanted in spoken, "%s: %r in %r" % (what, wanted, list(spoken)))

    def not_said(self, spoken, unwanted, what):
        return self(unwanted not in spoken, "%s: %r not in %r" % (what, unwanted, list(spoken)))

    def finish(self):
        if self.failures:
            print("%d checks failed" % len(self.failures), flush=True)
            sys.exit(1)
