// Turning the dictionary's change notes into signals.
#include "ui/DictionarySignals.h"

namespace glyphora {

DictionarySignals::DictionarySignals(Dictionary& dictionary, QObject* parent)
    : QObject(parent), dictionary_(dictionary) {
    dictionary_.AddObserver(this);
}

DictionarySignals::~DictionarySignals() {
    dictionary_.RemoveObserver(this);
}

void DictionarySignals::OnDictionaryChange(const DictionaryChange& change) {
    using Kind = DictionaryChange::Kind;
    switch (change.kind) {
    case Kind::Reset:
        emit DictionaryReset();
        emit WordsChanged();
        emit HeaderChanged();
        emit PathChanged(QString::fromLocal8Bit(dictionary_.DictionaryPath().c_str()));
        emit CurrentWordChanged(dictionary_.CurrentWord());
        break;
    case Kind::RowsInserted:
        emit WordsInserted(change.first, change.count);
        emit WordsChanged();
        break;
    case Kind::RowsRemoved:
        emit WordsRemoved(change.first, change.count);
        emit WordsChanged();
        break;
    case Kind::RowsReplaced:
        emit WordsReplaced(change.first, change.count);
        if (change.before)
            emit WordReplaced(change.first, *change.before);
        emit WordsChanged();
        break;
    case Kind::RowsMoved:
        emit WordsMoved(change.first, change.count);
        emit WordsChanged();
        break;
    case Kind::Header:
        emit HeaderChanged();
        break;
    case Kind::Path:
        emit PathChanged(QString::fromLocal8Bit(dictionary_.DictionaryPath().c_str()));
        break;
    case Kind::Changed:
        emit ModifiedChanged(dictionary_.DictionaryChanged());
        break;
    case Kind::CurrentRow:
        emit CurrentWordChanged(dictionary_.CurrentWord());
        break;
    case Kind::History:
        emit HistoryChanged();
        break;
    }
}

} // namespace glyphora
