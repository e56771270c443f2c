# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the built slabpunch with no display at all (no DISPLAY, no
# WAYLAND_DISPLAY, Qt's default platform): a usage error is answered before
# QApplication is built, as --help and --version are, with exit status 2, the
# message and the usage on standard error and nothing on standard output.
# --sheets refuses a separator the batch tool refuses before a sheet is made.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
  QT_QPA_PLATFORM=)
set(usage "usage: slabpunch [--help] [--version] [--language en|bg] [FILE]\n       slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2|en2023] [--decimal-separator C]\n")
set(sheets_usage "usage: slabpunch --sheets FLOOR.csv --folder DIR [--page bds|ec2|en2023] [--decimal-separator C]\n")
set(work "${CMAKE_CURRENT_BINARY_DIR}/window-without-display")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(WRITE "${work}/floor.csv" "F;Um\n100;\n")

function(expect_usage name expected)
  execute_process(COMMAND ${no_display} ${WINDOW} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "2" OR NOT out STREQUAL "" OR NOT err STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: exit ${status}, standard output '${out}', standard error\n"
      "'${err}'\nexpected exit 2 and\n'${expected}'")
  endif()
endfunction()

# The messages in English: "--language en" first.
expect_usage(bogus "slabpunch: unknown option '--bogus'\n${usage}" --language en --bogus)
expect_usage(language "slabpunch: --language takes en or bg\n${usage}" --language en --language xx)
expect_usage(two-files "slabpunch: one FILE at most\n${usage}" --language en a.jpg b.jpg)
# The value of an option is the next argument whatever it is.
expect_usage(language-help "slabpunch: --language takes en or bg\n${usage}"
  --language en --language --help)
# Without a --language that names a language, in Bulgarian.
expect_usage(bogus-bg "slabpunch: непозната опция '--bogus'\n${usage}" --bogus)

set(separator_message "slabpunch: the decimal separator must be one character, not a digit, sign, E, blank, double quote or line end\n${sheets_usage}")
foreach(separator 1 E - "\"")
  expect_usage(separator-${separator} "${separator_message}"
    --language en --sheets "${work}/floor.csv" --folder "${work}/sheets" --page bds
    --decimal-separator "${separator}")
endforeach()
if(EXISTS "${work}/sheets")
  message(FATAL_ERROR "a refused separator still made the folder of sheets")
endif()

# --help and --version that cannot be written: exit status 1 and the reason.
foreach(request --help --version)
  execute_process(COMMAND ${no_display} sh -c "exec \"$0\" \"$@\" >/dev/full" ${WINDOW}
    --language en ${request}
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status STREQUAL "1" OR
     NOT err STREQUAL "slabpunch: cannot write the output: No space left on device\n")
    message(FATAL_ERROR "${request} on a full device: exit ${status}, standard error '${err}'")
  endif()
endforeach()
