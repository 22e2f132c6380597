#pragma once

#include "runtime/core/Result.hpp"

#include <string>
#include <string_view>

namespace kestrin {

/// Where something is: a local path or an http(s) URL.
class Address {
public:
    /// A content root: a folder, or the URL of one.
    static Address ofRoot(std::string_view folderOrUrl);

    static bool isWebUrl(std::string_view text);

    /// Resolves against this root as URLs do, except that ".." and a leading "/" stop at the root. A local file's
    /// query is dropped. An http(s) URL stands for itself; any other scheme is refused.
    Result<Address> resolve(std::string_view reference) const;

    bool isRemote() const { return isWebUrl(location_); }
    /// The path or URL without its query. That of a root ends in "/".
    const std::string& location() const { return location_; }
    /// What follows the "?".
    const std::string& query() const { return query_; }
    /// The path, or the URL with its query.
    std::string toText() const;

private:
    Address(std::string location, std::string query);

    std::string location_;
    std::string query_;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string encodeUrlComponent(std::string_view text);
/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string decodeUrlComponent(std::string_view text);

} // namespace kestrin
