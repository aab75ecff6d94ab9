# Settings of the build. They reach the code as the constants ContentKey,
# HomeSite, OfficialSite and PartnerSite (see src/settings).
set(CONTENT_KEY "5207319" CACHE STRING "Key text under which the term texts are enciphered: seven ASCII digits")
set(HOME_SITE "https://www.qorvani.example" CACHE STRING "Maker's home site: scheme and host, no trailing slash")
set(OFFICIAL_SITE "https://official.qorvani.example" CACHE STRING "Maker's official site: scheme and host, no trailing slash")
set(PARTNER_SITE "https://partner.qorvani.example" CACHE STRING "Partner site: scheme and host, no trailing slash")

if(NOT CONTENT_KEY MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "CONTENT_KEY must be seven ASCII digits, not '${CONTENT_KEY}'")
endif()
foreach(site HOME_SITE OFFICIAL_SITE PARTNER_SITE)
    if(NOT ${site} MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?$")
        message(FATAL_ERROR "${site} must be a scheme and a host with no trailing slash, not '${${site}}'")
    endif()
endforeach()
