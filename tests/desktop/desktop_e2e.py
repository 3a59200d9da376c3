#!/usr/bin/python3
"""The trainer as a learner meets it on a desktop: the real program on a
virtual display (run under dbus-run-session and xvfb-run) with a window manager
(openbox), read through the accessibility bus as a screen reader reads it and
driven with xdotool at the positions the bus reports.

  - the five fields are named by their labels, the result picture says
    nothing before an answer and "falsch" or "richtig" after one;
  - a click at the middle of the position the bus reports for a field puts
    the keyboard focus into that field: positions match the drawn controls,
    also with a larger font setting (QT_FONT_DPI=120 in the environment);
  - the longest status text (a form that two tasks share) leaves the window's
    size alone; the pane shows it cut and carries it whole as its tooltip,
    and the area under the solution shows it whole;
  - the Ctrl+O dialog speaks German;
  - Ctrl+U opens "Übung" beside the question, its progress picture's cells
    read by name and counts, and Escape closes it.

Nothing here waits without a limit: each call on the accessibility bus
gives up after a few seconds, every wait has its own limit, and the whole
run ends after TIME_LIMIT seconds (under CTest's 300) with what the windows
show and what the trainer is doing, instead of being killed silently.

Usage: desktop_e2e.py <morvado>"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

FIELDS = ["Grundform", "1. Sg. Perfekt", "Partizip Perfekt Passiv", "meine Lösung", "richtige Lösung"]
LABELLED = {"Grundform", "1. Sg. Perfekt", "Partizip Perfekt Passiv", "meine Lösung"}

failures = []

# The whole run; CTest's own limit is 300 s.
TIME_LIMIT = int(os.environ.get("MORVADO_E2E_TIME_LIMIT", "240"))
# Each call on the accessibility bus: a trainer that does not answer within
# this is reported, not waited for (the library's default is 25 s a call,
# and a walk over the form makes hundreds of calls).
BUS_CALL_MS = 5000
running = {}  # the processes to report and end when the time runs out


def show_windows():
    """What the display shows and the trainer does, for a run that ran out
    of time."""
    try:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True,
                             text=True, timeout=5).stdout.split()
        for window in ids:
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                                  timeout=5).stdout.strip()
            if name:
                print("window %s: %r" % (window, name), flush=True)
    except (OSError, subprocess.SubprocessError) as error:
        print("the windows could not be listed: %s" % error, flush=True)
    trainer = running.get("trainer")
    if trainer is not None and trainer.poll() is None:
        for name in ("status", "wchan", "stack"):
            try:
                with open("/proc/%d/%s" % (trainer.pid, name)) as f:
                    text = f.read()
                if name == "status":
                    text = "".join(line for line in text.splitlines(True) if line.startswith("State"))
                print("trainer %s: %s" % (name, text.strip()), flush=True)
            except OSError:
                pass


def stop(process, name):
    """Ends `process`, waiting a limited time; says so when it would not end."""
    if process is None or process.poll() is not None:
        return
    process.kill()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        print("%s (pid %d) did not end within 10 s of SIGKILL" % (name, process.pid), flush=True)
        show_windows()


def out_of_time(signum, frame):
    print("FAILED  the run took longer than %d s; the windows show:" % TIME_LIMIT, flush=True)
    show_windows()
    stop(running.get("trainer"), "the trainer")
    stop(running.get("manager"), "the window manager")
    os._exit(1)


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(predicate, timeout=10.0, step=0.1):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def xdotool(*args):
    return subprocess.run(["xdotool", *[str(a) for a in args]], check=True, capture_output=True,
                          text=True, timeout=20).stdout.strip()


def window_geometry(window):
    """The X window's position on the screen and its size, as drawn."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True,
                          timeout=10).stdout
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def fresh(accessible):
    # Read names and states from the program, not from a cache of the bus
    # library's, which would need a running event loop to stay current.
    accessible.clear_cache()
    return accessible


def walk(accessible):
    yield accessible
    for i in range(fresh(accessible).get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def has_state(accessible, state):
    return fresh(accessible).getState().contains(state)


def click(accessible):
    x, y, w, h = extents(accessible)
    xdotool("mousemove", x + w // 2, y + h // 2, "click", "1")


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(fresh(desktop).get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.name == name:
            return app
    return None


def by_role(root, role):
    return [a for a in walk(root) if a.getRole() == role]


def button(frame, name):
    return next(a for a in by_role(frame, pyatspi.ROLE_PUSH_BUTTON) if a.name == name)


def start_window_manager(env):
    manager = subprocess.Popen(["openbox"], env=env, stderr=subprocess.DEVNULL)
    running = wait_for(lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True, timeout=10).stdout)
    if not running:
        raise SystemExit("openbox did not start")
    return manager


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with open(os.path.join(work, "Morvado.txt"), "wb") as f:
        f.write(b"regere,rexi,rectus,1\r\n")
    print("font setting:", env.get("QT_FONT_DPI", "default"), flush=True)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(TIME_LIMIT)
    Atspi.set_timeout(BUS_CALL_MS, BUS_CALL_MS * 3)
    manager = running["manager"] = start_window_manager(env)
    trainer = running["trainer"] = subprocess.Popen([program, "/Embedding"], cwd=work, env=env)
    try:
        app = wait_for(lambda: find_application("Morvado"), timeout=20)
        if not check(app is not None, "the trainer is on the accessibility bus"):
            return
        Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
        frame = wait_for(lambda: next((a for a in by_role(app, pyatspi.ROLE_FRAME) if a.name == "Morvado"), None))
        if not check(frame is not None, "the main window is called Morvado"):
            return
        window = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Morvado$"],
                                                 capture_output=True, text=True, timeout=10).stdout.split(),
                          timeout=20)
        if not check(bool(window), "the main window is on the display"):
            return
        window = window[0]
        geometry = window_geometry(window)
        check(extents(frame) == geometry,
              "the window's reported position and size %s are where it is drawn %s" % (extents(frame), geometry))

        fields = {a.name: a for a in by_role(frame, pyatspi.ROLE_TEXT)}
        check(sorted(fields) == sorted(FIELDS), "the fields' names %s" % sorted(fields))
        for name in LABELLED & set(fields):
            relations = fresh(fields[name]).getRelationSet()
            labels = [r.getTarget(0).name for r in relations if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            check(labels == [name], "%s is labelled by its label %s" % (name, labels))

        # The result picture's control is as large as the check or the cross
        # with its sunken edge; before an answer it shows nothing (and is no
        # image then).
        pictures = [a for a in walk(frame) if a.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL)
                    and extents(a)[2:] == (42, 32)]
        if not check(len(pictures) == 1, "one result picture"):
            return
        result = pictures[0]
        check(fresh(result).name == "", "the result picture says nothing before an answer")

        # A click where the bus says a field is puts the focus into it.
        for name in ["Grundform", "1. Sg. Perfekt", "Partizip Perfekt Passiv", "richtige Lösung"]:
            if name in fields:
                click(fields[name])
                check(wait_for(lambda: has_state(fields[name], pyatspi.STATE_FOCUSED), timeout=3),
                      "a click at the reported position of %s focuses it" % name)

        answer = fields.get("meine Lösung")
        solution = fields.get("richtige Lösung")
        if answer is None or solution is None:
            return
        pane = next(a for a in by_role(frame, pyatspi.ROLE_STATUS_BAR)).get_child_at_index(0)
        # The question: the wide text on the row of "neue Aufgabe" (the area
        # under the solution is as wide).
        new_task_row = extents(button(frame, "neue Aufgabe"))[1]
        prompt = min((a for a in by_role(frame, pyatspi.ROLE_LABEL) if extents(a)[2] > 200),
                     key=lambda a: abs(extents(a)[1] - new_task_row))

        def answer_task(choose):
            """Poses a task, types the answer `choose` gives for its question
            and shows the solution. Returns the question, the solution shown
            and the result picture's name."""
            click(button(frame, "neue Aufgabe"))
            wait_for(lambda: has_state(answer, pyatspi.STATE_ENABLED), timeout=3)
            question = fresh(prompt).name
            click(answer)
            wait_for(lambda: has_state(answer, pyatspi.STATE_FOCUSED), timeout=3)
            xdotool("key", "End", *(["BackSpace"] * 30))
            xdotool("type", "--delay", "20", choose(question))
            click(button(frame, "Zeige Lösung"))
            wait_for(lambda: not has_state(answer, pyatspi.STATE_ENABLED), timeout=3)
            shown = fresh(solution).queryText().getText(0, -1)
            return question, shown, wait_for(lambda: fresh(result).name, timeout=3)

        # "regeris" is the second person singular present passive and future I
        # passive at once: the longest text the status bar gets for this verb.
        size = window_geometry(window)
        for _ in range(5):
            question, shown, name = answer_task(lambda q: "regeris")
            if shown != "regeris":
                break
        check(name == "falsch", "after a wrong answer the picture is called %r" % name)
        check(fresh(result).getRole() == pyatspi.ROLE_IMAGE, "the result is an image")
        message = fresh(pane).name
        check(message.startswith("„regeris“ ist ") and " oder " in message, "the status text %r" % message)
        check(window_geometry(window) == size, "the window keeps its size %s with that text" % (size,))
        check(fresh(pane).description == message, "the cut text is the pane's tooltip %r" % fresh(pane).description)
        # The same text stands whole in the area under the solution, which
        # a screen reader reads by its text, inside the window and under the
        # solution field.
        explanation = next((a for a in by_role(frame, pyatspi.ROLE_LABEL) if fresh(a).name == message), None)
        if check(explanation is not None, "the area under the solution reads the whole text"):
            area = extents(explanation)
            check(geometry[0] <= area[0] and area[0] + area[2] <= geometry[0] + geometry[2] and
                  area[1] + area[3] <= geometry[1] + geometry[3], "the area %s lies inside the window" % (area,))
            check(area[1] >= extents(solution)[1] + extents(solution)[3], "the area %s lies under the solution" % (area,))

        # A right answer: note the solution of each question asked until one
        # comes again, and answer that one right.
        solutions = {question: shown}
        give_up = time.monotonic() + 90
        while time.monotonic() < give_up:
            question, shown, name = answer_task(lambda q: solutions.get(q, "x"))
            if name == "richtig" or question in solutions:
                break
            solutions[question] = shown
        check(name == "richtig", "after a right answer the picture is called %r" % name)

        # Ctrl+O: Qt's file dialog, in German.
        click(fields["Grundform"])
        xdotool("key", "ctrl+o")
        dialog = wait_for(lambda: next((a for a in by_role(app, pyatspi.ROLE_DIALOG) + by_role(app, pyatspi.ROLE_FILE_CHOOSER)), None))
        if check(dialog is not None, "Ctrl+O opens a dialog"):
            names = {a.name for a in walk(dialog)}
            check({"Suchen in:", "Dateiname:", "Abbrechen"} <= names, "the dialog speaks German")
            check(not ({"Look in:", "File name:", "Cancel"} & names), "no English in the dialog")
            xdotool("key", "Escape")
            wait_for(lambda: not by_role(app, pyatspi.ROLE_FILE_CHOOSER), timeout=3)

        # Ctrl+U: the window "Übung" beside the main window; its progress
        # picture is a table of cells named by their counts; Escape closes it.
        click(fields["Grundform"])
        xdotool("key", "ctrl+u")
        practice = wait_for(lambda: next((a for a in walk(app) if a.name == "Übung"
                                          and a.getRole() == pyatspi.ROLE_DIALOG), None))
        if check(practice is not None, "Ctrl+U opens the dialog Übung"):
            cells = next(iter(by_role(practice, pyatspi.ROLE_TABLE)), None)
            if check(cells is not None, "its progress picture is a table"):
                table = fresh(cells).queryTable()
                check((table.nRows, table.nColumns) == (12, 6),
                      "of 12 rows and 6 columns: %s" % ((table.nRows, table.nColumns),))
                names = [fresh(table.getAccessibleAt(row, column)).name
                         for row in range(table.nRows) for column in range(table.nColumns)]
                # The tasks above were drawn at random: the first cell may
                # have been asked among them.
                check(re.fullmatch(r"Plusquamperfekt Aktiv, 1\. Person Singular: "
                                   r"(noch nie gefragt|\d+ von \d+ richtig)", names[0]) is not None,
                      "the first cell reads %r" % names[0])
                counted = [n for n in names if re.search(r": \d+ von \d+ richtig$", n)]
                check(len(counted) >= 1, "the cells answered read their counts: %s" % counted[:3])
            task = extents(prompt)
            area = extents(practice)
            check(area[0] >= task[0] + task[2] or area[0] + area[2] <= task[0] or
                  area[1] >= task[1] + task[3] or area[1] + area[3] <= task[1],
                  "the window %s leaves the question %s free" % (area, task))
            xdotool("key", "Escape")
            check(wait_for(lambda: not has_state(practice, pyatspi.STATE_SHOWING), timeout=3),
                  "Escape closes the window Übung")
    finally:
        signal.alarm(0)
        stop(trainer, "the trainer")
        stop(manager, "the window manager")
        shutil.rmtree(work, ignore_errors=True)


main()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
