// Find, Find Next and Find Previous; Sort, Sort Gardiner and Shuffle, as the main window runs
// them.
#include "app/SearchCommands.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <cmath>

#include "app/MainWindow.h"
#include "compose/WaitWhileVisible.h"
#include "core/TextCounts.h"
#include "search/ShuffleWords.h"
#include "search/SortGardiner.h"
#include "search/SortWords.h"
#include "ui/Latin1.h"

namespace glyphora {

namespace {

// Long work lets events run, and moves its progress bar, once every so many words: often enough
// to keep the window responsive, rarely enough to cost nothing beside the work itself.
constexpr int kWordsPerEventRound = 256;
constexpr double kSecondsPerDay = 86400.0;

// A separator the 8-bit texts cannot hold (a narrow no-break space, say) becomes a no-break space.
QString Latin1Separator(const QString& separator) {
    for (const QChar ch : separator)
        if (ch.unicode() > 0xFF)
            return QString(QChar(0xA0));
    return separator;
}

void ShowNoMoreWords(Prompter& prompt) {
    prompt.Message("No more words to search", "END OF FILE", Buttons::OK, Icon::Information);
}

} // namespace

QString FormatGroupedCount(long long count, const QLocale& locale) {
    if (count == 0)
        return {};
    const QString digits = QString::number(count < 0 ? -count : count);
    const QString separator = Latin1Separator(locale.groupSeparator());
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return count < 0 ? "-" + grouped : grouped;
}

QString FormatSeconds(double seconds, const QLocale& locale) {
    const long long thousandths = std::llround(std::fabs(seconds) * 1000.0);
    QString decimals = QString::number(thousandths % 1000).rightJustified(3, '0');
    while (decimals.endsWith('0'))
        decimals.chop(1);
    const QString sign = seconds < 0 && thousandths != 0 ? "-" : "";
    return sign + QString::number(thousandths / 1000) + Latin1Separator(locale.decimalPoint()) +
           decimals;
}

SearchCommands::SearchCommands(MainWindow& main) : QObject(&main), main_(main) {
    setObjectName("SearchCommands");
}

// ---- Find ---------------------------------------------------------------------------------

void SearchCommands::Find() {
    AppContext& context = main_.Context();
    // A second Find while the first one waits only brings its window forward.
    if (findWaiting_) {
        search_->raise();
        search_->activateWindow();
        return;
    }
    // No gives the word in progress up once the search shows another word; while nothing is
    // found it stays on screen, and still offered for storing.
    abandonWhenFound_ = false;
    if (main_.Progress().Any()) {
        const Answer answer =
            context.prompt.Message("Do you want to store this word before searching?", "",
                                   Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes)
            main_.StoreShownWord();
        abandonWhenFound_ = answer == Answer::No;
    }

    if (search_ == nullptr)
        search_ = new Search(context, main_.TransLitTxt(), &main_);
    context.state.TypewriterTarget = search_->txtSearch;
    search_->show();
    search_->raise();
    search_->activateWindow();
    search_->txtSearch->setFocus();
    findWaiting_ = true;
    WaitWhileVisible(search_);
    findWaiting_ = false;
    if (search_ == nullptr || main_.Ended())
        return;

    if (!search_->SearchConfirmed()) {
        // Cancel and closing discard the window with its settings.
        search_->deleteLater();
        search_ = nullptr;
        return;
    }
    searchState_ = PrepareSearch(search_->Options());
    searchField_ = search_->SearchField();
    RunFindWord(0, context.dictionary.WordCount(), 1);
}

// Find Next and Find Previous show another word: work in progress is offered for storing first.
void SearchCommands::FindNext() {
    if (!main_.OfferToStoreShownWord())
        return;
    const Dictionary& dictionary = main_.Context().dictionary;
    if (dictionary.CurrentWord() < dictionary.WordCount())
        RunFindWord(dictionary.CurrentWord() + 1, dictionary.WordCount(), 1);
    else
        ShowNoMoreWords(main_.Context().prompt);
}

void SearchCommands::FindPrevious() {
    if (!main_.OfferToStoreShownWord())
        return;
    const Dictionary& dictionary = main_.Context().dictionary;
    if (dictionary.CurrentWord() >= 1)
        RunFindWord(dictionary.CurrentWord() - 1, 0, -1);
    else
        ShowNoMoreWords(main_.Context().prompt);
}

void SearchCommands::RunFindWord(int first, int last, int step) {
    AppContext& context = main_.Context();
    Dictionary& dictionary = context.dictionary;
    const int wordCount = dictionary.WordCount();
    // The position bar follows the rows examined; it is moved every few hundred rows, and at
    // the end to the last row that did not match.
    int lastMiss = -1;
    const SearchMissed onMiss = [&](int row) {
        if (wordCount <= 0)
            return;
        lastMiss = row;
        if (row % kWordsPerEventRound == 0)
            main_.SetProgressBar(static_cast<double>(row) / wordCount);
    };
    const std::optional<int> found =
        FindWord(dictionary, searchField_, searchState_, first, last, step, onMiss);
    if (found) {
        if (abandonWhenFound_)
            main_.Progress().Clear();
        abandonWhenFound_ = false;
        dictionary.SetCurrentWord(*found);
        main_.ShowWord();
        main_.ShowStatus("Found in word " + std::to_string(*found));
        return;
    }
    if (lastMiss >= 0)
        main_.SetProgressBar(static_cast<double>(lastMiss) / wordCount);
    main_.ShowStatus("Not found");
    context.prompt.Message("Not Found!", "Not Found", Buttons::OK, Icon::Exclamation);
}

// ---- Sort, Sort Gardiner, Shuffle -----------------------------------------------------------

frmCancelDialog& SearchCommands::ShowCancelDialog(const QString& process) {
    if (cancelDialog_ == nullptr)
        cancelDialog_ = new frmCancelDialog(main_.Context().state, &main_);
    cancelDialog_->Start(process);
    return *cancelDialog_;
}

void SearchCommands::SortDictionary() {
    AppContext& context = main_.Context();
    Dictionary& dictionary = context.dictionary;
    if (main_.Progress().Any() || dictionary.DictionaryChanged()) {
        const Answer answer = context.prompt.Message("Do you want to save before sorting?", "",
                                                     Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel)
            return;
        // The save stores the word shown first; a failed save has shown its message and
        // leaves the flags as they are, so the changes are still offered for saving later.
        if (answer == Answer::Yes && main_.SaveDictionary())
            main_.Progress().Clear();
    }

    if (sort_ == nullptr)
        sort_ = new Sort(&main_);
    if (sort_->Ask() == SortKey::Cancelled)
        return;
    if (context.prompt.Message("Do you want to proceed?\nEdit > Undo puts the words back in "
                               "their order.",
                               "", Buttons::YesNo, Icon::Exclamation) != Answer::Yes)
        return;
    if (!main_.StoreWordInProgress())
        return;

    frmCancelDialog& progress = ShowCancelDialog("Sorting Started");
    context.state.CancelRequested = false;
    const double started = context.clock.SecondsSinceMidnight();
    {
        const Dictionary::Step step(dictionary, "Sort");
        SortWords(dictionary, sort_->Options(), context.tables, [&](const SortProgress& pass) {
            progress.SetProgress(pass.fraction);
            QCoreApplication::processEvents();
            return !context.state.CancelRequested;
        });
        dictionary.SetCurrentWord(0);
    }
    main_.ShowWord();
    main_.ShowStatus(context.state.CancelRequested ? "Sorting stopped part way"
                                                   : "Sorted " + CountedWords(dictionary));
    context.state.CancelRequested = false;
    progress.Finish(false);

    double elapsed = context.clock.SecondsSinceMidnight() - started;
    // A sort that runs past midnight.
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    context.prompt.Message("Done in " + FromQt(FormatSeconds(elapsed)) + " s", "DONE", Buttons::OK,
                           Icon::Information);
}

void SearchCommands::SortGardiner() {
    AppContext& context = main_.Context();
    Dictionary& dictionary = context.dictionary;
    const std::optional<std::string> answer =
        context.prompt.Input("How much % overlap do you want to allow?", "Choose Overlap", "20");
    if (!answer || answer->empty())
        return;
    if (!main_.StoreWordInProgress())
        return;

    // Not cancellable: events run for the screen's sake, but no input reaches the windows.
    const int wordCount = dictionary.WordCount();
    {
        const Dictionary::Step step(dictionary, "Sort Gardiner");
        SortGardinerWords(dictionary, OverlapFactor(*answer),
                          FolderSizesOf(main_.Context().pictures), [&](int row, int) {
                              if ((row + 1) % kWordsPerEventRound == 0) {
                                  main_.SetProgressBar(static_cast<double>(row) / wordCount);
                                  QCoreApplication::processEvents(
                                      QEventLoop::ExcludeUserInputEvents);
                              }
                              return true;
                          });
        dictionary.SetCurrentWord(dictionary.WordCount());
    }
    main_.ShowWord();
    main_.ShowStatus("Put the glyphs of " + CountedWords(dictionary) + " in reading order");
}

void SearchCommands::Shuffle() {
    AppContext& context = main_.Context();
    Dictionary& dictionary = context.dictionary;
    if (context.prompt.Message("Are you sure you want to shuffle the dictionary?\nEdit > Undo "
                               "puts the words back in their order.",
                               "Confirm", Buttons::YesNo, Icon::Exclamation) != Answer::Yes)
        return;
    if (dictionary.DictionaryChanged()) {
        const Answer answer = context.prompt.Message(
            "Do you want so save the dictionary?", "Confirm", Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel)
            return;
        // The shuffle goes on whether or not a file was written.
        if (answer == Answer::Yes)
            main_.SaveDictionaryAs();
    }
    if (!main_.StoreWordInProgress())
        return;
    context.random.Seed(ClockSeed(context.clock));
    {
        const Dictionary::Step step(dictionary, "Shuffle");
        ShuffleWords(dictionary, context.random);
        dictionary.SetCurrentWord(0);
    }
    main_.ShowWord();
    main_.ShowStatus("Shuffled " + CountedWords(dictionary));
}

void RegisterSearchCommands(MainWindow& main) {
    auto* commands = new SearchCommands(main);
    main.SetCommandHandler(Command::Find, [commands] { commands->Find(); });
    main.SetCommandHandler(Command::FindNext, [commands] { commands->FindNext(); });
    main.SetCommandHandler(Command::FindPrevious, [commands] { commands->FindPrevious(); });
    main.SetCommandHandler(Command::Sort, [commands] { commands->SortDictionary(); });
    main.SetCommandHandler(Command::SortGardiner, [commands] { commands->SortGardiner(); });
    main.SetCommandHandler(Command::Shuffle, [commands] { commands->Shuffle(); });
}

} // namespace glyphora
