#include "runtime/io/LocalStore.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/io/Address.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/StoreFolder.hpp"

#include <cerrno>
#include <filesystem>

namespace kestrin {

namespace {

constexpr std::size_t maxFileBytes = std::size_t{64} << 20;

bool isTaken(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

Result<Value> readStore(const std::string& path) {
    const auto text = readFile(path, maxFileBytes);
    if (!text)
        return text.failure();
    auto data = Value::fromJson(*text);
    if (data && !data->isMap())
        return Failure{"not a JSON object"};
    return data;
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

} // namespace

LocalStore::LocalStore(std::string_view name)
    : path_(StoreFolder::current().path() + '/' + encodeUrlComponent(name) + ".json") {
    if (!isTaken(path_))
        return;
    auto stored = readStore(path_);
    if (stored) {
        data_ = std::move(*stored);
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
    if (isUnreadable_) {
        report(path_ + " cannot be written: it could not be read, and is left as it is");
        return Failure{"The game is not allowed to read " + path_ + ", and does not write over it."};
    }
    isFileToKeep_ = isFileToKeep_ && isTaken(path_) && !setFileAside();
    if (isFileToKeep_) {
        report(path_ + " cannot be written: a file that must be kept is in the way");
        return Failure{path_ + " is damaged, but cannot be renamed aside, and the game does not write over it."};
    }
    const std::string file = followLinks(path_);
    const auto written = writeFileAtomically(file, data_.toJson(2) + '\n');
    if (written)
        return {};
    report(path_ + " cannot be written: " + written.reason());
    return Failure{inPlayersWords(file, written.failure())};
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
