#pragma once

namespace zandavo {

// Numbers the documents started without a file during one run of the program: the n-th is titled
// "Homologation n". The main window owns one and hands it to every document it starts.
class TNewFileCounter
{
public:
    int Next() { return ++count_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace zandavo
