#include "runtime/io/Files.hpp"

#include "runtime/io/FileDescriptor.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>

namespace kestrin {

namespace {

Failure lastError() {
    return {std::generic_category().message(errno)};
}

Result<> writeAndSync(const std::string& path, std::string_view bytes) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file)
        return lastError();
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

Result<> writeFileAtomically(const std::string& path, std::string_view bytes) {
    const auto folderPath = std::filesystem::path(path).replace_filename(".");
    std::error_code error;
    if (!std::filesystem::create_directories(folderPath, error) && error)
        return Failure{error.message()};
    const FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return lastError();

    // With one name for every run, a write clears away what a killed one left. Two running games take turns, where the
    // file system has locks.
    flock(folder.get(), LOCK_EX);
    const std::string temporary = path + ".unfinished";
    unlink(temporary.c_str());
    auto result = writeAndSync(temporary, bytes);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = lastError();
    if (!result) {
        unlink(temporary.c_str());
        return result;
    }
    return syncFolder(folder);
}

} // namespace kestrin
