# The core compiled as one unity source (the desktop build with
# ZOLTERA_UNITY_BUILD, and the browser edition's build): each file's own
# constants and helpers have names no other file uses.
function(zoltera_core_unity_build)
  set_target_properties(zoltera_core PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
endfunction()
