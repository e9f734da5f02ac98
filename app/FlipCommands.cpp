// Flipping the word shown and every word, as the main window runs it.
#include "app/FlipCommands.h"

#include <QCoreApplication>
#include <tuple>

#include "app/MainWindow.h"
#include "app/SearchCommands.h"
#include "core/TextCounts.h"
#include "ui/Latin1.h"

namespace glyphora {
namespace {

// Events run, and the progress window moves, once every so many words.
constexpr int kWordsPerEventRound = 256;

} // namespace

FlipCommands::FlipCommands(MainWindow& main) : QObject(&main), main_(main) {
    setObjectName("FlipCommands");
}

// A new word in progress is stored first, so that its own row turns; edits of the word shown are
// stored with the flip.
void FlipCommands::FlipShown(FlipMode mode) {
    AppContext& context = main_.Context();
    Dictionary& dictionary = context.dictionary;
    WordInProgress& progress = main_.Progress();
    if (progress.NewWordFlag && !main_.StoreShownWord())
        return;
    StoreRequest request = progress.Request(main_.CurrentShownWord());
    const ShownFlip flip = FlipShownWord(dictionary, context.settings, request, mode,
                                         FolderSizesOf(context.pictures), context.prompt);
    if (flip == ShownFlip::Refused)
        return;
    if (flip == ShownFlip::Flipped)
        progress.Clear();
    // Left marks the word as edited, flipped or not, so that leaving it offers to store it.
    if (mode == FlipMode::Left)
        progress.EditWordFlag = true;
    // A word that did not turn keeps the screen as it is, with any text typed into it.
    if (flip == ShownFlip::Flipped)
        main_.ShowWord();
    main_.ShowStatus("Flipped word " + std::to_string(dictionary.CurrentWord()));
}

void FlipCommands::FlipAll(FlipMode mode) {
    AppContext& context = main_.Context();
    Dictionary& dictionary = context.dictionary;
    const long long count = static_cast<long long>(dictionary.WordCount()) + 1;
    if (context.prompt.Message("It may take a while to flip " + FromQt(FormatGroupedCount(count)) +
                                   (count == 1 ? " word" : " words"),
                               "Warning", Buttons::OKCancel, Icon::Warning) != Answer::OK)
        return;
    if (!main_.StoreWordInProgress())
        return;

    context.state.CancelRequested = false;
    if (!cancelDialog_)
        cancelDialog_ = new frmCancelDialog(context.state, &main_);
    frmCancelDialog& progress = *cancelDialog_;
    progress.Start("Flipping Started");
    const int shownRow = dictionary.CurrentWord();
    // The press of Cancel is seen after the word that follows it, as the check comes after
    // each word's flip and before events run.
    {
        const Dictionary::Step step(dictionary, "Flip all words");
        FlipAllWords(dictionary, mode, FolderSizesOf(context.pictures), [&](int row, int words) {
            if (context.state.CancelRequested)
                return false;
            if ((row + 1) % kWordsPerEventRound == 0) {
                progress.SetProgress(static_cast<double>(row + 1) / words);
                QCoreApplication::processEvents();
            }
            return true;
        });
    }
    if (!context.state.CancelRequested)
        progress.SetProgress(1.0);
    dictionary.SetCurrentWord(shownRow);
    main_.ShowWord();
    main_.ShowStatus(context.state.CancelRequested ? "Flipping stopped part way"
                                                   : "Flipped " + CountedWords(dictionary));
    // The window stays up until its Cancel is pressed.
    progress.Finish(true);
}

void RegisterFlipCommands(MainWindow& main) {
    auto* commands = new FlipCommands(main);
    for (const auto& [command, allCommand, mode] :
         {std::tuple{Command::FlipLeft, Command::FlipAllLeft, FlipMode::Left},
          std::tuple{Command::FlipRight, Command::FlipAllRight, FlipMode::Right},
          std::tuple{Command::FlipInvert, Command::FlipAllInvert, FlipMode::Invert}}) {
        main.SetCommandHandler(command, [commands, mode = mode] { commands->FlipShown(mode); });
        main.SetCommandHandler(allCommand, [commands, mode = mode] { commands->FlipAll(mode); });
    }
}

} // namespace glyphora
