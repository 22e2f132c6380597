#include "runtime/io/LocalStore.hpp"

#include "runtime/core/Report.hpp"
#include "runtime/io/Address.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/io/StoreFolder.hpp"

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

} // namespace

LocalStore::LocalStore(std::string_view name)
    : path_(StoreFolder::current().path() + '/' + encodeUrlComponent(name) + ".json") {
    if (!isTaken(path_))
        return;
    if (auto stored = readStore(path_)) {
        data_ = std::move(*stored);
    } else {
        keepFileAside("cannot be read: " + stored.reason());
    }
}

void LocalStore::keepFileAside(std::string_view reason) {
    report(path_ + ' ' + std::string(reason));
    isFileToKeep_ = !setFileAside();
}

bool LocalStore::flush() {
    isFileToKeep_ = isFileToKeep_ && isTaken(path_) && !setFileAside();
    const auto result = isFileToKeep_ ? Failure{"a file that must be kept is in the way"}
                                      : writeFileAtomically(path_, data_.toJson(2) + '\n');
    if (!result)
        report(path_ + " cannot be written: " + result.reason());
    return static_cast<bool>(result);
}

bool LocalStore::setFileAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; isTaken(aside); ++number)
        aside = path_ + ".damaged-" + std::to_string(number);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (!error)
        report("it is kept as " + aside);
    return !error;
}

} // namespace kestrin
