"""The Qel components for Python: the widgets for PyQt6 are in qel.widgets."""
