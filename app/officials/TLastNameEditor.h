#pragma once

#include <QComboBox>

#include <functional>

class QCompleter;
class QStringListModel;

namespace zandavo {

// The family-name cell's editor: free text with the row's suggestions in its drop-down, and
// while the user types, the suggestions for the typed text in a list under it. Choosing an entry
// of either list reports its text ("FAMILY First (FRA)").
class TLastNameEditor : public QComboBox
{
    Q_OBJECT

public:
    // The suggestions for a typed text (all of the row's for an empty one).
    using TSuggest = std::function<QStringList(const QString &typed)>;

    TLastNameEditor(TSuggest suggest, QWidget *parent);

    QCompleter *SuggestionList() const { return m_completer; }
    // The suggestions offered for the text typed last.
    QStringList TypedSuggestions() const;

signals:
    void SuggestionChosen(const QString &text);
    // A ";" or a line break was typed or pasted and removed.
    void TextRefused();

private:
    void LastNameChange(const QString &text);
    void RefillSuggestions();

    TSuggest m_suggest;
    QStringListModel *m_typed;
    QCompleter *m_completer;
};

} // namespace zandavo
