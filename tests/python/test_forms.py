"""A Designer form holding the widgets, loaded with uic.loadUi and compiled
with pyuic6, without editing it: the example program's form."""

import pathlib
import subprocess
import sys

from PyQt6 import uic
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QMainWindow

import qel.widgets
from qel.widgets import QelGradientFill, QelNumberEdit

FORM = pathlib.Path(__file__).parents[2] / "examples" / "qt-widgets" / "ExampleWindow.ui"


def check_form_properties(window):
    panel = window.gradientFill
    assert isinstance(panel, QelGradientFill)
    assert panel.fillType() is QelGradientFill.FillType.Radial
    assert panel.frameStyle() is QelGradientFill.FrameStyle.Lowered
    assert panel.nrColors() == 32
    assert panel.colorLast().name() == "#ff00ff"
    assert window.bandsEdit.inputFormat() is QelNumberEdit.InputFormat.Integer
    assert (window.bandsEdit.rangeLow(), window.bandsEdit.rangeHigh()) == (1.0, 255.0)


def test_load_ui_builds_the_form_with_the_widgets_and_their_properties(app):
    window = uic.loadUi(str(FORM))
    check_form_properties(window)
    # The form imported qel.widgets.QelGradientFill, the module its header
    # names; the package still gives the class under that name.
    assert qel.widgets.QelGradientFill is QelGradientFill
    assert sys.modules["qel.widgets.QelGradientFill"].QelGradientFill is QelGradientFill


def test_pyuic6_compiles_the_form_to_code_that_runs(app, tmp_path):
    module = tmp_path / "ui_example_window.py"
    subprocess.run([sys.executable, "-m", "PyQt6.uic.pyuic", str(FORM), "-o", str(module)],
                   check=True)
    code = module.read_text()
    assert "from qel.widgets.QelGradientFill import QelGradientFill" in code
    assert "QelNumberEdit.Integer" in code
    namespace = {}
    exec(compile(code, str(module), "exec"), namespace)
    window = QMainWindow()
    ui = namespace["Ui_ExampleWindow"]()
    ui.setupUi(window)
    check_form_properties(ui)


# Every property a form may hold, each at a value other than its default, in
# the form's own spelling: uic sets each through its setter.
EVERY_PROPERTY = {
    "QelGradientFill": [
        ("colorFlipped", "<bool>true</bool>", True),
        ("colorFirst", "<color><red>1</red><green>2</green><blue>3</blue></color>", "#010203"),
        ("colorLast", "<color><red>4</red><green>5</green><blue>6</blue></color>", "#040506"),
        ("fillType", "<enum>QelGradientFill::FillType::Rectangular</enum>",
         QelGradientFill.FillType.Rectangular),
        ("frameStyle", "<enum>QelGradientFill::Embossed</enum>", QelGradientFill.FrameStyle.Embossed),
        ("gridColor", "<color><red>7</red><green>8</green><blue>9</blue></color>", "#070809"),
        ("gridMode", "<enum>QelGradientFill::GridMode::Vertical</enum>",
         QelGradientFill.GridMode.Vertical),
        ("nrColors", "<number>77</number>", 77),
    ],
    "QelColorSelector": [
        ("numColors", "<number>5</number>", 5),
        ("colorBarWidth", "<number>30</number>", 30),
        ("dropDownCount", "<number>4</number>", 4),
        ("identifierNames", "<bool>true</bool>", True),
        ("customColorEntry", "<bool>true</bool>", True),
        ("color", "<color><red>0</red><green>0</green><blue>255</blue></color>", "#0000ff"),
    ],
    "QelNumberEdit": [
        ("inputFormat", "<enum>QelNumberEdit::FixedPoint</enum>", QelNumberEdit.InputFormat.FixedPoint),
        ("decimalSeparator", "<enum>QelNumberEdit::DecimalSeparator::Comma</enum>",
         QelNumberEdit.DecimalSeparator.Comma),
        ("rangeHigh", "<double>50.0</double>", 50.0),
        ("rangeLow", "<double>-5.0</double>", -5.0),
        ("fixPointDecPlaces", "<number>3</number>", 3),
        ("beep", "<bool>true</bool>", True),
        ("readOnly", "<bool>true</bool>", True),
        ("autoSelect", "<bool>false</bool>", False),
        ("keyboardTracking", "<bool>false</bool>", False),
        ("value", "<double>12.5</double>", 12.5),
    ],
}


def every_property_form():
    items = "".join(
        f'<item><widget class="{cls}" name="{cls}1">'
        + "".join(f'<property name="{name}">{xml}</property>' for name, xml, _ in props)
        + "</widget></item>"
        for cls, props in EVERY_PROPERTY.items())
    customs = "".join(
        f"<customwidget><class>{cls}</class><extends>QWidget</extends>"
        f'<header location="global">qel/widgets/{cls}.h</header></customwidget>'
        for cls in EVERY_PROPERTY)
    return ('<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>Form</class>'
            '<widget class="QWidget" name="Form"><layout class="QVBoxLayout" name="layout">'
            f"{items}</layout></widget><customwidgets>{customs}</customwidgets></ui>")


def test_a_form_sets_every_property_of_every_widget(app, tmp_path):
    form = tmp_path / "every.ui"
    form.write_text(every_property_form())
    window = uic.loadUi(str(form))
    for cls, props in EVERY_PROPERTY.items():
        widget = getattr(window, cls + "1")
        for name, _, want in props:
            assert widget.property(name) == (QColor(want) if isinstance(want, str) else want), (cls, name)
    # The value came after the notation and the range, as declared.
    assert window.QelNumberEdit1.text() == "12,500"
