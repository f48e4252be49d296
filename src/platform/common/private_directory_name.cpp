// Common: the private directory's name, "merivanth-PID-XXXXXX", and the pid read back from it.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/common/private_directory_name.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const char privatePrefix[] = "merivanth-";

}  // namespace

std::string privateDirectoryPrefix(unsigned long pid) {
    return privatePrefix + std::to_string(pid) + "-";
}

unsigned long ownerOfPrivateDirectory(const char* name) {
    size_t prefix = sizeof privatePrefix - 1;
    if (std::strncmp(name, privatePrefix, prefix) != 0) return 0;
    const char* digits = name + prefix;
    char* end = nullptr;
    errno = 0;
    unsigned long pid = std::strtoul(digits, &end, 10);
    // strtoul by itself would accept leading spaces, a sign or zeros, so the first character must
    // be 1 to 9.
    if (errno != 0 || end == digits || *digits < '1' || *digits > '9') return 0;
    if (pid == 0 || pid > 0x7fffffffUL) return 0;  // no system gives pids past 31 bits
    if (*end != '-' || std::strlen(end + 1) != 6) return 0;
    return pid;
}
