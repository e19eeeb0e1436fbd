#include "download.h"

#include "errors.h"

#include <QSaveFile>

#include <curl/curl.h>

#include <memory>
#include <string>

namespace dz {

namespace {

void initialiseCurlOnce()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        throw NetworkError("the HTTP client could not be initialised");
}

size_t writeToFile(char* data, size_t size, size_t count, void* userdata)
{
    auto* file = static_cast<QSaveFile*>(userdata);
    const qint64 bytes = qint64(size * count);
    return file->write(data, bytes) == bytes ? size * count : 0; // 0 makes the transfer fail
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

void downloadToFile(const QString& url, const QString& destination, const DownloadOptions& options)
{
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly))
        return; // nowhere to store it: the caller finds no file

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
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificates.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, certificates.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.stallSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &file);

    const CURLcode result = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK || status < 200 || status > 299) {
        file.cancelWriting();
        const std::string reason = result != CURLE_OK ? std::string(error[0] ? error : curl_easy_strerror(result))
                                                      : "HTTP status " + std::to_string(status);
        throw NetworkError("download of " + address + " failed: " + reason);
    }
    file.commit(); // a file that cannot be put in place is no file: the caller sees that
}

} // namespace dz
