// Random bytes nearly always break a document's syntax, and then test nothing behind the parser. These mutations
// mostly keep it whole.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Supplied by the libFuzzer engine at link time, so it is only declared here.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Takes the place of a whole number in the text. The empty entry deletes the number, and 1e999 is
// beyond the range of a double.
constexpr std::array awkwardNumbers{"0",   "-1",         "1",           "2",          "0.5",   "0.0001", "1e-300",
                                    "300", "70000",      "-70000",      "1e9",        "1e308", "-1e308", "1e999",
                                    "NaN", "2147483647", "-2147483648", "4294967296", "null",  ""};

class Mutator {
public:
    Mutator(std::string& text, unsigned seed) : text_(text), random_(seed) {}

    void mutate() {
        // Two steps are listed twice, so each of them is chosen about 2 times in 7 and the others
        // about 1 in 7.
        constexpr std::array steps{&Mutator::changeBytes, &Mutator::changeNumber, &Mutator::changeNumber,
                                   &Mutator::changeValue, &Mutator::addAttribute, &Mutator::addAttribute,
                                   &Mutator::addElement};
        (this->*pick(steps))();
    }

private:
    struct Span {
        std::size_t start;
        std::size_t size;
    };

    // The list must not be empty, as the remainder would then divide by zero. Callers with a list
    // that can be empty test it first.
    template <class List>
    const typename List::value_type& pick(const List& list) {
        return list[random_() % list.size()];
    }

    // Takes the first match at or after a random place, without wrapping round, so it can find
    // nothing even if a match lies earlier. The + 1 keeps the divisor above zero for an empty
    // text.
    std::size_t findAny(const char* characters) {
        return text_.find_first_of(characters, random_() % (text_.size() + 1));
    }

    void changeBytes() { scramble({0, text_.size()}); }

    // The search may land inside a number: from the 3 of "1234", picking "-1" gives "12-1". For a
    // number that ends the text, the huge length that results is cut to what is left.
    void changeNumber() {
        if (const std::size_t start = findAny("0123456789"); start != std::string::npos)
            text_.replace(start, text_.find_first_not_of("0123456789.", start) - start, pick(awkwardNumbers));
    }

    void changeValue() {
        if (const auto values = spansBetween("=\"", "\""); !values.empty()) {
            const Span value = pick(values);
            // Leaves out =" and the closing quote: ="12" has size 5, so 2 bytes from start + 2 are
            // changed.
            scramble({value.start + 2, value.size - 3});
        }
    }

    /// The pools outlive the input, so that parts of one document find their way into others.
    void addAttribute() {
        static std::vector<std::string> pool;
        // Each part kept starts at the blank before the name, as in ' x="1"', so it can go
        // straight after another value's closing quote.
        for (const auto [start, size] : spansBetween("=\"", "\"")) {
            if (const std::size_t name = text_.rfind(' ', start); name != std::string::npos)
                remember(pool, text_.substr(name, start + size - name));
        }
        if (const auto values = spansBetween("=\"", "\""); !values.empty() && !pool.empty()) {
            const Span before = pick(values);
            text_.insert(before.start + before.size, pick(pool));
        }
    }

    void addElement() {
        static std::vector<std::string> pool;
        for (const auto [start, size] : spansBetween("<", ">")) {
            // Closing tags are passed over, and an opening tag is made to close itself, so that
            // one insertion stays balanced: <A x="1"> is kept as <A x="1"/>, and <A/> as it is.
            if (text_[start + 1] != '/')
                remember(pool, text_.substr(start, size - 1) + (text_[start + size - 2] == '/' ? ">" : "/>"));
        }
        // Never inserts at position 0, so a root tag that begins the text stays first.
        if (const std::size_t place = findAny("<"); place != std::string::npos && place > 0 && !pool.empty())
            text_.insert(place, pick(pool));
    }

    // Grows the pool to its limit, then overwrites a random entry, which bounds memory over a long
    // run.
    void remember(std::vector<std::string>& pool, std::string part) {
        constexpr std::size_t poolSize = 4000;
        (pool.size() < poolSize ? pool.emplace_back() : pool[random_() % poolSize]) = std::move(part);
    }

    /// With their delimiters.
    std::vector<Span> spansBetween(std::string_view open, std::string_view close) const {
        std::vector<Span> spans;
        for (std::size_t start = text_.find(open); start != std::string::npos;) {
            const std::size_t end = text_.find(close, start + open.size());
            if (end == std::string::npos)
                break;
            spans.push_back({start, end + close.size() - start});
            // Going on behind the closing delimiter keeps spans from overlapping. An opening one
            // without its close ends the search.
            start = text_.find(open, end + close.size());
        }
        return spans;
    }

    /// libFuzzer's own mutations, with its dictionary.
    void scramble(Span span) {
        constexpr std::size_t roomToGrow = 64;
        // The mutation works in place and needs the spare bytes to grow into: a part of 10 bytes
        // may come back with up to 74. The resize then drops what was not used.
        std::string part = text_.substr(span.start, span.size) + std::string(roomToGrow, '\0');
        part.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(part.data()), span.size, part.size()));
        text_.replace(span.start, span.size, part);
    }

    std::string& text_;
    std::minstd_rand random_;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    char* const bytes = reinterpret_cast<char*>(data);
    std::string text(bytes, size);
    Mutator(text, seed).mutate();
    // Copies at most maxSize bytes and returns how many, so a text that has grown too long loses
    // its end.
    return text.copy(bytes, maxSize);
}
