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
        m_buffer.append(chunk.substr(0, piece));
        chunk.remove_prefix(piece);
        if (!m_answer.empty() && TakeThrough(m_answer)) {
            m_answer.clear();
            m_answerArrived = true;
        }
        Cut(records);
        if (m_buffer.size() > kBufferLimit)
            m_buffer.erase(0, m_buffer.size() - kBufferLimit);
    } while (!chunk.empty());
    return records;
}

void TTheoFramer::Cut(std::vector<std::string> &records)
{
    if (m_end.empty() && m_length == 0)
        return;
    // Records are taken from a moving front and the buffer is shortened once at the end.
    std::size_t front = 0;
    while (front < m_buffer.size()) {
        if (!m_start.empty()) {
            const std::size_t start = m_buffer.find(m_start, front);
            if (start == std::string::npos)
                break;
            front = start;
        }
        std::size_t size = 0;
        if (!m_end.empty()) {
            // The end text is looked for after the start text, so that one that also occurs in
            // the start text does not cut a record made of the start text alone.
            const std::size_t end = m_buffer.find(m_end, front + m_start.size());
            if (end != std::string::npos)
                size = end + m_end.size() - front;
        } else if (m_buffer.size() - front >= m_length) {
            size = m_length;
        }
        if (size == 0)
            break;
        records.emplace_back(m_buffer, front, size);
        front += size;
    }
    m_buffer.erase(0, front);
}

bool TTheoFramer::TakeThrough(std::string_view text)
{
    if (text.empty())
        return false;
    const std::size_t at = m_buffer.find(text);
    if (at == std::string::npos)
        return false;
    m_buffer.erase(0, at + text.size());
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
