# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by the build on the build machine: writes the C++ source that holds the window icon's
# pictures (resources/window_icon_pictures.h declares what it defines), so that the program
# makes its icon at start without decoding a PNG: reading one would have Qt load every
# image-format plugin in search of a reader.
#   cmake -DOUT=FILE.cpp "-DPICTURES=SIZE;icon-SIZE.ppm;..." -P window_icon_pixels.cmake
# Each picture is a binary PPM as tools/make_pictures writes it: the header "P6\nW H\n255\n",
# then the opaque pixels' R, G, B bytes, row after row, in that order on every machine. Each
# pixel becomes the number 0xffRRGGBB in an array of 32-bit words: the compiler stores numbers
# in the byte order of the machine the program is built for, which is the layout of
# QImage::Format_RGB32 there, so no program built for that machine runs here. alignas(4):
# QImage takes pixels in place only from 32-bit aligned rows, which 32-bit words are on every
# ABI Debian builds for but m68k's; saying it costs nothing there.
# Writes the whole source or nothing: it is written to OUT.part, checked whole and then renamed
# to OUT, so that a failed write never leaves a half OUT that a build could take for done.
cmake_minimum_required(VERSION 3.25)

function(refuse text)
    message(FATAL_ERROR "window_icon_pixels: ${text}")
endfunction()

list(LENGTH PICTURES count)
math(EXPR odd "${count} % 2")
if(NOT OUT OR count EQUAL 0 OR odd)
    refuse("wants -DOUT=FILE.cpp and -DPICTURES=SIZE;PICTURE.ppm;... in pairs")
endif()
set(arrays)
set(table)
set(sizes)
while(PICTURES)
    list(POP_FRONT PICTURES size picture)
    if(NOT size MATCHES "^[1-9][0-9]*$")
        refuse("the size '${size}' is not a positive whole number")
    elseif(size IN_LIST sizes)
        refuse("the size ${size} is given twice")
    elseif(NOT EXISTS "${picture}")
        refuse("cannot read the picture ${picture}")
    endif()
    list(APPEND sizes ${size})
    file(READ "${picture}" bytes HEX)
    string(HEX "P6\n${size} ${size}\n255\n" header)
    string(LENGTH "${header}" header_length)
    string(SUBSTRING "${bytes}" 0 ${header_length} found)
    string(SUBSTRING "${bytes}" ${header_length} -1 pixels)
    string(LENGTH "${pixels}" pixels_length)
    math(EXPR wanted "${size} * ${size} * 6")
    if(NOT found STREQUAL header OR NOT pixels_length EQUAL wanted)
        refuse("the picture ${picture} is not a binary PPM of ${size} x ${size} pixels")
    endif()
    string(REGEX REPLACE "(......)" "    0xff\\1u,\n" words "${pixels}")
    string(APPEND arrays "alignas(4) constexpr std::uint32_t kPixels${size}[${size} * ${size}] = {\n"
                         "${words}};\n\n")
    string(APPEND table "    {${size}, kPixels${size}},\n")
endwhile()

string(CONCAT source
    "// Written by the build (resources/window_icon_pixels.cmake) from resources/icon-*.ppm; "
    "not to be edited.\n"
    "#include \"resources/window_icon_pictures.h\"\n\n"
    "namespace quorvel {\nnamespace {\n\n"
    "${arrays}"
    "constexpr WindowIconPicture kPictures[] = {\n${table}};\n\n} // namespace\n\n"
    "std::span<const WindowIconPicture> WindowIconPictures() {\n"
    "    return kPictures;\n}\n\n} // namespace quorvel\n")
file(WRITE "${OUT}.part" "${source}")
file(SIZE "${OUT}.part" written)
string(LENGTH "${source}" length)
if(NOT written EQUAL length)
    file(REMOVE "${OUT}.part")
    refuse("cannot write ${OUT}: ${written} of ${length} bytes written")
endif()
file(RENAME "${OUT}.part" "${OUT}")
