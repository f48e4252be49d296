#include "support/limited_run.h"

#include <unistd.h>

#include <cstdlib>

namespace {

// A user that owns no process: one of a range kept for these runs, chosen by this test's pid.
std::string asUserOfItsOwn() {
    const std::string uid = std::to_string(200000 + getpid() % 100000);
    return "setpriv --reuid=" + uid + " --regid=" + uid + " --clear-groups ";
}

}  // namespace

bool threadLimitsCanBeTried() {
    return geteuid() != 0 || std::system("setpriv --version > /dev/null 2>&1") == 0;
}

DemoRun runUnderLimit(const std::string& option, long value, const std::string& args,
                      const std::string& tempDir, const std::string& environment) {
    const std::string user = option == "-u" && geteuid() == 0 ? asUserOfItsOwn() : "";
    // bash: ulimit -u is not POSIX, and not every sh has it.
    return runProgram("sh",
                      {"-c", environment + "timeout -s KILL 120 " + user + "bash -c \"ulimit " + option + " " +
                                 std::to_string(value) + " && exec \\\"\\$0\\\" " + args + "\" \"$0\"",
                       std::string(MERIVANTH_BUILD_DIR) + "merivanth"},
                      MERIVANTH_BUILD_DIR, tempDir);
}
