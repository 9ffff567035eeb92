# Build-time step: the resource list of the zone files of the city index's
# zones, the distinct ids of its fifth column, and of the zones of tzdata's
# own tables (zone.tab, zone1970.tab: the ids Qt knows on Linux, which a
# project may have stored), each from the tzdata folder. An id without a
# file there is left out: the programs then know no such zone.
#   cmake -DINDEX=places.tsv -DZONEINFO=/usr/share/zoneinfo -DOUTPUT=zoneinfo.qrc -P zone_files_qrc.cmake
file(READ ${INDEX} index)
# Every line's first five columns; the names after them may hold anything.
string(REGEX MATCHALL "\n[^\t\n]*\t[^\t\n]*\t[^\t\n]*\t[^\t\n]*\t[A-Za-z0-9_+/-]+" lines "\n${index}")
set(ids)
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".*\t" "" id "${line}")
  list(APPEND ids ${id})
endforeach()
foreach(table zone.tab zone1970.tab)
  if(EXISTS ${ZONEINFO}/${table})
    file(STRINGS ${ZONEINFO}/${table} rows REGEX "^[^#]")
    foreach(row IN LISTS rows)
      if(row MATCHES "^[^\t]*\t[^\t]*\t([A-Za-z0-9_+/-]+)")
        list(APPEND ids ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES ids)
list(SORT ids)
set(text "<RCC><qresource prefix=\"/vestrel/zoneinfo\">\n")
foreach(id IN LISTS ids)
  if(NOT IS_DIRECTORY ${ZONEINFO}/${id} AND EXISTS ${ZONEINFO}/${id})
    string(APPEND text "<file alias=\"${id}\">${ZONEINFO}/${id}</file>\n")
  endif()
endforeach()
string(APPEND text "</qresource></RCC>\n")
# Unchanged text keeps the file's time, so that rcc does not run again for it.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
