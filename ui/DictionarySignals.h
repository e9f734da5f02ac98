// The dictionary document's news as Qt signals: the windows connect to these instead of calling
// each other when the words, the row shown, the unsaved mark or the file change.
#pragma once

#include <QObject>
#include <QString>

#include "core/Dictionary.h"

namespace glyphora {

/// Watches one Dictionary for as long as both live; every signal is emitted after the change,
/// while the document already holds its new state.
class DictionarySignals final : public QObject, public DictionaryObserver {
    Q_OBJECT

public:
    explicit DictionarySignals(Dictionary& dictionary, QObject* parent = nullptr);
    ~DictionarySignals() override;

    Dictionary& Document() const { return dictionary_; }

signals:
    /// Rows `first` .. `first + count - 1` were inserted, removed, rewritten or given other words.
    void WordsInserted(int first, int count);
    void WordsRemoved(int first, int count);
    void WordsReplaced(int first, int count);
    void WordsMoved(int first, int count);
    /// One word's texts changed: `before` is the word as it was (valid during the signal).
    void WordReplaced(int row, const glyphora::WordRecord& before);
    /// Another dictionary was loaded, or a new one made: everything may differ.
    void DictionaryReset();
    /// After any of the above: the words changed in some way.
    void WordsChanged();
    void HeaderChanged();
    void CurrentWordChanged(int row);
    /// DictionaryChanged() turned over.
    void ModifiedChanged(bool modified);
    void PathChanged(const QString& path);
    /// What Undo and Redo would do changed.
    void HistoryChanged();

private:
    void OnDictionaryChange(const DictionaryChange& change) override;

    Dictionary& dictionary_;
};

} // namespace glyphora
