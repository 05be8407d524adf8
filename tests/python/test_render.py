"""QelGradientFill.renderGradient against gradfill-render: the same pixels for
the same properties, with no widget made."""

import os
import subprocess

import pytest
from PyQt6.QtCore import QSize
from PyQt6.QtGui import QColor, QImage

from qel.widgets import QelGradientFill

CASES = [
    ({}, []),
    (
        {"fillType": QelGradientFill.FillType.Radial, "nrColors": 32,
         "colorFirst": QColor("yellow"), "colorLast": "fuchsia"},
        ["FillType=gtRadial", "NrColors=32", "ColorFirst=clYellow", "ColorLast=clFuchsia"],
    ),
    (
        {"fillType": QelGradientFill.EllipticFit, "gridMode": QelGradientFill.GridMode.Both,
         "gridColor": QColor("#008080"), "frameStyle": QelGradientFill.Raised, "colorFlipped": True},
        ["FillType=gtEllipticFit", "GridMode=gmBoth", "GridColor=clTeal", "FrameStyle=fsRaised",
         "ColorFlipped=True"],
    ),
    (
        {"fillType": "DiagonalGrid", "nrColors": 255, "frameStyle": "Engraved"},
        ["FillType=gtDiagGrid", "NrColors=255", "FrameStyle=fsEngraved"],
    ),
]


@pytest.mark.parametrize("properties, assignments", CASES)
def test_the_picture_is_gradfill_renders(tmp_path, properties, assignments):
    reference = tmp_path / "reference.png"
    subprocess.run([os.environ["QEL_GRADFILL_RENDER"], "Width=337", "Height=273", *assignments,
                    "-o", str(reference)], check=True)
    want = QImage(str(reference)).convertToFormat(QImage.Format.Format_RGB32)
    image = QelGradientFill.renderGradient(QSize(337, 273), properties)
    assert image.format() is QImage.Format.Format_RGB32
    assert image == want


def test_an_unknown_name_gives_no_picture():
    assert QelGradientFill.renderGradient(QSize(10, 10), {"fillKind": 1}).isNull()
