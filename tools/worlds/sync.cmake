# Keeps the room files of the repository's worlds folder and the game folder
# in step, without ever losing a room that the editor saved in the game folder.
#
#   cmake -DMODE=push -DWORLDS=repo/worlds -DGAME=build/game -DSTAMPS=dir -P sync.cmake
#   cmake -DMODE=pull -DWORLDS=repo/worlds -DGAME=build/game -DSTAMPS=dir -P sync.cmake
#
# push (every build): copies each committed room file into the game folder
# when it is missing there or when its committed bytes changed since the last
# push (the stamp of a file holds the SHA-256 of the bytes last pushed). A
# game copy that the editor changed is left alone while its committed file
# stays the same; if the committed file changed too, the editor's version is
# kept beside it as "<file>.edited-<hash>" and named in a warning.
#
# pull (on request): copies every room file that the editor changed or
# created in the game folder back into the worlds folder.
cmake_minimum_required(VERSION 3.21)

foreach(var MODE WORLDS GAME STAMPS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sync.cmake: -D${var}=... is missing")
  endif()
endforeach()

# A room file: level<world>/x<column>y<row>.txt (world, column and row may be negative).
set(ROOM_NAME "^level-?[0-9]+/x-?[0-9]+y-?[0-9]+\\.txt$")

# Room files below `root`, relative to it.
function(room_files root out)
  file(GLOB_RECURSE all RELATIVE "${root}" "${root}/level*/*.txt")
  set(rooms "")
  foreach(rel IN LISTS all)
    if(rel MATCHES "${ROOM_NAME}")
      list(APPEND rooms "${rel}")
    endif()
  endforeach()
  list(SORT rooms)
  set(${out} "${rooms}" PARENT_SCOPE)
endfunction()

# SHA-256 of a file, or "" when it is not there.
function(hash_of path out)
  set(h "")
  if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
    file(SHA256 "${path}" h)
  endif()
  set(${out} "${h}" PARENT_SCOPE)
endfunction()

function(read_stamp rel out)
  set(h "")
  if(EXISTS "${STAMPS}/${rel}.sha256")
    file(READ "${STAMPS}/${rel}.sha256" h)
    string(STRIP "${h}" h)
  endif()
  set(${out} "${h}" PARENT_SCOPE)
endfunction()

function(write_stamp rel hash)
  file(WRITE "${STAMPS}/${rel}.sha256" "${hash}\n")
endfunction()

# Copies through a temporary file renamed over the target, so an interrupted
# copy never leaves half a room file.
function(copy_room from to)
  get_filename_component(dir "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${from}" "${to}.sync-tmp" RESULT failed)
  if(failed)
    file(REMOVE "${to}.sync-tmp")
    message(FATAL_ERROR "cannot copy ${from} to ${to}: ${failed}")
  endif()
  file(RENAME "${to}.sync-tmp" "${to}")
endfunction()

if(MODE STREQUAL "push")
  room_files("${WORLDS}" rooms)
  foreach(rel IN LISTS rooms)
    set(src "${WORLDS}/${rel}")
    set(dst "${GAME}/${rel}")
    hash_of("${src}" src_hash)
    hash_of("${dst}" dst_hash)
    read_stamp("${rel}" stamp)
    if(IS_DIRECTORY "${dst}")
      message(WARNING "${dst} is a folder; the room file ${rel} is not copied")
    elseif(dst_hash STREQUAL "")
      copy_room("${src}" "${dst}")
    elseif(stamp STREQUAL src_hash)
      # Committed file unchanged since the last push: the game copy is the
      # same or holds the editor's work; either way it stays.
    elseif(dst_hash STREQUAL src_hash)
      # Already the same bytes.
    elseif(dst_hash STREQUAL stamp)
      copy_room("${src}" "${dst}")  # untouched game copy of an older version
    else()
      string(SUBSTRING "${dst_hash}" 0 8 short)
      copy_room("${dst}" "${dst}.edited-${short}")
      copy_room("${src}" "${dst}")
      message(WARNING "${rel} changed in the repository and in the game folder; "
                      "the game folder's version is kept as ${dst}.edited-${short}")
    endif()
    write_stamp("${rel}" "${src_hash}")
  endforeach()
elseif(MODE STREQUAL "pull")
  room_files("${GAME}" rooms)
  set(pulled 0)
  foreach(rel IN LISTS rooms)
    set(src "${WORLDS}/${rel}")
    set(dst "${GAME}/${rel}")
    hash_of("${src}" src_hash)
    hash_of("${dst}" dst_hash)
    read_stamp("${rel}" stamp)
    if(dst_hash STREQUAL src_hash)
      continue()
    endif()
    if(NOT src_hash STREQUAL "" AND NOT stamp STREQUAL src_hash)
      message(WARNING "${rel} changed in the repository since the game folder got it; "
                      "not pulled (build first, which keeps the game folder's version beside it)")
      continue()
    endif()
    copy_room("${dst}" "${src}")
    write_stamp("${rel}" "${dst_hash}")
    message(STATUS "pulled ${rel}")
    math(EXPR pulled "${pulled} + 1")
  endforeach()
  message(STATUS "${pulled} room file(s) pulled into ${WORLDS}")
else()
  message(FATAL_ERROR "sync.cmake: MODE must be push or pull")
endif()
