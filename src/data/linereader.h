#pragma once

#include <QByteArray>

#include <string_view>

class QIODevice;

namespace dz {

// Walks through the lines of an open device, beginning on the first. It holds one chunk
// and as much of the current line as is asked for, so passing a line costs no memory
// however long it is. CR, LF and CR LF all end a line.
//
// A view that it answers is valid until the next call. Every call throws FileError when
// the device cannot be read.
class LineReader {
public:
    static constexpr qsizetype kChunkSize = 64 * 1024;

    explicit LineReader(QIODevice& device, qsizetype chunkSize = kChunkSize);

    // The current line without its line end: at most its first limit bytes, or all of it.
    std::string_view head(std::size_t limit);
    std::string_view whole();

    // Moves to the next line that is not empty; false when there is none.
    bool next();

private:
    template <class Find>
    bool skipTo(Find find);
    bool readChunk();

    QIODevice& m_device;
    const qsizetype m_chunkSize;
    QByteArray m_buffer;
    std::string_view m_rest; // the end of m_buffer, from the current line on
};

} // namespace dz
