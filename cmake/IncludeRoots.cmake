# Each library sees only the folders it may use. Sources name headers from the repository
# root ("platform/engine/core/Engine.h"), so a target's include folder is a small tree in the
# build folder holding links to just the source folders it may reach: a header outside them
# is not found, and the compiler names the file that asked for it.

# gm_include_root(TARGET SCOPE FOLDER...): links FOLDER... (paths from the repository root)
# into a tree of TARGET's own and puts that tree on its include path with SCOPE.
function(gm_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target}-${scope})
  foreach(folder ${ARGN})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
