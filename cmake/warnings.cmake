# The project's warning flags, as one target every target links:
#   target_link_libraries(<target> PRIVATE veltra_warnings)
# With VELTRA_WERROR=ON (as CI builds) any warning fails the build.

add_library(veltra_warnings INTERFACE)
if(MSVC)
  target_compile_options(veltra_warnings INTERFACE /W4 $<$<BOOL:${VELTRA_WERROR}>:/WX>)
else()
  target_compile_options(veltra_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    $<$<BOOL:${VELTRA_WERROR}>:-Werror>)
endif()
