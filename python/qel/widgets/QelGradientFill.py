"""The module a Designer form's header qel/widgets/QelGradientFill.h stands for."""

from qel._widgets import QelGradientFill

__all__ = ["QelGradientFill"]
