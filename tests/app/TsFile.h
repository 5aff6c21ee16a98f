#pragma once

#include <QString>

#include <vector>

namespace zandavo::test {

// A message of a shipped translation file (translations/zandavo_<language>.ts).
struct TTsMessage {
    QString context;
    QString source;
    QString translation; // numerus forms one after another
    bool finished = false;
};

std::vector<TTsMessage> ReadTsFile(const QString &language);

} // namespace zandavo::test
