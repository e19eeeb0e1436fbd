#pragma once

#include <stdexcept>
#include <string>

namespace dz {

// The program knows two kinds of error. Both travel up to the event handler that the
// toolkit called; the guard there hands them to App::Event_UnhandledException, which
// tells the user only about the first kind.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A download that did not deliver its file.
class NetworkError : public Error {
public:
    using Error::Error;
};

// The server was reached, but answered with an error status in place of the file.
class HttpStatusError : public NetworkError {
public:
    using NetworkError::NetworkError;
};

// Everything else: a file that cannot be opened, read or written, ...
class FileError : public Error {
public:
    using Error::Error;
};

} // namespace dz
