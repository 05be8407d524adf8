#!/usr/bin/python3
"""Walks the demo window's AT-SPI tree as a screen reader sees it, prints it,
and checks what the demo must offer: the panels as images named by their
picture, the labels, the swap button as a toggle with its state, the numeric
field's name and value, and the colour entries in words. Exit status 1 names
each check that failed."""
import sys
import time

import pyatspi

SHOWN_STATES = (pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE)


def describe(acc):
    line = "%s %r" % (acc.getRoleName(), acc.name)
    if acc.description:
        line += " desc=%r" % acc.description
    states = [pyatspi.stateToString(s) for s in acc.getState().getStates() if s in SHOWN_STATES]
    if states:
        line += " {%s}" % ",".join(states)
    try:
        value = acc.queryValue()
        line += " value=%g [%g..%g]" % (value.currentValue, value.minimumValue,
                                        value.maximumValue)
    except NotImplementedError:
        pass
    return line


def walk(acc, depth=0):
    yield acc, depth
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(50):
        for acc, _depth in walk(desktop):
            if acc.getRoleName() == "frame" and acc.name == "Gradient Fill Example":
                return acc
        time.sleep(0.2)
    return None


def main():
    window = find_window()
    if window is None:
        print("the demo window is not in the AT-SPI tree")
        return 1
    tree = [(acc, "  " * depth + describe(acc)) for acc, depth in walk(window)]
    print("\n".join(line for _acc, line in tree))

    lines = [line.strip() for _acc, line in tree]
    failed = []

    def expect(what, line):
        if line not in lines:
            failed.append("%s: no %s" % (what, line))

    expect("large panel", "image 'Horizontal gradient, 32 bands, from Yellow to Fuchsia'")
    expect("strip", "image 'Vertical gradient, 64 bands, from #486684 to #E0D0C4'")
    expect("label", "label 'No. of colors:'")
    expect("numeric field", "text 'No. of colors:' {editable} value=32 [-1.7e+308..256]")
    expect("swap button", "push button 'Swap the two colours' desc='Swap the two colours'")
    expect("colour entry", "list item 'Yellow'")

    swap = next((acc for acc, _line in tree if acc.name == "Swap the two colours"), None)
    if swap is not None:
        swap.queryAction().doAction(0)
        time.sleep(0.5)
        if not swap.getState().contains(pyatspi.STATE_CHECKED):
            failed.append("swap button: not checked after its toggle action")
        panel = next((acc for acc, _line in tree
                      if acc.getRoleName() == "image" and acc.name.startswith("Horizontal")), None)
        if panel is None or panel.name != "Horizontal gradient, 32 bands, from Fuchsia to Yellow":
            failed.append("large panel: its name did not follow the swap")

    for failure in failed:
        print("FAILED " + failure)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
