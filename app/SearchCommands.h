// The main window's search, sort and shuffle commands, and the numbers their messages show.
#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

#include "dialogs/CancelDialog.h"
#include "dialogs/Search.h"
#include "dialogs/Sort.h"
#include "search/FindWord.h"

namespace glyphora {

class MainWindow;

/// A count as the pattern "#,#" writes it: digits grouped in threes by the locale's thousands
/// separator, and the empty text for 0.
QString FormatGroupedCount(long long count, const QLocale& locale = QLocale());
/// Seconds as the pattern "0.###" writes them: at least one digit before the locale's decimal
/// separator, at most three after it, and the separator even when no decimals follow ("2.").
QString FormatSeconds(double seconds, const QLocale& locale = QLocale());

/// The command handlers, living as long as the main window (they are its child). Every window
/// they open is a child of the main window too.
class SearchCommands final : public QObject {
    Q_OBJECT

public:
    explicit SearchCommands(MainWindow& main);

    /// Offers to store a pending word, opens the Search window and waits until it goes; a
    /// confirmed search starts at row 0.
    void Find();
    /// The last confirmed search again, from the word after (before) the current one.
    void FindNext();
    void FindPrevious();
    /// Offers to save, asks the key, and sorts with the progress window (cancellable).
    void SortDictionary();
    /// Asks the overlap and puts every word's glyphs into reading order.
    void SortGardiner();
    /// Asks twice and puts the words into a random order.
    void Shuffle();

    /// The field that Find Next and Find Previous search (0 before the first confirmed search).
    int SearchField() const { return searchField_; }

    /// The windows, once created (nullptr before).
    Search* SearchWindow() const { return search_; }
    Sort* SortWindow() const { return sort_; }
    frmCancelDialog* CancelDialog() const { return cancelDialog_; }

private:
    void RunFindWord(int first, int last, int step);
    frmCancelDialog& ShowCancelDialog(const QString& process);

    MainWindow& main_;
    SearchState searchState_;
    int searchField_ = 0;
    bool findWaiting_ = false;
    bool abandonWhenFound_ = false; ///< No was answered to storing before the search
    QPointer<Search> search_;
    QPointer<Sort> sort_;
    QPointer<frmCancelDialog> cancelDialog_;
};

/// Creates the command handlers and registers them with the main window.
void RegisterSearchCommands(MainWindow& main);

} // namespace glyphora
