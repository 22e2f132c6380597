/*
 * Answers the program from what the script has set and keeps a record of what was asked. Only the
 * answer to a save comes later, through the current event loop.
 */
#include "runtime/host/HeadlessHost.hpp"

#include "runtime/core/EventLoop.hpp"

namespace kestrin {

void HeadlessHost::saveFile(SaveProposal proposal, std::string bytes, SaveCallback done) {
    const std::string name = fileNameOf(proposal.name);
    // Recorded before the outcome is known, so a cancelled dialog shows up here too.
    proposedSaves.emplace_back(name, std::move(proposal.folder));
    // With savesFolder "out" and the proposed name "a/b.txt", the file is "out/b.txt".
    const SaveOutcome outcome = savesFolder.empty() ? SaveOutcome{} : writeChosenFile(savesFolder + '/' + name, bytes);
    if (done)
        EventLoop::current().post([outcome, done = std::move(done)] { done(outcome); });
}

Result<Value> HeadlessHost::callPage(std::string_view function, const Value::List& arguments) {
    if (!page)
        return Failure{"there is no page to call"};
    pageCalls.push_back({std::string(function), arguments});
    return page(pageCalls.back());
}

std::optional<raw::Input> HeadlessHost::nextInput() {
    auto input = input_.take();
    // The window takes its new size only when the resize leaves the queue, so windowSize() agrees
    // with the inputs handed out so far.
    if (const auto* resize = input ? std::get_if<raw::Resize>(&*input) : nullptr)
        size_ = {resize->width, resize->height};
    return input;
}

Result<> HeadlessHost::openInBrowser(const std::string& url, std::string_view window) {
    openedLinks.push_back({url, std::string(window)});
    return {};
}

} // namespace kestrin
