"""A Designer form holding the widgets, loaded with uic.loadUi and compiled
with pyuic6, without editing it: the example program's form."""

import pathlib
import subprocess
import sys

from PyQt6 import uic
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
