/*
 * Loads a list of asset libraries one at a time and makes clips from them by id. INIT_Library
 * builds the registry and starts the first load; each result, good or bad, is recorded before
 * NEXT_Library moves on, and the callback runs after the last. Loading in sequence keeps
 * library_array in list order, which decides the library that wins when several hold an id.
 */
#include "utils/Library.hpp"

#include "framework/ostrel.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/library/AssetLibrary.hpp"
#include "ui/core/NUBO.hpp"
#include "utils/Debugger.hpp"

#include <algorithm>

namespace kestrin {

namespace {

void log(std::string_view text, const Value& value = "") {
    Debugger::debug("LIBRARY", text, value);
}

/// What exists from `INIT_Library` on.
class Registry : public Trackable {
public:
    Registry(std::vector<std::string> paths, std::function<void()> done)
        : url_array(std::move(paths)), callback(std::move(done)) {}

    void LOAD_Libraries() {
        log("2");
        log("  > LOADING: ", currentAddress());
        // The callback uses this, so it is bound to the registry's life; shutDown or another
        // INIT_Library ends that.
        loadAssetLibrary(currentAddress(), whileAlive([this](const auto& library) {
                             if (library)
                                 LOADED_Libraries(*library);
                             else
                                 ERROR_loader(library.reason());
                             // This comes last, because the handlers above still read the address
                             // at the current index.
                             NEXT_Library();
                         }));
    }

    std::vector<std::shared_ptr<AssetLibrary>> library_array;
    std::vector<std::string> unreadable;

private:
    std::string currentAddress() const { return ostrel::relative_path + url_array[current_library]; }

    void LOADED_Libraries(std::shared_ptr<AssetLibrary> library) {
        log("    > SUCCESS: ", currentAddress() + " loaded");
        if (!library->listedIds().empty())
            log("3");
        // The ids are read before the library is moved into the array below. linkage_ids is shared
        // by all libraries, so it is sorted anew after each one.
        for (const auto& id : library->listedIds()) {
            log("      > ", id);
            ostrel::linkage_ids.push_back(id);
        }
        std::ranges::sort(ostrel::linkage_ids);
        library_array.push_back(std::move(library));
    }

    void ERROR_loader(const std::string& reason) {
        log("    > ERROR: ", currentAddress() + " not loaded");
        report(reason + "; the components that only it holds are made as plain ones");
        unreadable.push_back(withExtension(currentAddress()));
    }

    void NEXT_Library() {
        if (++current_library < url_array.size())
            LOAD_Libraries();
        else if (const auto done = std::move(callback))
            done();
    }

    std::vector<std::string> url_array;
    std::size_t current_library = 0;
    std::function<void()> callback;
};

std::unique_ptr<Registry> registry;

} // namespace

void Library::INIT_Library(const std::string& list, std::function<void()> callback) {
    log("1");
    log("Library");
    // The appended path also ensures that there is a first address to load when the list is empty.
    registry = std::make_unique<Registry>(split(list + " shared/libraries/ui_editor", " "), std::move(callback));
    registry->LOAD_Libraries();
}

// A library that cannot make the id passes the search on to the next. Before INIT_Library and
// after shutDown the result is a plain NUBO, never null.
std::shared_ptr<Clip> Library::getAsset(std::string_view id) {
    for (std::size_t i = 0; registry && i < registry->library_array.size(); ++i) {
        if (auto asset = registry->library_array[i]->instantiate(id))
            return asset;
    }
    return std::make_shared<NUBO>();
}

bool Library::has(std::string_view id) {
    return registry &&
           std::ranges::any_of(registry->library_array, [id](const auto& library) { return library->has(id); });
}

std::vector<std::string> Library::unreadable() {
    return registry ? registry->unreadable : std::vector<std::string>();
}

void Library::shutDown() {
    registry.reset();
}

} // namespace kestrin
