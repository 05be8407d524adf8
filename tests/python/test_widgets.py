"""The widgets as a PyQt6 program meets them: properties by name, both spellings
of the enumerators, signals from what the user types, a panel in a layout."""

import pytest
from PyQt6 import sip
from PyQt6.QtCore import Qt
from PyQt6.QtGui import QColor, QValidator
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QComboBox, QLineEdit, QVBoxLayout, QWidget

from qel.widgets import QelColorSelector, QelGradientFill, QelNumberEdit, QelNumberValidator


@pytest.mark.parametrize(
    "cls, name, value",
    [
        (QelGradientFill, "fillType", QelGradientFill.FillType.Radial),
        (QelGradientFill, "gridMode", QelGradientFill.GridMode.Both),
        (QelGradientFill, "frameStyle", QelGradientFill.FrameStyle.Engraved),
        (QelGradientFill, "nrColors", 32),
        (QelGradientFill, "colorFirst", QColor(0x12, 0x34, 0x56)),
        (QelGradientFill, "colorFlipped", True),
        (QelNumberEdit, "inputFormat", QelNumberEdit.InputFormat.Hexadecimal),
        (QelNumberEdit, "decimalSeparator", QelNumberEdit.DecimalSeparator.Comma),
        (QelNumberEdit, "rangeHigh", 99.5),
        (QelColorSelector, "color", QColor(0, 0x80, 0x80)),
        (QelColorSelector, "identifierNames", True),
    ],
)
def test_a_property_set_by_name_reads_back_through_its_getter_and_signal(app, cls, name, value):
    widget = cls()
    heard = []
    getattr(widget, name + "Changed").connect(heard.append)
    assert widget.setProperty(name, value)
    assert widget.property(name) == value
    getter = getattr(widget, "isReadOnly" if name == "readOnly" else name)
    assert getter() == value
    assert heard == [value]


def test_an_enumerator_is_reached_through_its_enumeration_and_its_class(app):
    assert QelNumberEdit.Integer is QelNumberEdit.InputFormat.Integer
    assert QelNumberEdit.Comma is QelNumberEdit.DecimalSeparator.Comma
    assert QelGradientFill.Radial is QelGradientFill.FillType.Radial
    assert QelGradientFill.Engraved is QelGradientFill.FrameStyle.Engraved
    # Two enumerations of the panel have a Horizontal: it stays in their scopes.
    assert not hasattr(QelGradientFill, "Horizontal")
    edit = QelNumberEdit()
    edit.setInputFormat(QelNumberEdit.Binary)
    assert edit.inputFormat() is QelNumberEdit.InputFormat.Binary


def test_a_number_that_names_no_enumerator_is_refused_by_name(app):
    panel = QelGradientFill()
    panel.setFillType(QelGradientFill.FillType.Radial)
    panel.setProperty("fillType", 262)
    assert panel.fillType() is QelGradientFill.FillType.Radial


def shown(widget):
    """A window on screen holding the widget, as a user meets it."""
    window = QWidget()
    QVBoxLayout(window).addWidget(widget)
    window.show()
    assert QTest.qWaitForWindowExposed(window)
    return window


def test_typing_in_the_field_emits_what_the_user_did(app):
    edit = QelNumberEdit()
    edit.setInputFormat(QelNumberEdit.Integer)
    edit.setRange(0, 500)
    window = shown(edit)
    edited, values, finished = [], [], []
    edit.textEdited.connect(edited.append)
    edit.valueChanged.connect(values.append)
    edit.editingFinished.connect(lambda: finished.append(edit.text()))
    line = edit.findChild(QLineEdit)
    line.setFocus()
    QTest.keyClicks(line, "42x")  # the x is refused
    QTest.keyClick(line, Qt.Key.Key_Return)
    assert edited == ["4", "42"]
    assert values == [4.0, 42.0]
    assert finished == ["42"]
    assert edit.value() == 42.0


def test_choosing_a_colour_in_the_list_emits_activated(app):
    selector = QelColorSelector()
    window = shown(selector)
    chosen = []
    selector.activated.connect(chosen.append)
    selector.setFocus()
    QTest.keyClick(selector.focusWidget(), Qt.Key.Key_Down)
    assert len(chosen) == 1
    assert chosen[0] == selector.color()


def test_the_validator_answers_as_a_qvalidator_does(app):
    validator = QelNumberValidator()
    validator.setInputFormat(QelNumberEdit.Hexadecimal)
    validator.setRange(0, 255)
    assert validator.validate("$F", 2) == (QValidator.State.Acceptable, "$F", 2)
    assert validator.validate("$FFF", 4)[0] is QValidator.State.Intermediate
    assert validator.validate("$G", 2)[0] is QValidator.State.Invalid
    assert validator.valueFromText("$1A") == 26.0
    assert validator.valueFromText("zz") is None
    assert validator.textFromValue(255) == "FF"


def test_a_panel_in_a_layout_draws_at_the_size_the_layout_gives_it(app):
    window = QWidget()
    layout = QVBoxLayout(window)
    layout.setContentsMargins(0, 0, 0, 0)
    panel = QelGradientFill()
    layout.addWidget(panel)
    panel.setFillType(QelGradientFill.FillType.EllipticFit)
    window.show()
    assert QTest.qWaitForWindowExposed(window)
    for width, height in [(200, 120), (333, 251)]:
        window.resize(width, height)
        app.processEvents()
        assert (panel.width(), panel.height()) == (width, height)
        shown = panel.grab().toImage().convertToFormat(panel.grabGradient().format())
        assert shown == panel.grabGradient()


def test_a_program_gives_the_selector_its_own_colours(app):
    selector = QelColorSelector()
    counts = []
    selector.numColorsChanged.connect(counts.append)
    selector.setColors([QColor("#123456"), QColor("#abcdef")], ["Ink", "Sky"])
    selector.setColor(QColor("#abcdef"))
    assert selector.numColors() == 2
    assert counts == [2]
    assert selector.findChild(QComboBox).currentText() == "Sky"


def test_a_slot_may_delete_the_widget_whose_signal_it_hears(app):
    edit = QelNumberEdit()
    window = shown(edit)
    line = edit.findChild(QLineEdit)
    line.setFocus()
    edit.textEdited.connect(lambda text: sip.delete(edit))
    QTest.keyClicks(line, "5")
    app.processEvents()
    assert sip.isdeleted(edit)
    panel = QelGradientFill()
    panel.nrColorsChanged.connect(lambda n: sip.delete(panel))
    panel.setNrColors(3)
    assert sip.isdeleted(panel)
