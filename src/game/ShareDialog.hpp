#pragma once

namespace kestrin {

/// Opens the social network's share dialog in the browser. Does nothing while the configuration names no endpoint.
void openShareDialog();

} // namespace kestrin
