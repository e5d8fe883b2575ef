#pragma once

// libheif's header only: the library (and its codec libraries: libde265, x265, aom, dav1d) is
// opened with dlopen when a HEIF image is first read, so the program does not map them at start.
#include <libheif/heif.h>

#include "Platform/Core/SharedLibrary.h"

#include <QByteArray>
#include <QString>

#include <expected>

// Every libheif function the program calls.
#define DZ_HEIF_FUNCTIONS(X)                                                                                                               \
    X(heif_init)                                                                                                                           \
    X(heif_check_filetype)                                                                                                                 \
    X(heif_context_alloc)                                                                                                                  \
    X(heif_context_free)                                                                                                                   \
    X(heif_context_read_from_memory_without_copy)                                                                                          \
    X(heif_context_get_primary_image_handle)                                                                                               \
    X(heif_image_handle_get_width)                                                                                                         \
    X(heif_image_handle_get_height)                                                                                                        \
    X(heif_image_handle_get_list_of_metadata_block_IDs)                                                                                    \
    X(heif_image_handle_get_metadata_size)                                                                                                 \
    X(heif_image_handle_get_metadata)                                                                                                      \
    X(heif_image_handle_release)                                                                                                           \
    X(heif_decode_image)                                                                                                                   \
    X(heif_image_get_plane_readonly)                                                                                                       \
    X(heif_image_get_width)                                                                                                                \
    X(heif_image_get_height)                                                                                                               \
    X(heif_image_release)

// libheif's functions, resolved from the opened library.
struct HeifApi {
    DZ_LIBRARY_FUNCTIONS(DZ_HEIF_FUNCTIONS)
};

namespace HeifLibrary {

// The soname of the major version the program was built against ("libheif.so.1").
QByteArray builtAgainst();

// Opens `library` (a soname or a path) and resolves every function; the error names the library
// or function that is missing.
std::expected<HeifApi, QString> load(const QByteArray& library);

// The process's: opened on the first call and initialised (built-in codecs and installed
// plug-ins), kept for the process; any thread.
const std::expected<HeifApi, QString>& process();

} // namespace HeifLibrary
