/*
 * Decodes the bitmaps of an archive on background threads and hands them out by file name.
 * preparePictures lists the archive's .bmp entries and starts the workers, which claim entries
 * through an atomic counter and store each image under the lock. Taking or discarding pictures
 * first waits for the last worker, and from then on the list is used without the lock. The three
 * public functions change the shared list unguarded, so they must be called from one thread.
 */
#include "app/picture_preload.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "app/archive.h"
#include "app/archive_reader.h"
#include "platform/files.h"

namespace {

struct PreparedPicture {
    std::string name;
    // Position of the entry's first byte, counted from the start of the archive.
    long offset = 0;
    long size = 0;
    // Null until decoded, after a failed decode and once taken; otherwise owned by this list.
    BitmapImage* image = nullptr;
};

// Shared with the workers, which run detached: the state is never destroyed, so a worker still
// busy while the process ends touches nothing that is gone.
struct Preparation {
    std::mutex lock;
    std::condition_variable finished;
    std::string archivePath;
    std::vector<PreparedPicture> pictures;
    std::atomic<size_t> nextPicture{0};
    int workersLeft = 0;
};

Preparation* preparation = nullptr;

// Setting bit 0x20 folds ASCII capitals to lower case ('B' 0x42 becomes 'b' 0x62), so .BMP matches
// as well.
bool isPicture(const char* name) {
    size_t length = std::strlen(name);
    if (length < 4) return false;
    const char* suffix = name + length - 4;
    return suffix[0] == '.' && (suffix[1] | 0x20) == 'b' && (suffix[2] | 0x20) == 'm' &&
           (suffix[3] | 0x20) == 'p';
}

BitmapImage* decodeEntry(std::FILE* archive, const PreparedPicture& picture) {
    std::vector<unsigned char> bytes(static_cast<size_t>(picture.size));
    if (std::fseek(archive, picture.offset, SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), archive) != bytes.size()) {
        return nullptr;
    }
    return platformDecodeBitmap(bytes.data(), bytes.size());
}

// Each worker opens the archive itself, because seeking and reading on a shared handle would mix
// up positions.
void work(Preparation* p) {
    std::FILE* archive = std::fopen(p->archivePath.c_str(), "rb");
    for (;;) {
        // The atomic increment gives each worker a different index; the counter may run past the
        // end of the list.
        size_t index = p->nextPicture++;
        if (!archive || index >= p->pictures.size()) break;
        BitmapImage* image = decodeEntry(archive, p->pictures[index]);
        // Locked only after decoding, so workers decode in parallel.
        std::lock_guard<std::mutex> hold(p->lock);
        p->pictures[index].image = image;
    }
    if (archive) std::fclose(archive);
    // Reached even when the archive did not open; otherwise waitForWorkers would block forever.
    std::lock_guard<std::mutex> hold(p->lock);
    p->workersLeft--;
    p->finished.notify_all();
}

void waitForWorkers(Preparation* p) {
    std::unique_lock<std::mutex> hold(p->lock);
    p->finished.wait(hold, [p] { return p->workersLeft == 0; });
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
    // Waits for earlier workers too, so the list and counter can be reset below without a race.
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
    p->nextPicture = 0;
    // Entries lie back to back after the header, so the offset must also advance over those that
    // are not pictures. With a 100-byte header and sizes 40 and 60, they start at 100 and 140.
    long offset = static_cast<long>(directory.headerBytes);
    for (int32_t i = 0; i < directory.count; i++) {
        const ArchiveEntry& entry = directory.entries[i];
        if (isPicture(entry.name)) p->pictures.push_back({entry.name, offset, entry.size, nullptr});
        offset += entry.size;
    }
    // Half the cores: the GL driver starts threads of its own while the window is made.
    unsigned cores = std::thread::hardware_concurrency();
    // Between 1 and 4 workers: 6 cores give 3, 16 give 4, and an unknown count (0) gives 1. The
    // next line caps this at the number of pictures, so an empty list starts none.
    int workers = static_cast<int>(std::min<size_t>(std::max(cores / 2, 1u), 4));
    workers = static_cast<int>(std::min<size_t>(static_cast<size_t>(workers), p->pictures.size()));
    // Set before any thread starts, since a quick worker may count itself out at once.
    p->workersLeft = workers;
    for (int w = 0; w < workers; w++) std::thread(work, p).detach();
}

// Blocks until all decoding is done, not just this picture's. A returned image belongs to the
// caller; null means nothing usable was prepared under that name.
BitmapImage* takePreparedPicture(const char* fileName) {
    Preparation* p = preparation;
    if (!p || !fileName) return nullptr;
    waitForWorkers(p);
    for (PreparedPicture& picture : p->pictures) {
        if (picture.name != fileName || !picture.image) continue;
        BitmapImage* image = picture.image;
        // Cleared first, so the image is neither handed out twice nor freed again by a later
        // discard.
        picture.image = nullptr;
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
    waitForWorkers(p);
    for (PreparedPicture& picture : p->pictures) {
        release(picture.image);
        picture.image = nullptr;
    }
    p->pictures.clear();
}
