# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built tree into a fresh prefix, as `cmake --install` does for a
# user, and checks what lands there: the exact file list, the desktop entry
# and the AppStream data through their validators, the icon sizes, the
# manuals through man's warnings, and the installed programs themselves.
#
# -DBUILD=<build tree> -DPREFIX=<scratch prefix> -DID=<desktop id>
# -DVERSION=<project version> -DAPP=ON|OFF -DDEBIAN=ON|OFF
# -DBUILT_BATCH=<slabpunch-batch of the build tree> -DEXAMPLES=<examples dir>
# -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DMAN=...

cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI MAN)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    fail("${tool} not found: install desktop-file-utils, appstream and man-db (scripts/setup.sh)")
  endif()
endforeach()

# run(<name> EXPECT <status> COMMAND ...): out, err in the caller.
function(run name)
  cmake_parse_arguments(R "" "EXPECT" "COMMAND" ${ARGN})
  execute_process(COMMAND ${R_COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT status STREQUAL R_EXPECT)
    fail("${name}: exit ${status}, expected ${R_EXPECT}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
run(install EXPECT 0 COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}")

# The file list, exactly.
set(man_suffix "")
set(expected
  bin/slabpunch-batch
  share/doc/slabpunch/copyright
  share/doc/slabpunch/examples/bds-floor.csv
  share/doc/slabpunch/examples/ec2-floor.csv
  share/doc/slabpunch/examples/en2023-floor.csv
  share/man/man1/slabpunch-batch.1)
if(DEBIAN)
  set(man_suffix ".gz")
  list(TRANSFORM expected APPEND ${man_suffix} REGEX "[.]1$")
  list(APPEND expected share/doc/slabpunch/changelog.gz)
endif()
set(sizes 16 32 48 64 128 256)
if(APP)
  list(APPEND expected
    bin/slabpunch
    share/applications/${ID}.desktop
    share/icons/hicolor/scalable/apps/${ID}.svg
    share/man/man1/slabpunch.1${man_suffix}
    share/metainfo/${ID}.metainfo.xml)
  foreach(size IN LISTS sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${ID}.png)
  endforeach()
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " a "${installed}")
  string(REPLACE ";" "\n  " e "${expected}")
  fail("installed files differ\ninstalled:\n  ${a}\nexpected:\n  ${e}")
endif()

# The copyright file in Debian's machine-readable form: the program under
# GPL-3+, whose text it finds among the system's common licences.
file(READ "${PREFIX}/share/doc/slabpunch/copyright" copyright)
foreach(part IN ITEMS
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "\nFiles: *\nCopyright: 2026 The slabpunch developers\nLicense: GPL-3+\n"
        "\nLicense: GPL-3+\n" "\"/usr/share/common-licenses/GPL-3\"")
  string(FIND "${copyright}" "${part}" at)
  if(at EQUAL -1)
    fail("copyright has no '${part}'")
  endif()
endforeach()

# The manuals: no warning from man and groff, in UTF-8 on a terminal.
foreach(page IN ITEMS slabpunch-batch slabpunch)
  set(file "${PREFIX}/share/man/man1/${page}.1${man_suffix}")
  if(NOT EXISTS "${file}")
    continue()
  endif()
  run(man-${page} EXPECT 0 COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
    ${MAN} --warnings -E UTF-8 -l "${file}")
  if(NOT err STREQUAL "")
    fail("${page}.1: warnings\n${err}")
  endif()
  if(NOT out MATCHES "EXIT STATUS" OR NOT out MATCHES "EXAMPLES")
    fail("${page}.1: no EXIT STATUS or EXAMPLES section")
  endif()
endforeach()

# The batch tool from the prefix.
set(batch "${PREFIX}/bin/slabpunch-batch")
run(batch-version EXPECT 0 COMMAND "${batch}" --version)
if(NOT out STREQUAL "slabpunch-batch ${VERSION}\n" OR NOT err STREQUAL "")
  fail("slabpunch-batch --version printed '${out}' and '${err}'")
endif()
run(batch-help EXPECT 0 COMMAND "${batch}" ec2 --help)
if(NOT out MATCHES "^usage: slabpunch-batch bds\\|ec2\\|en2023 " OR NOT out MATCHES "Exit status" OR
   NOT err STREQUAL "")
  fail("slabpunch-batch --help printed '${out}' and '${err}'")
endif()
run(batch-unknown-option EXPECT 2 COMMAND "${batch}" bds --language en --verbose)
if(NOT out STREQUAL "" OR NOT err MATCHES "unexpected argument '--verbose'")
  fail("slabpunch-batch --verbose printed '${out}' and '${err}'")
endif()
# The example floor that comes with the package, against the build tree's
# program on the source's copy: the same bytes, a header and twelve rows.
set(floor "${PREFIX}/share/doc/slabpunch/examples/bds-floor.csv")
run(batch-example EXPECT 0 COMMAND "${batch}" bds --decimal-separator , "${floor}")
set(installed_out "${out}")
run(built-example EXPECT 0 COMMAND "${BUILT_BATCH}" bds --decimal-separator ,
  "${EXAMPLES}/bds-floor.csv")
if(NOT installed_out STREQUAL out)
  fail("the installed and the built slabpunch-batch disagree on the example floor")
endif()
string(REGEX MATCHALL "\n" lines "${installed_out}")
list(LENGTH lines count)
if(NOT count EQUAL 13 OR NOT installed_out MATCHES "^concrete;steel;.*;messages;error\n")
  fail("example floor: ${count} lines\n${installed_out}")
endif()

if(NOT APP)
  return()
endif()

run(desktop-file-validate EXPECT 0 COMMAND ${DESKTOP_FILE_VALIDATE}
  "${PREFIX}/share/applications/${ID}.desktop")
if(NOT out STREQUAL "" OR NOT err STREQUAL "")
  fail("desktop-file-validate:\n${out}${err}")
endif()
file(READ "${PREFIX}/share/applications/${ID}.desktop" entry)
# Whole lines, as regular expressions: a semicolon in a CMake string would
# make it a list.
function(expect_line pattern)
  if(NOT entry MATCHES "\n${pattern}\n")
    fail("desktop entry has no line matching '${pattern}'")
  endif()
endfunction()
expect_line("Exec=slabpunch %f")
expect_line("Icon=${ID}")
expect_line("Categories=Science[\;]Engineering[\;]")
run(appstreamcli EXPECT 0 COMMAND ${APPSTREAMCLI} validate --no-net
  "${PREFIX}/share/metainfo/${ID}.metainfo.xml")
file(READ "${PREFIX}/share/metainfo/${ID}.metainfo.xml" metainfo)
foreach(part IN ITEMS "<id>${ID}</id>" "<launchable type=\"desktop-id\">${ID}.desktop</launchable>"
        "<binary>slabpunch</binary>" "<binary>slabpunch-batch</binary>"
        "<release version=\"${VERSION}\""
        "<project_license>GPL-3.0-or-later</project_license>")
  string(FIND "${metainfo}" "${part}" at)
  if(at EQUAL -1)
    fail("metainfo has no '${part}'")
  endif()
endforeach()

# Each PNG is a PNG of its size: the width and height of its IHDR chunk.
foreach(size IN LISTS sizes)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${ID}.png")
  file(READ "${png}" head LIMIT 24 HEX)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(LENGTH "${hex}" length)
  while(length LESS 8)
    string(PREPEND hex "0")
    math(EXPR length "${length} + 1")
  endwhile()
  string(TOLOWER "${hex}" hex)
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${hex}${hex}")
    fail("${png}: not a ${size} x ${size} PNG (${head})")
  endif()
endforeach()

# The window program: --help and --version with no display at all; an option
# Qt does not take is a usage error, on a platform that needs no display.
set(window "${PREFIX}/bin/slabpunch")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
  --unset=QT_QPA_PLATFORM)
run(window-version EXPECT 0 COMMAND ${no_display} "${window}" --version)
if(NOT out STREQUAL "slabpunch ${VERSION}\n" OR NOT err STREQUAL "")
  fail("slabpunch --version printed '${out}' and '${err}'")
endif()
run(window-help EXPECT 0 COMMAND ${no_display} "${window}" --help)
if(NOT out MATCHES "^usage: slabpunch \\[--help\\] \\[--version\\] \\[--language en|bg\\] \\[FILE\\]\n" OR
   NOT err STREQUAL "")
  fail("slabpunch --help printed '${out}' and '${err}'")
endif()
set(offscreen ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)
# The messages in English: --language en.
run(window-unknown-option EXPECT 2 COMMAND ${offscreen} "${window}" --language en --verbose)
if(NOT err MATCHES "unknown option '--verbose'\nusage: slabpunch ")
  fail("slabpunch --verbose printed '${err}'")
endif()
run(window-two-files EXPECT 2 COMMAND ${offscreen} "${window}" --language en a.jpg b.jpg)
if(NOT err MATCHES "one FILE at most")
  fail("slabpunch a.jpg b.jpg printed '${err}'")
endif()

file(REMOVE_RECURSE "${PREFIX}")
