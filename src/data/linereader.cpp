#include "linereader.h"

#include "errors.h"

#include <QIODevice>

namespace dz {

constexpr std::size_t npos = std::string_view::npos;

LineReader::LineReader(QIODevice& device, qsizetype chunkSize) : m_device(device), m_chunkSize(chunkSize) {}

std::string_view LineReader::head(std::size_t limit)
{
    std::size_t searched = 0;
    do {
        const std::string_view known = m_rest.substr(0, limit);
        if (const std::size_t lineEnd = known.find('\n', searched); lineEnd != npos)
            return known.substr(0, lineEnd);
        searched = known.size();
    } while (searched < limit && readChunk());
    return m_rest.substr(0, searched);
}

std::string_view LineReader::whole()
{
    return head(npos);
}

bool LineReader::next()
{
    return skipTo([](std::string_view bytes) { return bytes.find('\n'); })
        && skipTo([](std::string_view bytes) { return bytes.find_first_not_of('\n'); });
}

// Drops everything before the byte that find points out; false when the device ends first.
template <class Find>
bool LineReader::skipTo(Find find)
{
    do {
        if (const std::size_t at = find(m_rest); at != npos) {
            m_rest.remove_prefix(at);
            return true;
        }
        m_rest = {};
    } while (readChunk());
    return false;
}

// Adds the device's next bytes to m_rest and drops what lies before it; false at the end.
bool LineReader::readChunk()
{
    const qsizetype kept = std::ssize(m_rest);
    m_buffer.remove(0, m_buffer.size() - kept);
    m_buffer.resize(kept + m_chunkSize);
    const qint64 got = m_device.read(m_buffer.data() + kept, m_chunkSize);
    if (got < 0)
        throw FileError("cannot read the file");
    m_buffer.resize(kept + got);
    char* const bytes = m_buffer.data();
    m_rest = {bytes, std::size_t(m_buffer.size())};

    // With every CR made an LF there is only one line end to look for. A CR LF becomes a
    // line end and an empty line, which next() passes over.
    for (std::size_t at = kept; (at = m_rest.find('\r', at)) != npos; ++at)
        bytes[at] = '\n';
    return got > 0;
}

} // namespace dz
