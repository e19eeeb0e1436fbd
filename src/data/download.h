#pragma once

#include <QString>

#include <functional>

// Synchronous HTTPS downloads into the resource folder, on the calling thread.
namespace dz {

struct DownloadOptions {
    // Longest time the whole transfer may take; 0 sets no limit of its own.
    long timeoutSeconds = 0;
    // A transfer that receives nothing for this long has failed, so that a stalled
    // server cannot hang the window for ever.
    long stallSeconds = 30;
    // Certificates to trust in place of the system's store; only tests set it.
    QString trustedCertificates;
    // Called many times a second for as long as the transfer lasts.
    std::function<void()> whileWaiting = [] {};
};

// Fetches url and stores the body as destination. The file appears only when the
// whole body has arrived with a success status, after redirects, which are followed
// over HTTPS only. A transfer that fails, or a body that cannot be stored in full, leaves
// the old state and throws NetworkError (HttpStatusError for an error status).
// When destination's folder is missing or read-only nothing is fetched and nothing
// stored, and no error is raised: the caller sees no file.
void downloadToFile(const QString& url, const QString& destination, const DownloadOptions& options = {});

} // namespace dz
