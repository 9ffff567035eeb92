# The English file is complete: lupdate run over the sources into a copy of
# it finds no text it lacks, and no text in it is left untranslated, empty
# or no longer in the code.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES="a.cpp;b.h" -DWORK_DIR=... -P check_translations.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
# Sources through a list file: dozens of paths would overflow a command line on some systems.
string(REPLACE ";" "\n" source_lines "${SOURCES}")
file(WRITE "${WORK_DIR}/sources.lst" "${source_lines}\n")
execute_process(
    COMMAND "${LUPDATE}" -locations none "@${WORK_DIR}/sources.lst" -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

file(READ "${copy}" ts)
# Semicolons and brackets would split or join CMake's list items.
string(REPLACE ";" "@sc@" ts "${ts}")
string(REPLACE "[" "@lb@" ts "${ts}")
string(REPLACE "]" "@rb@" ts "${ts}")
set(problems "")
# A message as lupdate writes it: its source line, any comment, then the translation.
string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>([^<]*<(comment|extracomment)>[^<]*</(comment|extracomment)>)*[^<]*<translation[^>]*(/>|>[^<]*</translation>)"
       messages "${ts}")
foreach(message IN LISTS messages)
    string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
    set(source "${CMAKE_MATCH_1}")
    if(message MATCHES "type=\"unfinished\"")
        list(APPEND problems "not translated: ${source}")
    elseif(message MATCHES "type=\"(vanished|obsolete)\"")
        list(APPEND problems "no longer in the code: ${source}")
    elseif(message MATCHES "<translation[^>]*/>" OR message MATCHES "<translation[^>]*></translation>")
        list(APPEND problems "empty translation: ${source}")
    endif()
endforeach()
string(REGEX MATCHALL "<message" all "${ts}")
list(LENGTH all count)
list(LENGTH messages matched)
if(NOT count EQUAL matched)
    list(APPEND problems "${count} messages, ${matched} of a form this check reads (plural forms?)")
endif()
if(count EQUAL 0)
    list(APPEND problems "no messages at all")
endif()
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "${TS_FILE}: run the build target update_translations and translate:\n  ${text}")
endif()
message(STATUS "${count} texts, all translated")
