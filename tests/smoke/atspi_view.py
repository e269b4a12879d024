# What a screen reader finds through AT-SPI in the running program, after Process and two
# scenarios kept: the windows as frames, the fields named by their captions, the command
# icons as push buttons with a Press action, the results table, and the Scenarios window's
# table with its columns, rows and a marked difference described in words, and the day plan's
# fields, counts table and buttons.
# Run by atspi_view.sh with Debian's python3-pyatspi; prints what it found, exits 1 on a miss.
import sys

import pyatspi

failures = []


def check(what, actual, expected):
    if actual == expected:
        print(f"ok   {what}: {actual!r}")
    else:
        print(f"FAIL {what}: {actual!r}, expected {expected!r}")
        failures.append(what)


def find(node, role, name):
    if node is None:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), role, name)
        if found is not None:
            return found
    return None


desktop = pyatspi.Registry.getDesktop(0)
program = next((desktop.getChildAtIndex(i) for i in range(desktop.childCount)
                if (desktop.getChildAtIndex(i).name or "") == "zorvanta"), None)
if program is None:
    print("FAIL the program is not on the accessibility bus")
    sys.exit(1)

windows = sorted((program.getChildAtIndex(i).getRoleName(), program.getChildAtIndex(i).name)
                 for i in range(program.childCount))
check("windows", windows, [("frame", "Kelbrum - Zorvanta"), ("frame", "Piano giornaliero - Day plan"),
                           ("frame", "Scenari - Scenarios")])

field = find(program, "text", "Durata del fenomeno Duration of the phenomenon")
check("duration field", field is not None, True)
process = find(program, "push button", "Process")
check("Process icon's actions",
      [process.queryAction().getName(i) for i in range(process.queryAction().nActions)][:1] if process else None,
      ["Press"])
check("results table", find(program, "table", "Results") is not None, True)

scenarios = find(program, "table", "Scenarios")
check("scenarios table", scenarios is not None, True)
if scenarios is not None:
    table = scenarios.queryTable()
    check("scenario columns", [table.getColumnDescription(c) for c in range(table.nColumns)], ["A", "B"])
    check("row 10", table.getRowDescription(10), "End Time")
    cell = table.getAccessibleAt(10, 1)
    check("B's end time", (cell.name, cell.description), ("\u2260 19", "Differs from A, which has 13"))
remove = find(program, "push button", "Remove")
check("Remove button's actions",
      [remove.queryAction().getName(i) for i in range(remove.queryAction().nActions)][:1] if remove else None,
      ["Press"])

check("day plan's start field", find(program, "text", "Inizio Start") is not None, True)
check("day plan's counts table", find(program, "table", "Counts") is not None, True)
example = find(program, "push button", "Example day")
check("Example day's actions",
      [example.queryAction().getName(i) for i in range(example.queryAction().nActions)][:1] if example else None,
      ["Press"])

sys.exit(1 if failures else 0)
