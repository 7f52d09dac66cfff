# The trainer's cell film is not embedded: the program reads its 17 frames, one file a step, from
# the folder "Фильмы" beside its executable. The build writes them there, and the install puts
# them beside the installed program.

# Writes the frames into `dir` under the target `name`, built by default.
function(write_cell_film name dir)
  set(frames ${dir}/00.bmp)
  foreach(frame RANGE 0 15)
    list(APPEND frames ${dir}/${frame}.bmp)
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
