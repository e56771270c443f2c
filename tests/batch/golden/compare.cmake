# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the built slabpunch-batch on a stored input and compares its standard
# output with the stored expected output byte for byte.
#   -DBATCH=exe -DPAGE=bds|ec2 -DSEPARATOR=, -DINPUT=file -DEXPECTED=file -DACTUAL=file
execute_process(COMMAND ${BATCH} ${PAGE} --decimal-separator ${SEPARATOR} ${INPUT}
  OUTPUT_FILE ${ACTUAL} ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "slabpunch-batch exited with ${status}: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
  RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "output differs from ${EXPECTED}; see ${ACTUAL} (diff -u them)")
endif()
