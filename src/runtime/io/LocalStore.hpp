#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Value.hpp"

#include <string>

namespace kestrin {

/// Data that outlasts the run: one JSON file, NAME.json, in the StoreFolder. The file may be a symbolic link, which
/// stays one.
class LocalStore {
public:
    /// Reads the store; one that does not exist is empty, and so is a link that leads nowhere yet. A file that cannot
    /// be decoded is reported and renamed aside. One that the game may not read is reported and left alone for good.
    explicit LocalStore(std::string_view name);

    /// A map. Changes reach the disk with the next `flush`.
    Value& data() { return data_; }
    const Value& data() const { return data_; }
    bool isEmpty() const { return data_.map().empty(); }
    /// Empties the data in memory only.
    void clear() { data_ = Value::Map(); }

    /// Replaces the file in one step. A failure is reported, leaves the old file whole, and gives its reason in the
    /// player's words, naming the file or folder at fault.
    Result<> flush();

    /// Reports why the file as it stands will not do (after its path), and renames it aside, so that the next flush
    /// does not overwrite what may be the player's only copy. The data in memory stay as they are.
    void keepFileAside(std::string_view reason);

    const std::string& path() const { return path_; }
    /// The file exists, but the game may not read it. It is no damaged file, and no flush writes over it.
    bool isUnreadable() const { return isUnreadable_; }
    /// The name under which the file that would not do is kept; empty while none has been renamed aside.
    const std::string& keptAs() const { return keptAs_; }
    /// A file that would not do could not be renamed aside, and stands in the way of every flush.
    bool isFileToKeep() const { return isFileToKeep_; }

private:
    bool setFileAside();

    std::string path_;
    Value data_ = Value::Map();
    /// The file holds something that we could not read or use, and that may be the player's only copy.
    bool isFileToKeep_ = false;
    bool isUnreadable_ = false;
    std::string keptAs_;
};

} // namespace kestrin
