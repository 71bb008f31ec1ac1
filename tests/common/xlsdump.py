"""Prints the worksheets of an Excel 97 workbook as xlrd reads them, as JSON:

    {"sheets": [{"name": ..., "selected": ..., "shown": ..., "rows": N, "columns": N,
                 "cells": [[...], ...]}, ...]}

Numbers are JSON numbers, texts strings and empty cells null; any other cell is
{"type": xlrd's cell type, "value": its value}. With --rows N only the first N rows
of each sheet are given as cells ("rows" and "columns" still count them all).
"selected" and "shown" are the sheet's marks in its window settings (WINDOW2).
The tests read the workbooks the program writes with it, a reader that shares no
code with the program's own.
"""
import argparse
import json
import sys

import xlrd


def cell_value(cell):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return None
    if cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_TEXT):
        return cell.value
    return {"type": cell.ctype, "value": cell.value}


def sheet_json(sheet, row_limit):
    shown = sheet.nrows if row_limit is None else min(row_limit, sheet.nrows)
    return {
        "name": sheet.name,
        "selected": bool(sheet.sheet_selected),
        "shown": bool(sheet.sheet_visible),
        "rows": sheet.nrows,
        "columns": sheet.ncols,
        "cells": [[cell_value(cell) for cell in sheet.row(r)] for r in range(shown)],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("workbook")
    parser.add_argument("--rows", type=int, help="the rows of each sheet given as cells")
    args = parser.parse_args()
    # xlrd writes its warnings to stdout unless told otherwise.
    book = xlrd.open_workbook(args.workbook, logfile=sys.stderr)
    json.dump({"sheets": [sheet_json(sheet, args.rows) for sheet in book.sheets()]}, sys.stdout)


if __name__ == "__main__":
    main()
