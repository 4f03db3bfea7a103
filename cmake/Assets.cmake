# fr_pack_assets(TARGET SOURCE DEST ENTRY...): a target laying out DEST as the Android
# package lays out its assets, from the folders and files ENTRY of SOURCE, with the art
# index. The globs are checked on every build, so a new art file is packed and indexed
# by the next build without configuring again by hand.
set(FR_PACK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/PackAssets.cmake)
function(fr_pack_assets target source dest)
  set(inputs)
  foreach(entry ${ARGN})
    if(IS_DIRECTORY ${source}/${entry})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${source}/${entry}/*)
      list(APPEND inputs ${found})
    else()
      list(APPEND inputs ${source}/${entry})
    endif()
  endforeach()
  list(JOIN ARGN "," entries)
  # The list's hash is on the command line: a removed file changes the command, so ninja
  # packs again, as it would not for a dependency that has only gone from the list.
  string(MD5 listed "${inputs}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.packed)
  add_custom_command(OUTPUT ${stamp} ${dest}/art.index
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DDEST=${dest} -DFOLDERS=${entries} -DLISTED=${listed} -P ${FR_PACK_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs} ${FR_PACK_SCRIPT}
    COMMENT "Packing the assets of ${dest}")
  add_custom_target(${target} ALL DEPENDS ${stamp})
  set(${target}_STAMP ${stamp} PARENT_SCOPE)
endfunction()
