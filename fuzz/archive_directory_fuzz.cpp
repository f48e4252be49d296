// An archive's count and directory, as the demo's start-up checks them.
#include <cstddef>
#include <cstdint>

#include "services/archive_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveDirectory directory;
    readArchiveDirectory(data, size, &directory);
    readArchiveDirectory(data, size, static_cast<uint64_t>(size) * 2, &directory);
    return 0;
}
