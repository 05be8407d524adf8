"""The module a Designer form's header qel/widgets/QelColorSelector.h stands for."""

from qel._widgets import QelColorSelector

__all__ = ["QelColorSelector"]
