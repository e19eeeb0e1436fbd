#pragma once

#include "data/settingvalues.h"

#include <QString>

// The program's fixed settings, chosen when it is built (CMake cache entries
// DOWNLOAD_SERVER and MAKER_NOTICE).
namespace dz {

// Host name of the download server, without scheme or path; "host:port" works too.
inline QString downloadServer()
{
    return QString::fromUtf8(DEZUDOVE_DOWNLOAD_SERVER);
}

// The maker's notice shown in the version label.
inline QString makerNotice()
{
    return QString::fromUtf8(DEZUDOVE_MAKER_NOTICE);
}

} // namespace dz
