# The ventrik .deb: CPack's DEB generator over the install rules. The library dependencies come
# from the binaries (dpkg-shlibdeps); listed by hand are only what the window loads at run time
# without linking it: Qt's platform plugins and a font with Cyrillic glyphs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ventrik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "emulator of a 4-bit bit-slice microprogrammed processor trainer")
set(CPACK_PACKAGE_DESCRIPTION [[
Ventrik emulates a laboratory trainer for a 4-bit bit-slice processor: one
arithmetic-logic slice, a microprogram sequencer, sixteen general registers, a
Q register and a four-slot return stack. A student types a microprogram of
sixteen words into a panel of binary fields, loads it and steps it one
microinstruction per click, watching the registers, the flags, the stack and a
decoded line for every word. Programs are kept in .rom files.

The package also holds ventrik-trace, which runs microprograms without the
window, prints what every step did and grades a folder of programs against
expected register values; ventrik-asm, which writes programs as readable
listings and assembles them back; example programs with their listings; and a
student's guide in Russian and English.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VENTRIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VENTRIK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
