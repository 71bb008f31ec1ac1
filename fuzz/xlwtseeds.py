"""Writes supplier price lists as Excel 97 workbooks of another writer than the
program's own, Debian's python3-xlwt, into OUTDIR for fuzz_excelworkbook, each named
by the SHA-1 of its bytes as the seed maker names its seeds. xlwt writes what the
program's writer does not: numbers as RK records, dates, times and date-times as
numbers in date formats, blank cells with a format, and formulas.

Usage: /usr/bin/python3 xlwtseeds.py OUTDIR
"""
import datetime
import hashlib
import io
import os
import sys

import xlwt

DATE = xlwt.easyxf(num_format_str="DD.MM.YYYY")
DATETIME = xlwt.easyxf(num_format_str="DD.MM.YYYY HH:MM:SS")
TIME = xlwt.easyxf(num_format_str="HH:MM")
PRICE = xlwt.easyxf(num_format_str="#,##0.00")
BORDERED = xlwt.easyxf("borders: bottom thin")

HEADINGS = ["Artikelnummer", "Bezeichnung", "Preisdatum", "Lieferant",
            "Menge1", "Preis1", "Menge2", "Preis2", "Menge3", "Preis3"]
# Columns 11 to 27 of the long list.
LONG_HEADINGS = ["Typ", "Füllstoff", "Dichte", "Schüttfaktor", "Lieferform", "Farbe_Hersteller",
                 "Farbe_Anteil_%/Länge", "Breite", "Höhe", "Faktor_Schüttgut", "Außenlänge",
                 "Außenhöhe", "Außenbreite", "Max_Gewicht/Gewicht", "Ausschuss", "GK", "Bemerkung"]

ITEMS = [
    ("K1001", "Moplen HP500N natur", "LyondellBasell"),
    ("K2014", "Ultramid B3S schwarz, Säcke à 25 kg", "BASF"),
    ("F2001", "Farbbatch Grün RAL 6018", "Clariant"),
    ("F2002", "Verkehrsweiß – Masterbatch", "Grafe"),
    ("V4001", "Karton 600×400×400, Wellpappe", "Smurfit Kappa"),
    ("V4002", "Euro-Gitterbox", "Müller & Söhne"),
    ("Z3001", "Gewindebuchse M6 Messing", "Böllhoff"),
    ("Z3002", "O-Ring 12×2 NBR", "Freudenberg"),
]


def price_row(sheet, row, item, number):
    """One item of the price list: three quantities with their prices."""
    key, name, supplier = item
    sheet.write(row, 0, key)
    sheet.write(row, 1, name)
    sheet.write(row, 2, datetime.date(2026, 11, 1 + number % 28), DATE)
    sheet.write(row, 3, supplier)
    for step, quantity in enumerate((25, 1000, 5000)):
        sheet.write(row, 4 + 2 * step, quantity)
        sheet.write(row, 5 + 2 * step, round(3.05 - 0.17 * step + 0.01 * number, 2), PRICE)


def supplier_list():
    """The short list: ten columns, an empty cell in column A (where the import
    stops), rows after it, and a sheet of notes with times and date-times."""
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("artlist")
    for number, item in enumerate(ITEMS[:5]):
        price_row(sheet, number, item, number)
    sheet.write(5, 0, "", BORDERED)
    sheet.write(5, 1, "Zeile ohne Artikelnummer")
    for number, item in enumerate(ITEMS[5:], start=6):
        price_row(sheet, number, item, number)
    notes = book.add_sheet("Hinweise")
    notes.write(0, 0, "Stand")
    notes.write(0, 1, datetime.datetime(2026, 11, 1, 7, 30, 15), DATETIME)
    notes.write(1, 0, "Bestellschluss")
    notes.write(1, 1, datetime.time(14, 45), TIME)
    notes.write(2, 0, "Preise in € zzgl. MwSt., gültig bis Widerruf")
    notes.write(3, 0, -12.5)
    notes.write(3, 1, 1e16)
    notes.write(3, 2, 0.1)
    return book


def long_list():
    """The long list: a heading row and 27 columns, the last ones partly empty."""
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("artlist_long")
    for column, heading in enumerate(HEADINGS + LONG_HEADINGS):
        sheet.write(0, column, heading)
    for number in range(24):
        item = ITEMS[number % len(ITEMS)]
        key = item[0][0] + str(1100 + number)
        price_row(sheet, number + 1, (key, item[1], item[2]), number)
        extra = ["PA6", "GF30", 1.36, 0.6, "Granulat", "Clariant", 2.5, 400, 300,
                 1.2, 600, 400, 400, 25.0, 0.02, "A", "Lieferzeit 3 Wochen"]
        for column, value in enumerate(extra[: 17 - number % 5], start=10):
            sheet.write(number + 1, column, value)
    return book


def with_formulas():
    """Values on the first sheet, formulas on the second."""
    book = xlwt.Workbook(encoding="utf-8")
    values = book.add_sheet("Preise")
    for number, item in enumerate(ITEMS[:3]):
        price_row(values, number, item, number)
    sums = book.add_sheet("Summen")
    sums.write(0, 0, "Summe")
    sums.write(0, 1, xlwt.Formula("3.05+2.88"))
    sums.write(1, 0, "Doppelt")
    sums.write(1, 1, xlwt.Formula("B1*2"))
    return book


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: xlwtseeds.py OUTDIR")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for book in (supplier_list(), long_list(), with_formulas()):
        data = io.BytesIO()
        book.save(data)
        with open(os.path.join(folder, hashlib.sha1(data.getvalue()).hexdigest()), "wb") as seed:
            seed.write(data.getvalue())
    print(f"xlwtseeds.py: 3 workbooks in {folder}")


if __name__ == "__main__":
    main()
