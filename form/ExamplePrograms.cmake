# Writes OUTPUT, a header with the bytes of every example program in EXAMPLES (a list of .rom
# files), each by its file's name without the extension:
#     inline constexpr TExampleProgram ExamplePrograms[] = {{"first", {0x00, ...}}, ...};
# Run by the build (cmake -D EXAMPLES=... -D OUTPUT=... -P ExamplePrograms.cmake) whenever a
# program changes.
set(text "// Made by form/ExamplePrograms.cmake from examples/*.rom when they change.\n")
string(APPEND text "inline constexpr TExampleProgram ExamplePrograms[] = {\n")
list(SORT EXAMPLES)
foreach(program IN LISTS EXAMPLES)
    get_filename_component(name "${program}" NAME_WE)
    file(READ "${program}" hex HEX)
    string(LENGTH "${hex}" digits)
    if(NOT digits EQUAL 256)
        message(FATAL_ERROR "${program} is not a program of 128 bytes")
    endif()
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
    string(APPEND text "    {\"${name}\", {${bytes}}},\n")
endforeach()
string(APPEND text "};\n")
file(WRITE "${OUTPUT}" "${text}")
