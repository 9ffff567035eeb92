# The city search's index, made at build time from the GeoNames dump that
# Debian's libtimezonemap-data carries (CC BY 4.0), the country and region
# names of Debian's iso-codes (LGPL-2.1+) with their Russian translations and
# the Russian names of the zones' cities and the zones' aliases from Debian's
# unicode-cldr-core (Unicode licence), tzdata's links (public domain) and the
# weather locations of Debian's libgweather-4-common with their Russian
# catalogue (GPL-2+), and compiled into the program as a resource, so that it
# needs no data path.
#
#   lunar_place_index(TARGET target GENERATOR generator OUTPUT_VARIABLE var)
# runs GENERATOR over the dump into places.tsv, packs it into TARGET as the
# resource ":/vestrel/places.tsv" and sets var to the index file's path.
set(GEONAMES_DIR /usr/share/libtimezonemap/ui CACHE PATH
    "Folder of cities15000.txt, countryInfo.txt and admin1Codes.txt (libtimezonemap-data)")
set(ISO_CODES_DIR /usr/share/iso-codes/json CACHE PATH
    "Folder of iso_3166-1.json and iso_3166-2.json (iso-codes)")
set(ISO_CODES_RU_DIR /usr/share/locale/ru/LC_MESSAGES CACHE PATH
    "Folder of iso_3166-1.mo and iso_3166-2.mo, the Russian translations (iso-codes)")
set(CLDR_RU_XML /usr/share/unicode/cldr/common/main/ru.xml CACHE FILEPATH
    "CLDR's Russian locale data (unicode-cldr-core)")
set(CLDR_TIMEZONE_XML /usr/share/unicode/cldr/common/bcp47/timezone.xml CACHE FILEPATH
    "CLDR's zone ids and their aliases (unicode-cldr-core)")
set(TZDATA_DIR /usr/share/zoneinfo CACHE PATH "Folder of the zone files (tzdata)")
set(WEATHER_LOCATIONS_XML /usr/share/libgweather-4/Locations.xml CACHE FILEPATH
    "The world's weather locations (libgweather-4-common)")
set(WEATHER_LOCATIONS_RU_MO /usr/share/locale/ru/LC_MESSAGES/libgweather-4.0-locations.mo
    CACHE FILEPATH "The weather locations' Russian names (libgweather-4-common)")

function(lunar_place_index)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;GENERATOR;OUTPUT_VARIABLE" "")
  set(place_dir ${PROJECT_SOURCE_DIR}/frontend/model/place)
  set(inputs
    ${GEONAMES_DIR}/cities15000.txt ${GEONAMES_DIR}/countryInfo.txt ${GEONAMES_DIR}/admin1Codes.txt
    ${ISO_CODES_DIR}/iso_3166-1.json ${ISO_CODES_RU_DIR}/iso_3166-1.mo
    ${ISO_CODES_DIR}/iso_3166-2.json ${ISO_CODES_RU_DIR}/iso_3166-2.mo
    ${place_dir}/country_names.tsv ${place_dir}/admin1_subdivisions.tsv ${CLDR_RU_XML}
    ${CLDR_TIMEZONE_XML} ${TZDATA_DIR}/tzdata.zi ${WEATHER_LOCATIONS_XML} ${WEATHER_LOCATIONS_RU_MO})
  foreach(input IN LISTS inputs)
    if(NOT EXISTS ${input})
      message(FATAL_ERROR "The city search needs ${input}: install libtimezonemap-data, "
                          "iso-codes, unicode-cldr-core, tzdata and libgweather-4-common "
                          "(tools/install-deps.sh) or set GEONAMES_DIR, ISO_CODES_DIR, "
                          "ISO_CODES_RU_DIR, CLDR_RU_XML, CLDR_TIMEZONE_XML, TZDATA_DIR, "
                          "WEATHER_LOCATIONS_XML, WEATHER_LOCATIONS_RU_MO")
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(index ${dir}/places.tsv)
  add_custom_command(OUTPUT ${index}
    COMMAND ${ARG_GENERATOR} ${inputs} ${index} ${dir}/place_name_sources.tsv
    BYPRODUCTS ${dir}/place_name_sources.tsv
    DEPENDS ${ARG_GENERATOR} ${inputs}
    COMMENT "Building the city search's index from GeoNames, iso-codes, CLDR and weather data")
  # rcc straight: the resource object then needs no Qt platform target where
  # the model is linked; PlaceIndex::Builtin pulls it in with Q_INIT_RESOURCE.
  # The text shrinks to about 40 %, short of rcc's default threshold of a 70 %
  # saving, so the threshold is lowered to have it compressed.
  file(WRITE ${dir}/places.qrc
    "<RCC><qresource prefix=\"/vestrel\"><file>places.tsv</file></qresource></RCC>\n")
  add_custom_command(OUTPUT ${dir}/places_rcc.cpp
    COMMAND Qt6::rcc --name places --compress-algo zlib --compress 9 --threshold 30
            --output ${dir}/places_rcc.cpp ${dir}/places.qrc
    DEPENDS ${index} ${dir}/places.qrc
    WORKING_DIRECTORY ${dir})
  target_sources(${ARG_TARGET} PRIVATE ${dir}/places_rcc.cpp)
  set(${ARG_OUTPUT_VARIABLE} ${index} PARENT_SCOPE)
endfunction()
