# The city search's index, made at build time from the GeoNames dump that
# Debian's libtimezonemap-data carries (CC BY 4.0) and compiled into the
# program as a resource, so that it needs no data path.
#
#   lunar_place_index(TARGET target GENERATOR generator OUTPUT_VARIABLE var)
# runs GENERATOR over the dump into places.tsv, packs it into TARGET as the
# resource ":/vestrel/places.tsv" and sets var to the index file's path.
set(GEONAMES_DIR /usr/share/libtimezonemap/ui CACHE PATH
    "Folder of cities15000.txt and countryInfo.txt (libtimezonemap-data)")

function(lunar_place_index)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;GENERATOR;OUTPUT_VARIABLE" "")
  if(NOT EXISTS ${GEONAMES_DIR}/cities15000.txt OR NOT EXISTS ${GEONAMES_DIR}/countryInfo.txt)
    message(FATAL_ERROR "The city search needs GeoNames' cities15000.txt and countryInfo.txt in "
                        "${GEONAMES_DIR}: install libtimezonemap-data (tools/install-deps.sh) "
                        "or set GEONAMES_DIR")
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(index ${dir}/places.tsv)
  add_custom_command(OUTPUT ${index}
    COMMAND ${ARG_GENERATOR} ${GEONAMES_DIR}/cities15000.txt ${GEONAMES_DIR}/countryInfo.txt ${index}
    DEPENDS ${ARG_GENERATOR} ${GEONAMES_DIR}/cities15000.txt ${GEONAMES_DIR}/countryInfo.txt
    COMMENT "Building the city search's index from GeoNames data")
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
