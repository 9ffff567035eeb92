# The Windows programs' copy of the database's zone files, for the zones of
# the city index and of tzdata's zone tables, from Debian's tzdata (public
# domain) on the build machine: Qt for Windows knows only the registry's
# zones. The Linux programs ask the system's tzdata through Qt; there only
# the tests link the copy.
#
#   lunar_zone_files(TARGET target INDEX places.tsv)
# packs the zone files into TARGET as resources under ":/vestrel/zoneinfo".
set(TZDATA_DIR /usr/share/zoneinfo CACHE PATH "Folder of the zone files (tzdata)")
set(LUNAR_ZONE_FILES_QRC_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/zone_files_qrc.cmake)

function(lunar_zone_files)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;INDEX" "")
  if(NOT EXISTS ${TZDATA_DIR}/Europe/Moscow)
    message(FATAL_ERROR "No zone files in ${TZDATA_DIR}: install tzdata (tools/install-deps.sh) "
                        "or set TZDATA_DIR")
  endif()
  # tzdata.zi changes with every release of the data: the files are packed again.
  set(tzdata_version)
  if(EXISTS ${TZDATA_DIR}/tzdata.zi)
    set(tzdata_version ${TZDATA_DIR}/tzdata.zi)
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(qrc ${dir}/zoneinfo.qrc)
  add_custom_command(OUTPUT ${qrc}
    COMMAND ${CMAKE_COMMAND} -DINDEX=${ARG_INDEX} -DZONEINFO=${TZDATA_DIR}
            -DOUTPUT=${qrc} -P ${LUNAR_ZONE_FILES_QRC_SCRIPT}
    DEPENDS ${ARG_INDEX} ${LUNAR_ZONE_FILES_QRC_SCRIPT} ${tzdata_version}
    COMMENT "Listing the zone files to pack")
  add_custom_command(OUTPUT ${dir}/zoneinfo_rcc.cpp
    COMMAND Qt6::rcc --name zoneinfo --compress-algo zlib --compress 9 --threshold 30
            --output ${dir}/zoneinfo_rcc.cpp ${qrc}
    DEPENDS ${qrc} ${tzdata_version}
    WORKING_DIRECTORY ${dir})
  target_sources(${ARG_TARGET} PRIVATE ${dir}/zoneinfo_rcc.cpp)
endfunction()
