#!/usr/bin/python3
"""The Qel widgets in a PyQt6 window: a gradient panel driven by colour
selectors, a number field, two combo boxes and a check box.

  gradient_fill_example.py                     shows the window
  gradient_fill_example.py --check             checks it offscreen, prints one line
  gradient_fill_example.py --screenshot FILE   saves a picture of it
"""

import argparse
import sys

from PyQt6.QtCore import QSize
from PyQt6.QtGui import QColor, QImage
from PyQt6.QtWidgets import (QApplication, QCheckBox, QComboBox, QFormLayout, QHBoxLayout,
                             QVBoxLayout, QWidget)

from qel.widgets import QelColorSelector, QelGradientFill, QelNumberEdit


def enumeration_box(enumeration, current):
    """A combo box of an enumeration's names, in its order, current selected."""
    box = QComboBox()
    for member in enumeration:
        box.addItem(member.name, member)
    box.setCurrentIndex(list(enumeration).index(current))
    return box


class ExampleWindow(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Qel widgets from Python")
        self.panel = QelGradientFill()
        self.panel.setFillType(QelGradientFill.FillType.Radial)
        self.panel.setNrColors(32)
        self.panel.setColorFirst(QColor("yellow"))
        self.panel.setColorLast(QColor("fuchsia"))
        self.panel.setFrameStyle(QelGradientFill.FrameStyle.Lowered)

        self.fill_type_box = enumeration_box(QelGradientFill.FillType, self.panel.fillType())
        self.first_selector = QelColorSelector()
        self.first_selector.setColor(self.panel.colorFirst())
        self.last_selector = QelColorSelector()
        self.last_selector.setColor(self.panel.colorLast())
        self.bands_edit = QelNumberEdit()
        self.bands_edit.setInputFormat(QelNumberEdit.InputFormat.Integer)
        self.bands_edit.setRange(1, 255)
        self.bands_edit.setValue(self.panel.nrColors())
        self.grid_box = enumeration_box(QelGradientFill.GridMode, self.panel.gridMode())
        self.grid_color_selector = QelColorSelector()
        self.grid_color_selector.setColor(self.panel.gridColor())
        self.flip_box = QCheckBox("E&xchange the colours")

        form = QFormLayout()
        form.addRow("&Fill type:", self.fill_type_box)
        form.addRow("F&irst colour:", self.first_selector)
        form.addRow("&Last colour:", self.last_selector)
        form.addRow("&Bands (1-255):", self.bands_edit)
        form.addRow("&Grid:", self.grid_box)
        form.addRow("Grid c&olour:", self.grid_color_selector)
        controls = QVBoxLayout()
        controls.addLayout(form)
        controls.addWidget(self.flip_box)
        controls.addStretch()
        layout = QHBoxLayout(self)
        layout.addWidget(self.panel, 1)
        layout.addLayout(controls)

        panel = self.panel
        self.fill_type_box.currentIndexChanged.connect(
            lambda: panel.setFillType(self.fill_type_box.currentData()))
        self.grid_box.currentIndexChanged.connect(
            lambda: panel.setGridMode(self.grid_box.currentData()))
        self.first_selector.colorChanged.connect(panel.setColorFirst)
        self.last_selector.colorChanged.connect(panel.setColorLast)
        self.grid_color_selector.colorChanged.connect(panel.setGridColor)
        self.bands_edit.valueChanged.connect(lambda value: panel.setNrColors(int(value)))
        self.flip_box.toggled.connect(panel.setColorFlipped)
        self.resize(640, 420)


def panel_fault(panel):
    """What differs between the panel as the screen shows it and its own
    picture, both in device pixels; None when nothing does."""
    shown = panel.grab().toImage().convertToFormat(QImage.Format.Format_RGB32)
    drawn = panel.grabGradient(panel.devicePixelRatioF())
    if drawn.isNull() or shown.size() != drawn.size():
        return f"the panel shows {shown.size()} but draws {drawn.size()}"
    shown.setDevicePixelRatio(drawn.devicePixelRatio())
    return None if shown == drawn else f"the panel shows other pixels than it draws at {shown.size()}"


def check_window(window, app):
    """An empty string when the window shows the panel's own picture at two
    sizes and the controls drive the panel, else what went wrong."""
    panel = window.panel
    previous = None
    for size in (QSize(640, 420), QSize(900, 600)):
        window.resize(size)
        app.processEvents()
        if panel.size() == previous:
            return f"the panel stayed {previous} when the window became {size}"
        previous = panel.size()
        if fault := panel_fault(panel):
            return fault
    window.bands_edit.setText("7")
    if panel.nrColors() != 7:
        return f"the number field set 7 bands, the panel has {panel.nrColors()}"
    window.fill_type_box.setCurrentIndex(list(QelGradientFill.FillType).index(QelGradientFill.DiagonalGrid))
    if panel.fillType() is not QelGradientFill.FillType.DiagonalGrid:
        return f"the fill type box chose DiagonalGrid, the panel draws {panel.fillType().name}"
    window.first_selector.setColor(QColor("teal"))
    if panel.colorFirst() != QColor("teal"):
        return f"the first colour selector chose teal, the panel starts with {panel.colorFirst().name()}"
    return panel_fault(panel) or ""


def main():
    app = QApplication(sys.argv)
    parser = argparse.ArgumentParser(description="The Qel widgets in a PyQt6 window.")
    parser.add_argument("--check", action="store_true",
                        help="resize the window twice, check the panel's pixels and the controls, "
                             "print the result and exit (0 when it holds)")
    parser.add_argument("--screenshot", metavar="FILE", help="save a picture of the window and exit")
    options = parser.parse_args(app.arguments()[1:])
    window = ExampleWindow()
    window.show()
    if options.check:
        fault = check_window(window, app)
        print("gradient_fill_example: check " + ("passed" if not fault else "failed: " + fault))
        return 0 if not fault else 1
    if options.screenshot:
        app.processEvents()
        if not window.grab().save(options.screenshot):
            print(f"cannot write {options.screenshot}", file=sys.stderr)
            return 2
        print(f"gradient_fill_example: saved {options.screenshot}")
        return 0
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
