# Copies the assets folder SOURCE to DESTINATION as the game reads it from an install or an APK:
# every folder gets an index file (index.txt, the names of its files, one a line), because the
# assets inside an APK cannot be listed. Files gone from SOURCE go from DESTINATION too.
# The root's index is written last: the build uses it as the sign that the copy is complete.
#   cmake -DSOURCE=assets -DDESTINATION=build/assets [-DEXTRA=dir] -P cmake/StageAssets.cmake
# EXTRA: a folder whose contents are laid over the copy (the Android build's packaged settings).
if(NOT SOURCE OR NOT DESTINATION)
  message(FATAL_ERROR "StageAssets: SOURCE and DESTINATION are required")
endif()
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}" PATTERN "index.txt" EXCLUDE)
if(EXTRA)
  file(COPY "${EXTRA}/" DESTINATION "${DESTINATION}" PATTERN "index.txt" EXCLUDE)
endif()

function(dv_write_index folder)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*")
  list(SORT entries)
  set(names "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${folder}/${entry}")
      dv_write_index("${folder}/${entry}")
    else()
      string(APPEND names "${entry}\n")
    endif()
  endforeach()
  file(WRITE "${folder}/index.txt" "${names}")
endfunction()
dv_write_index("${DESTINATION}")
