#include "runtime/io/Http.hpp"

#include "runtime/core/Handle.hpp"
#include "runtime/core/Report.hpp"

#include <algorithm>
#include <cerrno>
#include <curl/curl.h>

namespace kestrin {

namespace {

using Clock = std::chrono::steady_clock;

/// Starting the TLS library takes time and memory, which a game that reads only local files never spends.
bool startCurl() {
    static const bool isStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return isStarted;
}

class Transfer {
public:
    explicit Transfer(const TransferOptions& options) : options_(options) {}

    Result<> run(const std::string& url, bool wantsBody) {
        if (startCurl()) {
            multi_.reset(curl_multi_init());
            easy_.reset(curl_easy_init());
        }
        if (!multi_ || !easy_)
            return Failure{"the network library did not start"};
        configure(url, wantsBody);
        curl_multi_add_handle(multi_.get(), easy_.get());
        auto result = pump();
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return result;
    }

    std::string takeBody() { return std::move(body_); }

    /// The connection broke before the answer was whole, as a server that restarts or a proxy that gives up leaves it.
    bool wasDropped() const {
        return code_ == CURLE_GOT_NOTHING || code_ == CURLE_RECV_ERROR || code_ == CURLE_SEND_ERROR ||
               code_ == CURLE_PARTIAL_FILE;
    }
    /// Some of the content has gone to whoever sees it arrive.
    bool hasHandedOver() const { return hasHandedOver_; }

    /// Negative when the server did not say.
    curl_off_t announcedSize() const {
        curl_off_t size = -1;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

private:
    void configure(const std::string& url, bool wantsBody) {
        auto* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, long{!wantsBody});
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "ostrel");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Otherwise ending a transfer waits for a name server that may never answer.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#else
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
    }

    Result<> pump() {
        constexpr int pollMilliseconds = 100;
        const std::stop_callback wakeUp(options_.stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!options_.stop.stop_requested()) {
            int running = 0;
            if (const auto code = curl_multi_perform(multi_.get(), &running); code != CURLM_OK)
                return Failure{curl_multi_strerror(code)};
            if (running == 0)
                return outcome();
            if (Clock::now() - lastHeard_ > options_.limits.stallTime)
                return Failure{"the server does not answer", ETIMEDOUT};
            curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        return Failure{"cancelled"};
    }

    Result<> outcome() {
        if (isTooLarge_)
            return Failure{"too large"};
        int remaining = 0;
        const auto* message = curl_multi_info_read(multi_.get(), &remaining);
        code_ = message ? message->data.result : CURLE_GOT_NOTHING;
        if (code_ != CURLE_OK)
            return Failure{curl_easy_strerror(code_)};
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2 ? Result<>() : Failure{"HTTP status " + std::to_string(status)};
    }

    bool isSuccess() const {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->append({data, count}) ? count : 0;
    }

    bool append(std::string_view bytes) {
        const auto total = static_cast<std::size_t>(std::max<curl_off_t>(announcedSize(), 0));
        isTooLarge_ = std::max(total, body_.size() + bytes.size()) > options_.limits.maxBytes;
        if (isTooLarge_)
            return false;
        body_ += bytes;
        lastHeard_ = Clock::now();
        // Before the progress, so that whoever hears of it finds the bytes there. An error page is no content.
        if (options_.arrival && isSuccess()) {
            options_.arrival(body_);
            hasHandedOver_ = true;
        }
        if (options_.progress)
            options_.progress(body_.size(), total);
        return true;
    }

    const TransferOptions& options_;
    Handle<CURLM, curl_multi_cleanup> multi_;
    Handle<CURL, curl_easy_cleanup> easy_;
    std::string body_;
    Clock::time_point lastHeard_ = Clock::now();
    CURLcode code_ = CURLE_OK;
    bool isTooLarge_ = false;
    bool hasHandedOver_ = false;
};

/// An answer, such as a 404, is final, and so is a server that does not answer, which would keep the player waiting
/// twice as long. Only a dropped connection may be tried again.
template <class Take>
auto transferAgainIfDropped(const std::string& url, const TransferOptions& options, bool wantsBody, Take take) {
    for (bool isFirstTry = true;; isFirstTry = false) {
        Transfer transfer(options);
        const auto result = transfer.run(url, wantsBody);
        if (result)
            return take(transfer);
        if (!isFirstTry || !options.isAskedAgainWhenDropped || !transfer.wasDropped() || transfer.hasHandedOver())
            return decltype(take(transfer))(result.failure());
        report(url + ": " + result.reason() + "; asking once more");
    }
}

} // namespace

Result<std::string> httpGet(const std::string& url, const TransferOptions& options) {
    return transferAgainIfDropped(url, options, true,
                                  [](Transfer& transfer) { return Result<std::string>(transfer.takeBody()); });
}

Result<std::size_t> httpSize(const std::string& url, const TransferOptions& options) {
    return transferAgainIfDropped(url, options, false, [](const Transfer& transfer) -> Result<std::size_t> {
        if (transfer.announcedSize() < 0)
            return Failure{"the server does not tell the size"};
        return static_cast<std::size_t>(transfer.announcedSize());
    });
}

} // namespace kestrin
