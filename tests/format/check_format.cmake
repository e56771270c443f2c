# SPDX-FileCopyrightText: 2026 The slabpunch developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C and C++ source of the project as .clang-format lays it out: a change
# that was not formatted fails here, not in review.
file(GLOB_RECURSE sources
  ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
  ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h ${ROOT}/fuzz/*.cpp ${ROOT}/dist/*.cpp
  ${ROOT}/scripts/*.c)
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "not formatted (run clang-format -i on these):\n${complaints}")
endif()

# Every source names its licence in its first lines, as the package's
# copyright file says: a new file without them fails here.
set(unlicensed "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
    list(APPEND unlicensed ${source})
  endif()
endforeach()
if(unlicensed)
  list(JOIN unlicensed "\n" unlicensed)
  message(FATAL_ERROR "no SPDX-License-Identifier line in the first three lines of:\n${unlicensed}")
endif()
