#include "runtime/io/LocalStore.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/io/Address.hpp"
#include "runtime/io/FileDescriptor.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/StoreFolder.hpp"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace kestrin {

namespace {

constexpr std::size_t maxFileBytes = std::size_t{64} << 20;

bool isTaken(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// What the text holds.
Result<Value> decodeStore(const std::string& text) {
    auto data = Value::fromJson(text);
    if (data && !data->isMap())
        return Failure{"not a JSON object"};
    return data;
}

/// The file's text and what it holds.
Result<std::pair<std::string, Value>> readStore(const std::string& path) {
    auto text = readFile(path, maxFileBytes);
    if (!text)
        return text.failure();
    auto data = decodeStore(*text);
    if (!data)
        return data.failure();
    return std::pair(std::move(*text), std::move(*data));
}

bool isForbidden(int error) {
    return error == EACCES || error == EPERM;
}

/// What stopped the write of `file`, said so that the player knows what to free, allow or move.
std::string inPlayersWords(const std::string& file, const Failure& failure) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (failure.reason == fileIsWriteProtected)
        return "The game is not allowed to write " + file + ".";
    switch (failure.error) {
    case EACCES:
    case EPERM:
        return "The game is not allowed to write in " + folder + ".";
    case EROFS:
        return "The disk that holds " + folder + " cannot be written.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "The disk that holds " + folder + " is full.";
    case EEXIST:
        return "Something is in the way at " + file + ".unfinished, which the game needs for saving.";
    case EISDIR:
        return "Something is in the way at " + file + ".";
    case ENOTDIR:
        return "Something that is no folder is in the way of " + folder + ".";
    default:
        return file + " cannot be written: " + failure.reason + ".";
    }
}

/// How long a flush waits for another program's flush to end. One that takes longer has stopped half-way, and is not
/// waited for.
constexpr auto longestWait = std::chrono::seconds(2);

/// Held while a store reads, merges and replaces its file, so that two programs on it take turns. It is a file beside
/// the store's, which its holder removes as it lets go; whoever was waiting for it then finds it gone, and makes anew.
class StoreLock {
public:
    explicit StoreLock(std::string path) : path_(std::move(path)) {
        const auto giveUpTime = std::chrono::steady_clock::now() + longestWait;
        while (!held_ && reason_.empty()) {
            FileDescriptor file(open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
            const int error = errno;
            if (!file && error == ENOENT && makeFolder())
                continue;
            if (!file) {
                reason_ = std::generic_category().message(error);
            } else if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
                if (isStillNamed(file))
                    held_.emplace(std::move(file));
            } else if (errno != EWOULDBLOCK) {
                reason_ = std::generic_category().message(errno);
            } else if (std::chrono::steady_clock::now() > giveUpTime) {
                reason_ = "another program has held it for too long";
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    }
    StoreLock(const StoreLock&) = delete;
    ~StoreLock() {
        // Removed before it is let go, so that nobody takes a lock that is no longer the one named.
        if (held_)
            unlink(path_.c_str());
    }

    explicit operator bool() const { return held_.has_value(); }
    /// Why it could not be had.
    const std::string& reason() const { return reason_; }

private:
    /// The store's first flush makes its folder.
    bool makeFolder() const {
        std::error_code error;
        return std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    }

    bool isStillNamed(const FileDescriptor& file) const {
        struct stat held {};
        struct stat named {};
        return fstat(file.get(), &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
               held.st_ino == named.st_ino;
    }

    std::string path_;
    std::optional<FileDescriptor> held_;
    std::string reason_;
};

} // namespace

LocalStore::LocalStore(std::string_view name, Merge merge)
    : path_(StoreFolder::current().path() + '/' + encodeUrlComponent(name) + ".json"), merge_(std::move(merge)) {
    if (!isTaken(path_))
        return;
    auto stored = readStore(path_);
    if (stored) {
        std::tie(storedText_, stored_) = std::move(*stored);
        data_ = stored_;
    } else if (isForbidden(stored.failure().error)) {
        // The player's progress may well be whole in it: neither move it nor write over it.
        isUnreadable_ = true;
        report(path_ + " cannot be read: " + stored.reason() + "; it is left as it is, and nothing is saved");
    } else if (stored.failure().error != ENOENT) {
        keepFileAside("cannot be read: " + stored.reason());
    }
}

void LocalStore::keepFileAside(std::string_view reason) {
    report(path_ + ' ' + std::string(reason));
    isFileToKeep_ = !setFileAside();
}

Result<> LocalStore::flush() {
    hasUnsaved_ = true;
    if (isUnreadable_) {
        report(path_ + " cannot be written: it could not be read, and is left as it is");
        return Failure{"The game is not allowed to read " + path_ + ", and does not write over it."};
    }
    const std::string file = followLinks(path_);
    // Through a link the lock lies beside the file, where every link to it finds the same one.
    const StoreLock lock(file + ".lock");
    takeIn(file);
    isFileToKeep_ = isFileToKeep_ && isTaken(path_) && !setFileAside();
    if (isFileToKeep_) {
        report(path_ + " cannot be written: a file that must be kept is in the way");
        return Failure{path_ + " is damaged, but cannot be renamed aside, and the game does not write over it."};
    }
    std::string text = data_.toJson(2) + '\n';
    const auto written = writeFileAtomically(file, text);
    if (!written) {
        report(path_ + " cannot be written: " + written.reason());
        return Failure{inPlayersWords(file, written.failure())};
    }
    hasUnsaved_ = false;
    // Read back, so that what is compared later is what the file holds, not-a-number and all.
    auto reread = Value::fromJson(text);
    stored_ = reread ? std::move(*reread) : data_;
    storedText_ = std::move(text);
    if (!lock && !std::exchange(isUnlockedToldOf_, true))
        report(path_ + " is saved without a lock (" + file + ".lock: " + lock.reason() +
               "), so another game on the same store may lose what it saves meanwhile");
    return {};
}

void LocalStore::takeIn(const std::string& file) {
    auto text = readFile(file, maxFileBytes);
    // Most often nobody else has written since.
    if (text && *text == storedText_)
        return;
    auto theirs = text ? decodeStore(*text) : Result<Value>(text.failure());
    if (!theirs) {
        // A file that has gone leaves nothing to take in. One that the game may no longer read is replaced all the
        // same: the data in memory hold what it held when it was opened.
        if (theirs.failure().error != ENOENT && !isForbidden(theirs.failure().error))
            keepFileAside("cannot be read: " + theirs.reason());
        return;
    }
    if (merge_)
        merge_(data_, stored_, *theirs);
    stored_ = std::move(*theirs);
    storedText_ = std::move(*text);
}

bool LocalStore::setFileAside() {
    // Through a link, the file it leads to is renamed beside itself; the link stays, for the next flush to fill.
    const std::string file = followLinks(path_);
    std::string aside = file + ".damaged";
    for (int number = 2; isTaken(aside); ++number)
        aside = file + ".damaged-" + std::to_string(number);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        return false;
    report("it is kept as " + aside);
    keptAs_ = aside;
    return true;
}

} // namespace kestrin
