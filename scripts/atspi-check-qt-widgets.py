#!/usr/bin/python3
"""Walks the Qt widgets example's AT-SPI tree as a screen reader sees it,
prints it, and checks that each colour selector reads as the stock combo box
beside it does: a combo box labelled by its buddy label, the colour in words as
its name. Exit status 1 names each check that failed."""
import sys
import time

import pyatspi


def labels_of(acc):
    return [relation.getTarget(i).name
            for relation in acc.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def describe(acc):
    line = "%s %r" % (acc.getRoleName(), acc.name)
    labels = labels_of(acc)
    if labels:
        line += " labelled-by=%r" % labels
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
            if acc.getRoleName() == "frame" and acc.name == "Qel widgets example":
                return acc
        time.sleep(0.2)
    return None


def main():
    window = find_window()
    if window is None:
        print("the example window is not in the AT-SPI tree")
        return 1
    # The open lists' entries add nothing here.
    tree = [(acc, "  " * depth + describe(acc)) for acc, depth in walk(window)
            if acc.getRoleName() not in ("list item", "list")]
    print("\n".join(line for _acc, line in tree))

    lines = [line.strip() for _acc, line in tree]
    failed = []

    def expect(what, line):
        if line not in lines:
            failed.append("%s: no %s" % (what, line))

    expect("stock combo box", "combo box 'Radial' labelled-by=['Fill type:']")
    expect("first colour", "combo box 'Yellow' labelled-by=['First colour:']")
    expect("last colour", "combo box 'Fuchsia' labelled-by=['Last colour:']")
    expect("grid colour", "combo box 'Navy' labelled-by=['Grid colour:']")

    for failure in failed:
        print("FAILED " + failure)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
