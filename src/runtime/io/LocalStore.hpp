#pragma once

#include "runtime/core/Value.hpp"

#include <string>

namespace kestrin {

/// Data that outlasts the run: one JSON file, NAME.json, in the StoreFolder.
class LocalStore {
public:
    /// Reads the store; one that does not exist is empty. A file that cannot be decoded is reported and renamed aside.
    explicit LocalStore(std::string_view name);

    /// A map. Changes reach the disk with the next `flush`.
    Value& data() { return data_; }
    const Value& data() const { return data_; }
    bool isEmpty() const { return data_.map().empty(); }
    /// Empties the data in memory only.
    void clear() { data_ = Value::Map(); }

    /// Replaces the file in one step. A failure is reported and leaves the old file whole.
    bool flush();

    /// Reports why the file as it stands will not do (after its path), and renames it aside, so that the next flush
    /// does not overwrite what may be the player's only copy. The data in memory stay as they are.
    void keepFileAside(std::string_view reason);

private:
    bool setFileAside();

    std::string path_;
    Value data_ = Value::Map();
    /// The file holds something that we could not read or use, and that may be the player's only copy.
    bool isFileToKeep_ = false;
};

} // namespace kestrin
