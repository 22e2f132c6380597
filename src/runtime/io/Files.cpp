#include "runtime/io/Files.hpp"

#include "runtime/io/FileDescriptor.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>

namespace kestrin {

namespace {

Failure lastError() {
    return {std::generic_category().message(errno), errno};
}

/// What the file that a write replaces has, and the new one is to keep.
struct Keeping {
    mode_t permissions;
    uid_t owner;
    gid_t group;
};

/// Nothing when there is no file yet: the new one gets the default mode. Fails when the file's permissions, and not
/// the folder's, forbid the write: replacing the file would get round them.
Result<std::optional<Keeping>> whatToKeep(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? Result<std::optional<Keeping>>() : lastError();
    if (!S_ISREG(status.st_mode))
        return Result<std::optional<Keeping>>();
    // Judged as an open of the file would be, so that a root that has given up overriding permissions keeps to them.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
        return Failure{std::string(fileIsWriteProtected), EACCES};
    return std::optional<Keeping>(Keeping{status.st_mode & 0777, status.st_uid, status.st_gid});
}

Result<> writeAndSync(const std::string& path, std::string_view bytes, const std::optional<Keeping>& kept) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file)
        return lastError();
    if (kept) {
        // Only root may give a file away, and only to a group of one's own; otherwise the new file is the writer's.
        [[maybe_unused]] const int owned = fchown(file.get(), kept->owner, kept->group);
        if (fchmod(file.get(), kept->permissions) != 0)
            return lastError();
    }
    while (!bytes.empty()) {
        const auto written = write(file.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return fsync(file.get()) == 0 ? Result<>() : lastError();
}

Result<> syncFolder(const FileDescriptor& folder) {
    // Some file systems cannot sync a folder at all, and say so with EINVAL.
    return fsync(folder.get()) == 0 || errno == EINVAL ? Result<>() : lastError();
}

} // namespace

Result<std::size_t> fileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return lastError();
    if (!S_ISREG(status.st_mode))
        return Failure{"not a file"};
    return static_cast<std::size_t>(status.st_size);
}

Result<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    const auto size = fileSize(path);
    if (!size)
        return size.failure();
    if (*size > maxBytes)
        return Failure{"too large"};
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        return lastError();

    std::string bytes(*size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const auto count = read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0)
            bytes.resize(done);
        else if (errno != EINTR)
            return lastError();
    }
    return bytes;
}

std::string followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    // As many as the system itself follows before it gives up with ELOOP.
    constexpr int maxLinks = 40;
    fs::path file = path;
    int links = 0;
    for (std::error_code error; links < maxLinks && fs::is_symlink(fs::symlink_status(file, error)); ++links) {
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    if (links == 0)
        return path;
    // A ".." of the link counts from where the folders really are, as the system counts it.
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(file.parent_path(), error);
    return error ? file.string() : (folder / file.filename()).string();
}

Result<> writeFileAtomically(const std::string& linkOrFile, std::string_view bytes) {
    // Players link their saves into folders that are copied elsewhere: the file moves, the link must stay.
    const std::string path = followLinks(linkOrFile);
    const auto folderPath = std::filesystem::path(path).replace_filename(".");
    std::error_code error;
    if (!std::filesystem::create_directories(folderPath, error) && error) {
        // A file where a folder must be gives EEXIST here, which elsewhere means a file in the temporary's place.
        const bool isInTheWay = error == std::errc::file_exists || error == std::errc::not_a_directory;
        return Failure{error.message(), isInTheWay ? ENOTDIR : error.value()};
    }
    const FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return lastError();

    // With one name for every run, a write clears away what a killed one left. Two running games take turns, where the
    // file system has locks.
    flock(folder.get(), LOCK_EX);
    const std::string temporary = path + ".unfinished";
    const auto kept = whatToKeep(path);
    if (!kept)
        return kept.failure();
    unlink(temporary.c_str());
    auto result = writeAndSync(temporary, bytes, *kept);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = lastError();
    if (!result) {
        unlink(temporary.c_str());
        return result;
    }
    return syncFolder(folder);
}

} // namespace kestrin
