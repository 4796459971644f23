# What differs from one build of the game to the next. The defaults are made up, for development; set real ones with
# `cmake --preset release -DNAME=value`.

set(VELMORA_SAVE_KEY "DevelopmentKey16" CACHE STRING "The save file's key: 16 ASCII characters")
set(VELMORA_SERVER_BASE_URL "" CACHE STRING "Scheme and host of the game's server; empty starts the stand-in")
set(VELMORA_AD_CLASSPATH "" CACHE STRING "Java class path of the ad library; empty uses the stand-in")

foreach(number RANGE 1 10)
    list(APPEND links "https://example.com/velmora/community/${number}")
endforeach()
set(VELMORA_COMMUNITY_LINKS "${links}" CACHE STRING "The ten community invitation links, separated by semicolons")

string(REPEAT "A" 392 public_key)
string(REPEAT "DevMedia" 8 media_key)
set(VELMORA_STORE_CLIENT_ID "development0client" CACHE STRING "The store's client id")
set(VELMORA_STORE_CLIENT_TOKEN "DevelopmentToken000000000000000000000000" CACHE STRING "The store's client token")
set(VELMORA_STORE_PUBLIC_KEY "${public_key}" CACHE STRING "The store's RSA public key, as Base64 of its DER form")
set(VELMORA_AD_MEDIA_ID "1000001" CACHE STRING "The ad platform's media id")
set(VELMORA_AD_MEDIA_KEY "${media_key}" CACHE STRING "The ad platform's media key")
set(VELMORA_AD_REWARD_SLOT "1000002" CACHE STRING "The ad platform's rewarded-video slot")
set(VELMORA_IOS_AD_MEDIA_ID "2000001" CACHE STRING "The ad platform's media id on iOS")
set(VELMORA_IOS_AD_MEDIA_KEY "${media_key}" CACHE STRING "The ad platform's media key on iOS")
set(VELMORA_IOS_AD_REWARD_SLOT "2000002" CACHE STRING "The ad platform's rewarded-video slot on iOS")

string(LENGTH "${VELMORA_SAVE_KEY}" length)
if(NOT length EQUAL 16)
    message(FATAL_ERROR "VELMORA_SAVE_KEY must be 16 ASCII characters long.")
endif()
list(LENGTH VELMORA_COMMUNITY_LINKS length)
if(NOT length EQUAL 10)
    message(FATAL_ERROR "VELMORA_COMMUNITY_LINKS must hold ten links.")
endif()
list(JOIN VELMORA_COMMUNITY_LINKS ")setting\", R\"setting(" COMMUNITY_LINK_LIST)
