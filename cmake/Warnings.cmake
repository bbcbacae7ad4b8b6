# Every target of ours gets the same strict warnings; third-party headers are
# pulled in as SYSTEM so their warnings never fail our build.
add_library(tether_warnings INTERFACE)
target_compile_options(tether_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
# Warnings are errors in the presets and CI; a plain packager's build keeps
# them as warnings, so a newer compiler's new warning does not stop it.
if(TETHER_WERROR)
  target_compile_options(tether_warnings INTERFACE -Werror)
endif()

if(TETHER_SANITIZE)
  # The sanitizers defeat g++'s flow analysis: std::regex and std::optional
  # then raise false "maybe uninitialised" warnings.
  target_compile_options(tether_warnings INTERFACE -Wno-maybe-uninitialized)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
