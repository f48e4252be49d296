// The duel loaded from the shipped models, unpacked from the build's archive as start-up does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/archive_reader.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "scenes/duel_setup.h"
#include "support/demo_process.h"

// Needs a current GL context. Call through ASSERT_NO_FATAL_FAILURE.
inline void loadShippedDuel() {
    platformSetDialogsEnabled(false);
    ScratchDirectory unpacked;
    static ArchiveDirectory directory;
    std::vector<std::string> problems;
    std::string archive = std::string(MERIVANTH_BUILD_DIR) + "merivanth.dat";
    ASSERT_EQ(extractArchive(archive.c_str(), unpacked.path, &directory, &problems), 0);
    std::string previousDirectory = platformCurrentDirectory();
    ASSERT_EQ(platformSetCurrentDirectory(unpacked.path), 0);
    platformClearRecordedMessages();
    loadDuel();
    platformSetCurrentDirectory(previousDirectory);
    ASSERT_TRUE(platformRecordedMessages().empty()) << platformRecordedMessages()[0].text;
}
