# The core compiled as one unity source (the desktop build with
# ZOLTERA_UNITY_BUILD, and the browser edition's build). The files that give
# a constant or helper of their own a name another file uses are compiled
# alone.
function(zoltera_core_unity_build)
  set_target_properties(zoltera_core PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  get_target_property(core_dir zoltera_core SOURCE_DIR)
  foreach(source batch_run housing_sizing sports_centre_sizing report_data regulation_checks strict_number)
    set_source_files_properties(${core_dir}/src/${source}.cpp TARGET_DIRECTORY zoltera_core
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
