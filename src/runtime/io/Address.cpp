/*
 * Resolves references against a root that is either a local folder or a web URL. ofRoot() ends the
 * root with a slash, so that resolve() can simply append the flattened path. Full web URLs replace
 * the root, and other schemes are refused. Paths are decoded for checking and encoded again only
 * for a remote root.
 */
#include "runtime/io/Address.hpp"

#include "runtime/core/Strings.hpp"

#include <charconv>
#include <filesystem>

namespace kestrin {

namespace {

struct Reference {
    std::string path;
    std::string query;
};

Reference splitOffQuery(std::string_view text) {
    // The fragment goes first, so a '?' behind '#' starts no query: "a?x=1#b?c" gives "a" and
    // "x=1".
    text = text.substr(0, text.find('#'));
    const auto mark = text.find('?');
    if (mark == std::string_view::npos)
        return {std::string(text), {}};
    return {std::string(text.substr(0, mark)), std::string(text.substr(mark + 1))};
}

bool isLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A colon counts only before any '/', '?' or '#', so "a/b:c" has no scheme.
bool hasScheme(std::string_view text) {
    const auto end = text.find_first_of(":/?#");
    return end != std::string_view::npos && text[end] == ':';
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    // Bytes are unsigned so that the shift below gives 0 to 15. The byte 0xC3 becomes "%C3".
    for (const unsigned char c : text) {
        if (isLetterOrDigit(c) || keep.find(static_cast<char>(c)) != std::string_view::npos)
            encoded += static_cast<char>(c);
        else
            encoded += {'%', digits[c >> 4], digits[c & 15]};
    }
    return encoded;
}

/// Encodes only what may not stand in a URL at all, such as blanks.
std::string tidyUrl(std::string_view text) {
    // '%' is kept, so existing escapes are not encoded twice.
    return percentEncode(text, "-._~!$&'()*+,;=:@/?%[]");
}

/// Removes the steps "." and "..", none of which can lead above the start.
std::string flattenPath(std::string_view path) {
    // "a/../../b/" becomes "b/": the second ".." finds nothing to remove and is dropped. Empty
    // steps vanish, so a leading '/' means the root.
    std::vector<std::string> steps;
    for (auto& step : split(path, "/")) {
        if (step == ".." && !steps.empty())
            steps.pop_back();
        else if (step != ".." && step != "." && !step.empty())
            steps.push_back(std::move(step));
    }
    return join(steps, "/") + (path.ends_with('/') && !steps.empty() ? "/" : "");
}

std::string asFolder(std::string location) {
    return location.ends_with('/') ? location : location + '/';
}

} // namespace

Address::Address(std::string location, std::string query) : location_(std::move(location)), query_(std::move(query)) {}

Address Address::ofRoot(std::string_view folderOrUrl) {
    // An empty text stands for the current folder.
    if (!isWebUrl(folderOrUrl))
        return {asFolder(std::filesystem::absolute(folderOrUrl.empty() ? "." : folderOrUrl)), {}};
    auto [path, query] = splitOffQuery(folderOrUrl);
    return {asFolder(std::move(path)), std::move(query)};
}

bool Address::isWebUrl(std::string_view text) {
    // Eight characters are the length of the longer prefix; case does not matter.
    const auto start = toLower(firstCharacters(text, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

Result<Address> Address::resolve(std::string_view reference) const {
    // Split before decoding, so an encoded '?' remains part of the path.
    auto [path, query] = splitOffQuery(reference);
    if (isWebUrl(path))
        return Address(std::move(path), std::move(query));
    if (hasScheme(path))
        return Failure{"only http and https are supported"};

    // Decoded first, so that an encoded ".." or "/" cannot slip past the root.
    const auto inside = flattenPath(decodeUrlComponent(path));
    if (inside.find('\0') != std::string::npos)
        return Failure{"not a valid address"};
    if (isRemote())
        return Address(location_ + percentEncode(inside, "-._~!$&'()*+,;=:@/"), std::move(query));
    // A local file has no use for the query, which is dropped.
    return Address(location_ + inside, {});
}

std::string Address::toText() const {
    if (!isRemote())
        return location_;
    return tidyUrl(query_.empty() ? location_ : location_ + '?' + query_);
}

std::string encodeUrlComponent(std::string_view text) {
    return percentEncode(text, "-._~");
}

// Malformed or cut-off escapes stay as they are: "%41" gives "A", but "%4g" and a final "%4" are
// copied. A '+' is not turned into a blank.
std::string decodeUrlComponent(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

} // namespace kestrin
