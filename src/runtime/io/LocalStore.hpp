#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/core/Value.hpp"

#include <functional>
#include <string>

namespace kestrin {

/// Data that outlasts the run: one JSON file, NAME.json, in the StoreFolder. The file may be a symbolic link, which
/// stays one. Two programs may hold the same store: each flush takes in what the other wrote.
class LocalStore {
public:
    /// Takes into `mine`, the data in memory, what another program changed in the file: `stored` is the file as this
    /// store last read or wrote it, `theirs` the file as it is now.
    using Merge = std::function<void(Value& mine, const Value& stored, const Value& theirs)>;

    /// Reads the store; one that does not exist is empty, and so is a link that leads nowhere yet. A file that cannot
    /// be decoded is reported and renamed aside. One that the game may not read is reported and left alone for good.
    /// Without a merge, a flush writes the data in memory over whatever the file holds.
    explicit LocalStore(std::string_view name, Merge merge = {});

    /// A map. Changes reach the disk with the next `flush`.
    Value& data() { return data_; }
    const Value& data() const { return data_; }
    bool isEmpty() const { return data_.map().empty(); }
    /// Empties the data in memory only.
    void clear() { data_ = Value::Map(); }

    /// Replaces the file in one step. A failure is reported, leaves the old file whole, and gives its reason in the
    /// player's words, naming the file or folder at fault.
    ///
    /// Under a lock that other flushes of the store respect, it first reads the file as it is now and merges it into
    /// the data in memory, whether the write then works or not. Where no lock can be had, it goes on without one, and
    /// says so once on standard error.
    Result<> flush();
    /// The last flush failed, and the data in memory hold what the file may not.
    bool hasUnsaved() const { return hasUnsaved_; }
    /// The file as this store last read or wrote it; empty when it has read or written none.
    const Value& stored() const { return stored_; }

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
    /// Brings into the data what the file holds now, where it differs from what this store last saw of it.
    void takeIn(const std::string& file);

    std::string path_;
    Merge merge_;
    Value data_ = Value::Map();
    Value stored_ = Value::Map();
    /// The text of `stored_`, to tell at a glance whether anyone has written since.
    std::string storedText_;
    bool hasUnsaved_ = false;
    bool isUnlockedToldOf_ = false;
    /// The file holds something that we could not read or use, and that may be the player's only copy.
    bool isFileToKeep_ = false;
    bool isUnreadable_ = false;
    std::string keptAs_;
};

} // namespace kestrin
