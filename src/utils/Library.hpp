#pragma once

#include "runtime/display/Clip.hpp"

#include <vector>

namespace kestrin {

/// The loaded asset libraries, from which every component and piece of art is made by id.
class Library {
public:
    Library() = delete;

    /// Loads the blank-separated paths one after another, and the editor's library last.
    static void INIT_Library(const std::string& list, std::function<void()> callback = {});

    /// A new instance from the first library that has the id; a plain NUBO when none has.
    static std::shared_ptr<Clip> getAsset(std::string_view id);

    /// Null when the id gives some other class.
    template <class T>
    static std::shared_ptr<T> getAsset(std::string_view id) {
        return std::dynamic_pointer_cast<T>(getAsset(id));
    }

    /// Whether a library has the id, and its class can be made.
    static bool has(std::string_view id);
    /// The files of the libraries that failed to load.
    static std::vector<std::string> unreadable();

    static void shutDown();
};

} // namespace kestrin
