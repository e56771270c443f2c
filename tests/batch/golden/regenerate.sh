#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites the stored inputs and the expected outputs of the byte-for-byte
# test from the generator and a built slabpunch-batch. Only for a deliberate
# change of the output: the test exists to prove that refactors change no byte.
#     tests/batch/golden/regenerate.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="${1:-$here/../../../build}"
batch="$build/src/batch/slabpunch-batch"
# Page "EN 2023" takes the benchmark's hostile floor (bench/make_floor, a fixed
# seed); generate.py writes the others and the smaller file of each.
"$build/bench/make_floor" en2023 400 hostile >"$here/en2023-input.csv"
python3 "$here/generate.py" "$here"
for page in bds ec2 en2023; do
  for input in input subset; do
    "$batch" "$page" --decimal-separator , "$here/$page-$input.csv" >"$here/$page-$input.comma.expected"
    "$batch" "$page" --decimal-separator . "$here/$page-$input.csv" >"$here/$page-$input.point.expected"
  done
done
