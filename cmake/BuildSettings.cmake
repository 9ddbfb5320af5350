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
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildsettings.h.in ${CMAKE_BINARY_DIR}/generated/buildsettings.h @ONLY)
