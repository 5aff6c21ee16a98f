#include "TheoFramer.h"

#include <algorithm>

namespace zandavo {

TTheoFramer::TTheoFramer(const TTheoConfiguration &configuration)
{
    SetFraming(configuration.start, configuration.end, configuration.length);
}

void TTheoFramer::SetFraming(std::string start, std::string end, int length)
{
    m_start = std::move(start);
    m_end = std::move(end);
    m_length = length > 0 ? std::size_t(length) : 0;
}

std::vector<std::string> TTheoFramer::Feed(std::string_view chunk)
{
    std::vector<std::string> records;
    // In pieces, so that a huge chunk never makes the buffer grow past its limit.
    do {
        const std::size_t piece = std::min(chunk.size(), kBufferLimit);
        m_data.append(chunk.substr(0, piece));
        chunk.remove_prefix(piece);
        if (!m_answer.empty() && TakeThrough(m_answer)) {
            m_answer.clear();
            m_answerArrived = true;
        }
        Cut(records);
        if (Size() > kBufferLimit)
            Drop(Size() - kBufferLimit);
    } while (!chunk.empty());
    // The dropped bytes leave memory once they are as many as the kept ones.
    if (m_head > 0 && m_head >= Size()) {
        m_data.erase(0, m_head);
        m_head = 0;
    }
    return records;
}

void TTheoFramer::Drop(std::size_t n)
{
    m_head += n;
    m_startScan = m_startScan > n ? m_startScan - n : 0;
    m_endScan = m_endScan > n ? m_endScan - n : 0;
}

void TTheoFramer::Cut(std::vector<std::string> &records)
{
    if (m_end.empty() && m_length == 0)
        return;
    const std::string_view buffer = Buffer();
    // Records are taken from a moving front and the buffer is shortened once at the end.
    std::size_t front = 0;
    while (front < buffer.size()) {
        if (!m_start.empty()) {
            const std::size_t start = buffer.find(m_start, std::max(front, m_startScan));
            if (start == std::string::npos) {
                // A start text may yet begin in the last bytes, completed by the next chunk.
                const std::size_t tail = std::min(buffer.size(), m_start.size() - 1);
                m_startScan = std::max(front, buffer.size() - tail);
                break;
            }
            front = start;
        }
        std::size_t size = 0;
        if (!m_end.empty()) {
            // The end text is looked for after the start text, so that one that also occurs in
            // the start text does not cut a record made of the start text alone.
            const std::size_t from = std::max(front + m_start.size(), m_endScan);
            const std::size_t end = buffer.find(m_end, from);
            if (end != std::string::npos) {
                size = end + m_end.size() - front;
            } else {
                const std::size_t tail = std::min(buffer.size(), m_end.size() - 1);
                m_endScan = std::max(from, buffer.size() - tail);
            }
        } else if (buffer.size() - front >= m_length) {
            size = m_length;
        }
        if (size == 0)
            break;
        records.emplace_back(buffer.substr(front, size));
        front += size;
        m_endScan = 0;
        m_startScan = std::max(m_startScan, front);
    }
    Drop(front);
}

bool TTheoFramer::TakeThrough(std::string_view text)
{
    if (text.empty())
        return false;
    const std::size_t at = Buffer().find(text);
    if (at == std::string::npos)
        return false;
    Drop(at + text.size());
    // What followed the answer has not been searched for records yet.
    m_startScan = 0;
    m_endScan = 0;
    return true;
}

} // namespace zandavo

namespace zandavo {

bool TTheoFramer::ExpectAnswer(std::string answer)
{
    m_answerArrived = false;
    m_answer.clear();
    if (answer.empty() || TakeThrough(answer))
        return true;
    m_answer = std::move(answer);
    return false;
}

void TTheoFramer::CancelAnswer()
{
    m_answer.clear();
    m_answerArrived = false;
}

} // namespace zandavo
