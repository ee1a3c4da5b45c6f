# Writes the man page of dravik (roff) from the program's own help text: the
# overview of `dravik --help` and every command's `dravik COMMAND --help`, so
# the page says what the program says.
#   cmake -DDRAVIK=path/to/dravik -DVERSION=1.0 -DOUT=dravik.1 -P DravikManPage.cmake

function(run_help out_var)
  execute_process(COMMAND ${DRAVIK} ${ARGN} --help
    OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "dravik ${ARGN} --help failed (${code}): ${errors}")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Help text as roff lines kept as they are: backslashes escaped, minus signs
# typed as such, and no line taken for a request.
function(roff_text out_var text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

run_help(overview)
# The commands are the lines "  NAME  summary" of the overview.
string(REGEX MATCHALL "\n  [a-z0-9][a-z0-9-]*  +[^\n]*" command_lines "${overview}")
if(NOT command_lines)
  message(FATAL_ERROR "no commands found in dravik --help:\n${overview}")
endif()

set(page ".TH DRAVIK 1 \"\" \"dravik ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\ndravik \\- convert pictures into handheld image data and compose ROM files\n")
string(APPEND page ".SH SYNOPSIS\n.B dravik\n.I COMMAND\n.RI [ ARGS ...]\n.br\n")
string(APPEND page ".B dravik \\-\\-help\n.br\n.B dravik \\-\\-version\n")
string(APPEND page ".SH DESCRIPTION\n")
string(APPEND page "The command line of the kit's picture and ROM tool; the window \\fBDravik\\-Pixmolt\\fR does the same work with a preview.\n")
roff_text(overview_roff "${overview}")
string(APPEND page ".PP\n.nf\n${overview_roff}\n.fi\n")
string(APPEND page ".SH COMMANDS\n")
foreach(line IN LISTS command_lines)
  string(REGEX REPLACE "^\n  ([a-z0-9-]+).*" "\\1" name "${line}")
  run_help(help ${name})
  roff_text(help_roff "${help}")
  string(REPLACE "-" "\\-" name_roff "${name}")
  string(APPEND page ".SS ${name_roff}\n.nf\n${help_roff}\n.fi\n")
endforeach()
string(APPEND page ".SH \"EXIT STATUS\"\n0 on success, 1 when a file could not be read or written, 2 on a usage error.\n")
string(APPEND page ".SH \"SEE ALSO\"\n.BR Dravik\\-Pixmolt ;\nthe help page and guides in\n.IR /usr/share/doc/dravik\\-kit .\n")
file(WRITE "${OUT}" "${page}")
