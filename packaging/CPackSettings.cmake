# The Debian packages, made by CPack from a release build (`bash scripts/package`):
#   nevira        the game: what a player installs (section games)
#   nevira-tools  nevira-save, nevira-crypt and nevira-headless, for looking into saves, enciphering
#                 story files and playing from scripts (section utils)
# The tools are a package of their own: a player needs none of them, and Debian keeps the programs
# of a games package in /usr/games, while the tools are ordinary commands in /usr/bin.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nevira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Nevira Team <team@nevira.invalid>")
# Programs stripped as Debian strips them, once they are staged.
set(CPACK_NEVIRA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/StripPrograms.cmake)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://nevira.io/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries each program links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Both draw the game's text in the IPA fonts, found through fontconfig at run time.
set(NEVIRA_FONT_PACKAGES "fonts-ipafont-gothic, fonts-ipafont-mincho")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME nevira)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS ${NEVIRA_FONT_PACKAGES})
set(CPACK_DEBIAN_GAME_DESCRIPTION [=[quiet card adventure in Japanese along a road of 1282 steps
Nevira. is a single-player card game in Japanese, played with the mouse.
You walk a numbered road of 1282 steps. Each step holds at most one card:
an item, a job, a sword, an enemy, a pit or an inn, or a door at the end of
a stage. You see the next eight steps and hold up to eight cards, and your
HP, attack, defence and speed are the sum of what you hold. Each door tells
the next chapter of the story; the gate at the last step ends the journey
in one of two ways.]=])

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME nevira-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SOURCE nevira)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS ${NEVIRA_FONT_PACKAGES})
# nevira-headless plays in a copy of the installed game's data
set(CPACK_DEBIAN_TOOLS_PACKAGE_RECOMMENDS "nevira (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION [=[save, story and scripted-play tools for the game Nevira
nevira-save shows every field of a saved game and checks whether the game
would load it. nevira-crypt enciphers story files into the game's format and
reads them back. nevira-headless runs the real game without a window, driven
by an input script, and prints its state, messages and screen.]=])

include(CPack)
