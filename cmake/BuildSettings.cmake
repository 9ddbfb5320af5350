# The settings of a build that the program shows or opens, written into one
# generated header (buildsettings.h) that every library can include. Without
# a telephone number or a contact line, the About window and the error
# message leave them out.
# The application's id: names the desktop entry, its icon and the metainfo,
# and the running program tells it to the desktop.
set(KOVR_APP_ID "org.kovrantel.Kovrantel" CACHE STRING "Application id (reverse domain name)")
set(KOVR_YEAR "2015" CACHE STRING "Year shown in the About window")
set(KOVR_SUPPORT_PHONE "" CACHE STRING "Support telephone number (at most 16 characters)")
set(KOVR_HOME_PAGE "https://kovrantel.example.org/" CACHE STRING "The maker's home page")
set(KOVR_MAIL "support@kovrantel.example.org" CACHE STRING "The maker's mail address")
set(KOVR_CONTACT_LINE "" CACHE STRING "Contact line carried by the About window's QR code")
set(KOVR_COMPASS_ROSE_PAGE "https://ru.wikipedia.org/wiki/Роза_ветров" CACHE STRING "Page on the compass rose")
# The information sources of the unit tables, one page each.
set(KOVR_SOURCE_SI "https://ru.wikipedia.org/wiki/Международная_система_единиц" CACHE STRING "Page on the SI")
set(KOVR_SOURCE_RUSSIAN "https://ru.wikipedia.org/wiki/Русская_система_мер" CACHE STRING "Page on the Russian system of measures")
set(KOVR_SOURCE_ENGLISH "https://ru.wikipedia.org/wiki/Английская_система_мер" CACHE STRING "Page on the English system of measures")
set(KOVR_SOURCE_AUTHOR "https://ru.wikipedia.org/wiki/Депман,_Иван_Яковлевич" CACHE STRING "Page on the author of a popular book on measures")
set(KOVR_SOURCE_AUTHOR_NAME "Депман Иван Яковлевич" CACHE STRING "That author, as the link shows him")
set(KOVR_SOURCE_SIZES "https://ru.wikipedia.org/wiki/Размер_одежды" CACHE STRING "Page on clothes sizes")
set(KOVR_SOURCE_GRAMS "https://ru.wikipedia.org/wiki/Мера_веса" CACHE STRING "Page on the grams in common measures")
set(KOVR_SOURCE_OKEI "https://ru.wikipedia.org/wiki/Общероссийский_классификатор_единиц_измерения" CACHE STRING "Page of the classifier of units")
# Where the program's modules are installed, and the way there from the
# installed program's folder. On Debian they go to the multiarch folder, as
# private libraries do.
include(GNUInstallDirs)
set(KOVR_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kovrantel)
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(KOVR_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/kovrantel)
endif()
# The way is relative, so it holds under any prefix the tree is installed
# with (cmake --install --prefix, DESTDIR); folders given as absolute paths
# are taken as they are.
cmake_path(ABSOLUTE_PATH KOVR_MODULE_INSTALL_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE kovr_module_full_dir)
file(RELATIVE_PATH KOVR_MODULE_DIR ${CMAKE_INSTALL_FULL_BINDIR} ${kovr_module_full_dir})
# KOVR_INSTALL_BINDIR: the installed program's folder as configured. The
# program run from there, or from any folder with the installed modules at
# KOVR_MODULE_DIR beside it, keeps its record and log in the user's folders,
# never beside itself.
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildsettings.h.in ${CMAKE_BINARY_DIR}/generated/buildsettings.h @ONLY)
