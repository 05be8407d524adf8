"""The module a Designer form's header qel/widgets/QelNumberEdit.h stands for."""

from qel._widgets import QelNumberEdit

__all__ = ["QelNumberEdit"]
