# Command lines that once passed for success or wrapped a number: each is a
# clear error with exit 2 (or, for the byte-order mark, a usable script).
set(okScript ${PROJECT_SOURCE_DIR}/tests/scenarios/scripting_seed.tscript)

# NAME EXIT "WHAT IT MUST SAY" [ALONE FOLDER] ARGUMENTS...
# ALONE runs the executable from a link in FOLDER, from the build's app folder.
function(add_command_line_test name expected says)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "ALONE" "")
  string(REPLACE ";" "|" arguments "${arg_UNPARSED_ARGUMENTS}")
  set(alone "")
  if(arg_ALONE)
    set(alone -DALONE=${arg_ALONE})
  endif()
  add_test(NAME cli.${name}
    COMMAND ${CMAKE_COMMAND} -DTETHER=$<TARGET_FILE:tether> "-DARGS=${arguments}" -DEXPECTED=${expected}
      "-DSAYS=${says}" ${alone} -P ${CMAKE_CURRENT_SOURCE_DIR}/app/ExpectExit.cmake
    WORKING_DIRECTORY $<TARGET_FILE_DIR:tether>)
  set_tests_properties(cli.${name} PROPERTIES LABELS cli TIMEOUT 180)
endfunction()

add_command_line_test(seed_negative 2 "--seed takes a whole number" --headless --script ${okScript} --seed -1)
add_command_line_test(seed_past_64_bits 2 "--seed takes a whole number"
  --headless --script ${okScript} --seed 18446744073709551616)
add_command_line_test(seed_as_float 2 "--seed takes a whole number" --headless --script ${okScript} --seed 1e20)
add_command_line_test(seed_largest 0 "" --headless --script ${okScript} --seed 18446744073709551615)
add_command_line_test(after_nan 2 "--after takes seconds" --headless --script ${okScript} --after nan)
add_command_line_test(after_inf 2 "--after takes seconds" --screenshot /tmp/never.png --after inf)
add_command_line_test(check_level_0 2 "--check-level takes a level from 1 to 35, found 0" --check-level 0)
add_command_line_test(check_level_36 2 "--check-level takes a level from 1 to 35, found 36" --check-level 36)
add_command_line_test(script_is_a_folder 2 "expected a script file, found a folder"
  --headless --script ${PROJECT_SOURCE_DIR}/tests/scenarios)
add_command_line_test(trace_to_a_full_device 2 "could not be written in full"
  --headless --script ${okScript} --trace /dev/full)
add_command_line_test(trace_over_the_script 2 "refusing to write output over"
  --headless --script ${okScript} --trace ${okScript})
add_command_line_test(script_with_byte_order_mark 0 ""
  --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/app/byte_order_mark.tscript)

# The window opens through the module beside the executable. Run from a link
# in a folder of its own (ALONE), with a module in the current folder, a
# window run says why it cannot open and a headless run never needs it.
if(TARGET tether_window_module)
  set(alone ${CMAKE_CURRENT_BINARY_DIR}/tether-alone)
  add_command_line_test(window_through_its_module 0 "" --script ${okScript})
  set_tests_properties(cli.window_through_its_module PROPERTIES LABELS "cli;window")
  add_command_line_test(window_without_its_module 3
    "cannot open a window: the window module ${alone}/tether-window.so did not load" ALONE ${alone} --script ${okScript})
  add_command_line_test(headless_without_the_window_module 0 "" ALONE ${alone}-headless --headless --script ${okScript})
endif()
