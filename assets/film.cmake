# The trainer's cell film is not embedded: the program reads its 17 frames, one file a step, from
# the folder "Фильмы" beside its executable. The build writes them there, and the install puts
# them beside the installed program.

# Writes the frames into `dir` under the target `name`, built by default; each frame also at twice
# the pixels ("0@2x.bmp"), which a screen at a scale of 2 shows.
function(write_cell_film name dir)
  set(frames ${dir}/00.bmp ${dir}/00@2x.bmp)
  foreach(frame RANGE 0 15)
    list(APPEND frames ${dir}/${frame}.bmp ${dir}/${frame}@2x.bmp)
  endforeach()
  add_custom_command(
    OUTPUT ${frames}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:assetgen> --film ${dir}
    DEPENDS assetgen
    COMMENT "Drawing the cell film into ${dir}"
    VERBATIM
  )
  add_custom_target(${name} ALL DEPENDS ${frames})
  set(${name}_frames ${frames} PARENT_SCOPE)
endfunction()

# Beside the program (build/tavrolin).
write_cell_film(cell_film ${PROJECT_BINARY_DIR}/Фильмы)

include(GNUInstallDirs)
install(FILES ${cell_film_frames} DESTINATION ${COURSE_INSTALL_DIR}/Фильмы)
