"""The tables that follow from formulas, or from other tables. The numbers to tune are in balance.py."""
