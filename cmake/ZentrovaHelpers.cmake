# Shared build settings and the small functions every folder uses to declare
# its targets, so that adding a source file never means editing a list.

function(zentrova_apply_global_flags)
  # Four-character type codes are multi-character constants throughout.
  add_compile_options(-Wall -Wextra -Wno-multichar)
  if(ZENTROVA_WERROR)
    add_compile_options(-Werror)
  endif()
  if(ZENTROVA_SANITIZE)
    string(REPLACE ";" "," _san "${ZENTROVA_SANITIZE}")
    add_compile_options(-fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${_san})
  endif()
  if(ZENTROVA_FUZZ)
    # Coverage for the code under test, not only for the fuzz entry points.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endfunction()

# Sources of a folder, non-recursive; new files are picked up on the next build.
function(zentrova_glob out)
  set(_files)
  foreach(dir IN LISTS ARGN)
    file(GLOB _found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND _files ${_found})
  endforeach()
  if(NOT _files)
    # A folder that has no code yet still builds.
    set(_empty ${CMAKE_BINARY_DIR}/empty_source.cpp)
    if(NOT EXISTS ${_empty})
      file(WRITE ${_empty} "// Placeholder for a folder without sources.\n")
    endif()
    set(_files ${_empty})
  endif()
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

# The folders of the platform's kits, each kit with its concern folders:
# private/ folders go to private_out, every other folder to public_out.
function(zentrova_platform_folders public_out private_out)
  set(_public)
  set(_private)
  foreach(kit IN LISTS ARGN)
    set(_root ${CMAKE_CURRENT_SOURCE_DIR}/${kit})
    if(NOT IS_DIRECTORY ${_root})
      continue()
    endif()
    file(GLOB_RECURSE _found LIST_DIRECTORIES true CONFIGURE_DEPENDS ${_root}/*)
    foreach(dir IN ITEMS ${_root} ${_found})
      if(NOT IS_DIRECTORY ${dir})
        continue()
      endif()
      get_filename_component(_name ${dir} NAME)
      if(_name STREQUAL "private")
        list(APPEND _private ${dir})
      else()
        list(APPEND _public ${dir})
      endif()
    endforeach()
  endforeach()
  set(${public_out} ${_public} PARENT_SCOPE)
  set(${private_out} ${_private} PARENT_SCOPE)
endfunction()

# Puts the resources of the image file_name, as make-resources writes them
# (tools/resources/ImageResources.cpp says what each image carries), into the
# linked target's ".resources" section, which is not loaded with the image.
function(zentrova_add_resources target file_name)
  string(MAKE_C_IDENTIFIER "${file_name}" _id)
  set(_file ${CMAKE_BINARY_DIR}/resources/${_id}.rsrc)
  add_custom_command(OUTPUT ${_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND make-resources "${file_name}" ${_file}
    DEPENDS make-resources
    COMMENT "Writing the resources of ${file_name}" VERBATIM)
  add_custom_target(${target}_resources DEPENDS ${_file})
  add_dependencies(${target} ${target}_resources)
  # New resources relink the image, which adds them afresh.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_file})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section .resources
      --add-section .resources=${_file} --set-section-flags .resources=readonly
      $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# An add-on image: a module with an exact file name (spaces allowed), hidden
# visibility, linked against the platform library only.
function(zentrova_add_addon target file_name)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX "" OUTPUT_NAME "${file_name}"
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE platform)
  # clang links its sanitizer runtime into executables only, so a sanitized
  # add-on leaves the runtime's symbols for the host to provide.
  if(NOT ZENTROVA_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# A GoogleTest program registered with CTest, one per area. INTERNAL links
# the platform's internal target (its private headers) in place of the
# shared library.
function(zentrova_add_test_program name)
  cmake_parse_arguments(T "INTERNAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_INTERNAL)
    set(_platform platform_internal)
  else()
    set(_platform platform)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${_platform} GTest::gtest GTest::gtest_main Threads::Threads)
  # Reference images of the area (tests/reference/<folder>) and where a
  # mismatch leaves its images.
  get_filename_component(_area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  target_compile_definitions(${name} PRIVATE
    TEST_REFERENCE_FOLDER="${PROJECT_SOURCE_DIR}/tests/reference/${_area}"
    TEST_OUTPUT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/output")
  # Tests draw on the headless display whatever screen the machine has; the
  # tests of the x11 back-end start X servers of their own.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
endfunction()
