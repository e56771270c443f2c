#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the stored inputs of the batch tool's byte-for-byte test.

Deterministic: a fixed seed and no dependence on the machine. Each page gets
one file of every input column (a few hundred rows mixing numbers in both
separator forms, exponents, blanks, garbage, huge values, list texts and
positions, texts that name no item, rows of the wrong width) and one smaller
file with a subset of the columns, tab-delimited, that also types into result
fields. Page "EN 2023" takes its full file from bench/make_floor (regenerate.sh)
and its smaller one from that file here. The expected outputs are the tool's own output for each input with
"," and "." as the decimal separator (regenerate.sh).

    generate.py OUTPUT_DIR
"""
import os
import random
import sys

rng = random.Random(20261217)


# How the current row writes its numbers: "," or "." for a clean row whose
# decimals all use that separator, None for a noisy row of mixed cells.
row_style = None


def number(lo, hi, decimals=1):
    """A plausible value, whole or with decimals in the row's form."""
    x = rng.uniform(lo, hi)
    if rng.random() < 0.4:
        text = str(int(round(x)))
    else:
        text = f"{x:.{rng.randint(1, decimals + 2)}f}"
    form = row_style or rng.choice(",.")
    return text.replace(".", form)


GARBAGE = ["abc", "1,2,3", "1.2.3", "--5", "+", "-", "E5", "1E", "1e+", ",", ".",
           " 12 ", "12 ", " 12", "0x10", "1 000", "١٢", "∞", "NaN", "inf", "1E9999",
           "1E999", "-1E400", "1E308", "1,7E308", "1.7e308", "9E307", "1E-400",
           "4,9E-324", "0", "-0", "+0,0", "-25", "  ", "\t5", "5\t", "00012,500",
           "1e3", "1E+2", "2,5e-1", ".5", ",5", "5.", "5,", "\"quoted\"", "a;b",
           "line\nbreak", "12345678901234567890", "0,000000001"]


def text_cell(lo, hi, decimals=1):
    if row_style:
        r = rng.random()
        if r < 0.03:
            return f"{rng.uniform(lo, hi) / 10:.3f}E1".replace(".", row_style)
        if r < 0.05:
            return rng.choice(["0", "-0", "1E300", "-3"])  # faults of the arithmetic
        return number(lo, hi, decimals)
    r = rng.random()
    if r < 0.70:
        return number(lo, hi, decimals)
    if r < 0.78:
        return ""
    if r < 0.84:
        # An exponent form of a plausible value.
        x = rng.uniform(lo, hi)
        mant = x / 10
        text = f"{mant:.3f}E1" if rng.random() < 0.5 else f"{x * 100:.1f}e-2"
        return text.replace(".", ",") if rng.random() < 0.5 else text
    return rng.choice(GARBAGE)


def list_cell(items, positions, bad, blank_ok=True):
    r = rng.random()
    if row_style:
        r = min(r, 0.74)
    if r < 0.75:
        return rng.choice(items)
    if r < 0.85 and positions:
        return str(rng.randrange(positions + 2))  # includes positions past the end
    if r < 0.9 and blank_ok:
        return ""
    return rng.choice(bad)


def csv_line(cells, delimiter):
    out = []
    for cell in cells:
        if any(c in cell for c in (delimiter, '"', "\n", "\r")):
            cell = '"' + cell.replace('"', '""') + '"'
        out.append(cell)
    return delimiter.join(out)


def write(path, header, rows, delimiter):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(delimiter.join(header) + "\n")
        for cells in rows:
            f.write(csv_line(cells, delimiter) + "\n")


BDS_CONCRETE = ["B15", "B20", "B25", "B30"]
BDS_STEEL = ["AIII", "S500"]
BDS_SCHEMES = ["Вътрешна", "Крайна дълга", "Крайна къса", "Ъглова", "Кръгла"]
BDS_ANGLES = ["45", "60", "90"]
DIAMETERS = ["10", "12", "14", "16", "18", "20", "22", "25", "32"]
BDS_BAD = ["B35", "b25", "A3", "вътрешна", "ъглова", "45.0", "-1", "1.0", " B25", "11"]


def bds_row():
    row = {
        "concrete": list_cell(BDS_CONCRETE, 0, BDS_BAD),
        "steel": list_cell(BDS_STEEL, 0, BDS_BAD),
        "b": text_cell(20, 80),
        "h": text_cell(20, 80),
        "hf": text_cell(14, 40),
        "F": text_cell(50, 1500, 2),
        "scheme": list_cell(BDS_SCHEMES, len(BDS_SCHEMES), BDS_BAD),
        "angle": list_cell(BDS_ANGLES, 0, BDS_BAD),
        "Asw_in": "0" if rng.random() < 0.6 else text_cell(0, 20),
        "d": list_cell(DIAMETERS, 0, BDS_BAD),
        "Um": "" if rng.random() < 0.6 else text_cell(40, 400),
    }
    # Rbt and alpha are cells of the file: mostly the texts the pick or the
    # start writes, in the row's form, sometimes a typed value.
    form = row_style or ","
    row["Rbt"] = rng.choice(["0,075", "0,09", "0,105", "0,12"]).replace(",", form) \
        if rng.random() < 0.7 else text_cell(0.05, 0.15, 3)
    row["alpha"] = "1,2".replace(",", form) if rng.random() < 0.8 else text_cell(0.8, 1.4, 2)
    return row


EC2_FAMILIES = ["BG", "EC"]
EC2_CLASSES = ["C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45",
               "B15", "B20", "B25", "B30"]
EC2_POSITIONS = ["ъглова", "крайна", "вътрешна"]
SPACINGS = [str(s) for s in range(7, 21)]
EC2_KINDS = ["кобилици", "стремена"]
EC2_BAD = ["C40/50", "c25/30", "Ъглова", "corner", "6", "-1", "B35", " EC", "1.0", "99"]


def ec2_row():
    family = list_cell(EC2_FAMILIES, len(EC2_FAMILIES), EC2_BAD, blank_ok=False)
    classes = EC2_CLASSES
    if row_style:
        # A clean row names a class of its family's list ("BG" ends in blanks).
        classes = EC2_CLASSES[6:] + [""] if family in ("BG", "0") else EC2_CLASSES[:6]
    return {
        "family": family,
        "class": list_cell(classes, 0, EC2_BAD),
        "position": list_cell(EC2_POSITIONS, 0, EC2_BAD),
        "c": text_cell(20, 80),
        "c2": text_cell(20, 80),
        "Ved": text_cell(100, 2000, 2),
        "hf": text_cell(15, 40) if rng.random() < 0.9 else rng.choice(["1", "2", "-5"]),
        "a": text_cell(1.5, 4),
        "phix": list_cell(DIAMETERS, 0, EC2_BAD),
        "phiy": list_cell(DIAMETERS, 0, EC2_BAD),
        "asx": list_cell(SPACINGS, 0, EC2_BAD),
        "asy": list_cell(SPACINGS, 0, EC2_BAD),
        "kind": list_cell(EC2_KINDS, len(EC2_KINDS), EC2_BAD),
        "Sr1": text_cell(5, 30),
        "phisw": list_cell(DIAMETERS, 0, EC2_BAD),
        "gamaf": "1,5".replace(",", row_style or ",") if rng.random() < 0.8
        else text_cell(1.2, 1.8, 2),
    }


def page_file(path, make_row, header, count, delimiter):
    global row_style
    rows = []
    for i in range(count):
        row_style = rng.choice([",", ".", None])
        row = make_row()
        cells = [row.get(name, "") for name in header]
        if i % 53 == 17:
            cells = cells[:-1]  # a row of the wrong width
        elif i % 71 == 40:
            cells = cells + ["extra"]
        rows.append(cells)
    write(path, header, rows, delimiter)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    bds_header = ["concrete", "steel", "Rbt", "alpha", "b", "h", "hf", "F", "scheme",
                  "angle", "Asw_in", "d", "Um"]
    page_file(os.path.join(out, "bds-input.csv"), bds_row, bds_header, 400, ";")
    # Columns out of page order, a result field typed in, no list columns but d.
    page_file(os.path.join(out, "bds-subset.csv"), bds_row,
              ["F", "Um", "d", "hf", "b", "Asw"], 60, "\t")
    ec2_header = ["family", "class", "gamaf", "c", "c2", "position", "Ved", "hf", "a",
                  "phix", "phiy", "asx", "asy", "kind", "Sr1", "phisw"]
    page_file(os.path.join(out, "ec2-input.csv"), ec2_row, ec2_header, 400, ";")
    page_file(os.path.join(out, "ec2-subset.csv"), ec2_row,
              ["kind", "class", "Ved", "family", "hf", "position"], 60, ",")
    subset_of(os.path.join(out, "en2023-input.csv"), os.path.join(out, "en2023-subset.csv"),
              ["Ved", "betae", "position", "class", "betaSource", "hf", "phix"], 60, "\t")


def subset_of(source, path, header, count, delimiter):
    """The first `count` rows of a stored input under a few of its columns, in
    another order and delimiter; a row of the wrong width keeps its cells."""
    import csv
    with open(source, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    names = rows[0]
    picked = []
    for cells in rows[1:count + 1]:
        if len(cells) != len(names):
            picked.append(cells[:len(header) - 1])
            continue
        row = dict(zip(names, cells))
        picked.append([row[name] for name in header])
    write(path, header, picked, delimiter)


if __name__ == "__main__":
    main()
