/*
 * Fetches a URL on the calling thread and streams the body into a WholeFile. downloadToFile()
 * first checks the folder and opens the target, then configures a curl handle and lets perform()
 * drive it, with writeToFile() receiving the data. Only a finished transfer with a 2xx status
 * reaches commit().
 */
#include "download.h"

#include "errors.h"
#include "wholefile.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <curl/curl.h>

#include <memory>
#include <string>

namespace dz {

namespace {

void initialiseCurlOnce()
{
    // The static runs the initialisation once and remembers its outcome, so after a failure each
    // later call throws as well.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        throw NetworkError("the HTTP client could not be initialised");
}

size_t writeToFile(char* data, size_t size, size_t count, void* userdata)
{
    const size_t bytes = size * count;
    return static_cast<WholeFile*>(userdata)->append({data, qsizetype(bytes)}) ? bytes : 0; // 0 fails the transfer
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// curl_easy_perform would do, but its progress callback comes only once a second while
// the server is silent: too seldom to keep a window drawn.
CURLcode perform(CURL* curl, const std::function<void()>& whileWaiting)
{
    constexpr int kPollMilliseconds = 20;
    CURLM* multi = curl_multi_init();
    // The easy handle must leave the multi handle before either is cleaned up; the guard sees to
    // that even when whileWaiting throws.
    const auto cleanUp = qScopeGuard([&] {
        curl_multi_remove_handle(multi, curl);
        curl_multi_cleanup(multi);
    });
    curl_multi_add_handle(multi, curl);

    int running = 0;
    while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        whileWaiting();
        // Returns early when data arrives and after 20 ms at the latest, so whileWaiting runs
        // about 50 times a second while the server is silent.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi, &queued);
    // If the loop stopped on a multi error, no finished transfer may be queued, and that counts as
    // a failure too.
    return done ? done->data.result : CURLE_FAILED_INIT;
}

} // namespace

void downloadToFile(const QString& url, const QString& destination, const DownloadOptions& options)
{
    if (!QFileInfo(QFileInfo(destination).path()).isWritable())
        return; // nowhere to store it: the caller finds no file
    // Declared before the curl handle and so destroyed after it: the handle holds a pointer to
    // this object.
    WholeFile file(destination);
    if (!file.open())
        throw NetworkError("cannot create " + destination.toStdString());

    initialiseCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw NetworkError("the HTTP client could not be started");

    const std::string address = url.toStdString();
    const std::string certificates = options.trustedCertificates.toStdString();
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // A status of 400 or above ends the transfer with CURLE_HTTP_RETURNED_ERROR, so the error page
    // is not stored.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificates.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, certificates.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.stallSeconds);
    // Together with the next option: less than 1 byte per second throughout stallSeconds aborts
    // the transfer.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &file);

    const CURLcode result = perform(c, options.whileWaiting);
    const std::string failed = "download of " + address + " failed: ";
    // An HTTP error is let through to the status test: a 404 becomes an HttpStatusError there,
    // while a timeout throws a plain NetworkError here. The buffer starts empty, so error[0] tells
    // whether curl left a detailed message.
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR)
        throw NetworkError(failed + (error[0] ? error : curl_easy_strerror(result)));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw HttpStatusError(failed + "HTTP status " + std::to_string(status));
    if (!file.commit())
        throw NetworkError(failed + "it could not be stored in full");
}

} // namespace dz
