"""The gradient panel, the colour selector and the numeric field as PyQt6 widgets.

QelGradientFill, QelColorSelector, QelNumberEdit and QelNumberValidator are the
C++ classes themselves: their properties (by name with setProperty() and
property() too), enumerations, signals and slots are those of the C++ API.

An enumerator is reached through its enumeration, as PyQt6 has it
(QelNumberEdit.InputFormat.Integer), and also through its class alone, as C++
and the code pyuic6 writes for a Designer form spell it (QelNumberEdit.Integer),
wherever that name belongs to one enumeration of the class.

QelGradientFill.renderGradient(size, properties) draws a panel to a QImage
without a widget or an application object.
"""

import enum

from qel._widgets import QelNumberValidator

# A Designer form names each widget's header, qel/widgets/<Class>.h, and
# PyQt6's uic imports the class from the module qel.widgets.<Class>. Those
# modules are imported here, and the class then bound over the module's name,
# so that qel.widgets.<Class> is the class before and after a form loads.
from .QelColorSelector import QelColorSelector
from .QelGradientFill import QelGradientFill
from .QelNumberEdit import QelNumberEdit

__all__ = ["QelColorSelector", "QelGradientFill", "QelNumberEdit", "QelNumberValidator"]


def _name_enumerators_in_class_scope(cls):
    enumerations = [e for e in vars(cls).values() if isinstance(e, type) and issubclass(e, enum.Enum)]
    owners = {}
    for enumeration in enumerations:
        for member in enumeration:
            owners.setdefault(member.name, []).append(member)
    for name, members in owners.items():
        if len(members) == 1 and not hasattr(cls, name):
            setattr(cls, name, members[0])


for _cls in (QelGradientFill, QelNumberEdit):
    _name_enumerators_in_class_scope(_cls)
