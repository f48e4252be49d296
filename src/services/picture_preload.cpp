#include "services/picture_preload.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <exception>
#include <thread>
#include <vector>

#include "services/archive.h"
#include "services/archive_reader.h"
#include "platform/files.h"
#include "platform/threads.h"

namespace {

enum PictureState { PICTURE_WAITING, PICTURE_DECODING, PICTURE_DONE };

struct PreparedPicture {
    std::string name;
    long offset = 0;
    long size = 0;
    PictureState state = PICTURE_WAITING;
    BitmapImage* image = nullptr;  // when done; null also when its load came first
};

// Shared with the workers, which run detached: the state is never destroyed, so a worker still
// busy while the process ends touches nothing that is gone.
struct Preparation {
    std::mutex lock;
    std::condition_variable changed;
    std::string archivePath;
    std::vector<PreparedPicture> pictures;
    int workersLeft = 0;
};

Preparation* preparation = nullptr;

bool isPicture(const char* name) {
    size_t length = std::strlen(name);
    if (length < 4) return false;
    const char* suffix = name + length - 4;
    return suffix[0] == '.' && (suffix[1] | 0x20) == 'b' && (suffix[2] | 0x20) == 'm' &&
           (suffix[3] | 0x20) == 'p';
}

// Short of memory a picture is not decoded ahead, and its load tries again. Its headers are read
// and checked first: an entry that is no picture the decoder takes is not read on.
BitmapImage* decodeEntry(std::FILE* archive, const PreparedPicture& picture) {
    size_t size = static_cast<size_t>(picture.size);
    unsigned char headers[BMP_HEADERS_BYTES];
    size_t headerSize = std::min(size, sizeof headers);
    if (std::fseek(archive, picture.offset, SEEK_SET) != 0 ||
        std::fread(headers, 1, headerSize, archive) != headerSize ||
        !platformBitmapHeadersFit(headers, headerSize, size)) {
        return nullptr;
    }
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    if (!bytes) return nullptr;
    BitmapImage* image = nullptr;
    std::memcpy(bytes, headers, headerSize);
    size_t rest = size - headerSize;
    if (std::fread(bytes + headerSize, 1, rest, archive) == rest) {
        image = platformDecodeBitmap(bytes, size);
    }
    std::free(bytes);
    return image;
}

// Takes the next waiting picture, or none.
PreparedPicture* claim(Preparation* p) {
    for (PreparedPicture& picture : p->pictures) {
        if (picture.state != PICTURE_WAITING) continue;
        picture.state = PICTURE_DECODING;
        return &picture;
    }
    return nullptr;
}

void work(Preparation* p) {
    std::FILE* archive = std::fopen(p->archivePath.c_str(), "rb");
    std::unique_lock<std::mutex> hold(p->lock);
    while (PreparedPicture* picture = archive ? claim(p) : nullptr) {
        hold.unlock();
        BitmapImage* image = decodeEntry(archive, *picture);
        hold.lock();
        picture->image = image;
        picture->state = PICTURE_DONE;
        p->changed.notify_all();
    }
    p->workersLeft--;
    p->changed.notify_all();
    hold.unlock();
    if (archive) std::fclose(archive);
}

// Leaves the pictures nobody has started to their loads, and waits for the rest.
void stopWorkers(Preparation* p) {
    std::unique_lock<std::mutex> hold(p->lock);
    for (PreparedPicture& picture : p->pictures) {
        if (picture.state == PICTURE_WAITING) picture.state = PICTURE_DONE;
    }
    p->changed.wait(hold, [p] { return p->workersLeft == 0; });
}

// The size of a file, or -1.
long sizeOfFile(const char* fileName) {
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) return -1;
    long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    std::fclose(file);
    return size;
}

void release(BitmapImage* image) {
    if (!image) return;
    std::free(image->pixels);
    std::free(image);
}

}  // namespace

void preparePictures(const std::string& archivePath) {
    discardPreparedPictures();
    static ArchiveDirectory directory;
    std::string problem;
    if (archivePath.empty() ||
        readArchiveFileDirectory(archivePath.c_str(), &directory, &problem) != 0) {
        return;
    }
    if (!preparation) preparation = new Preparation;
    Preparation* p = preparation;
    p->archivePath = archivePath;
    long offset = static_cast<long>(directory.headerBytes);
    for (int32_t i = 0; i < directory.count; i++) {
        const ArchiveEntry& entry = directory.entries[i];
        // Of two entries with one name, the file holds the later.
        if (isPicture(entry.name) && isKeptArchiveEntry(directory, i)) {
            p->pictures.push_back({entry.name, offset, entry.size, PICTURE_WAITING, nullptr});
        }
        offset += entry.size;
    }
    // Half the cores: the GL driver starts threads of its own while the window is made. Without
    // threads every picture is decoded when it is asked for.
    unsigned cores = platformWorkerThreads();
    int workers = cores == 0 ? 0 : static_cast<int>(std::min<size_t>(std::max(cores / 2, 1u), 4));
    workers = static_cast<int>(std::min<size_t>(static_cast<size_t>(workers), p->pictures.size()));
    p->workersLeft = workers;
    for (int w = 0; w < workers; w++) {
        try {
            std::thread(work, p).detach();
        } catch (const std::exception&) {
            // No thread or memory to spare (system_error, bad_alloc): the loads decode what
            // no worker takes.
            std::lock_guard<std::mutex> hold(p->lock);
            p->workersLeft--;
        }
    }
}

BitmapImage* takePreparedPicture(const char* fileName) {
    Preparation* p = preparation;
    if (!p || !fileName) return nullptr;
    std::unique_lock<std::mutex> hold(p->lock);
    for (PreparedPicture& picture : p->pictures) {
        if (picture.name != fileName) continue;
        // A picture no worker has reached yet is decoded here and now, which on a busy machine
        // comes sooner than waiting; one being decoded is waited for.
        if (picture.state == PICTURE_WAITING) {
            picture.state = PICTURE_DECODING;
            hold.unlock();
            std::FILE* archive = std::fopen(p->archivePath.c_str(), "rb");
            BitmapImage* image = archive ? decodeEntry(archive, picture) : nullptr;
            if (archive) std::fclose(archive);
            hold.lock();
            picture.image = image;
            picture.state = PICTURE_DONE;
        }
        p->changed.wait(hold, [&picture] { return picture.state == PICTURE_DONE; });
        BitmapImage* image = picture.image;
        picture.image = nullptr;
        hold.unlock();
        if (!image) return nullptr;
        // Decoded from the archive's entry; the file must be that entry unpacked.
        const std::string& unpacked = unpackDirectory();
        bool here = !unpacked.empty() && platformCurrentDirectory() == unpacked;
        if (here && sizeOfFile(fileName) == picture.size) return image;
        release(image);
        return nullptr;
    }
    return nullptr;
}

void discardPreparedPictures() {
    Preparation* p = preparation;
    if (!p) return;
    stopWorkers(p);
    for (PreparedPicture& picture : p->pictures) {
        release(picture.image);
        picture.image = nullptr;
    }
    p->pictures.clear();
}
