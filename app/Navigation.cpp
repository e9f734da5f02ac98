// Moving through the dictionary: First, Previous, Next, Last, Go and Random, with the prompts
// that offer to keep the word shown.
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/MainWindow.h"
#include "ui/Latin1.h"

namespace glyphora {

namespace {

/// A whole number from 0 to the table's last row, digits only (blanks around allowed).
std::optional<int> ParseRow(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > kLastRow)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

bool MainWindow::OfferToKeepShownWord(bool save) {
    if (!progress_.Pending())
        return true;
    const Answer answer = save ? context_.prompt.Message("Do you want to save the current item?",
                                                         "SAVE?", Buttons::YesNo, Icon::Question)
                               : context_.prompt.Message("Do you want to store the current item?",
                                                         "", Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) {
        progress_.Clear();
        return true;
    }
    // A save that fails has stored the word all the same; a Store that fails keeps it on screen,
    // and the command that wanted to leave it stays.
    if (save)
        SaveDictionary();
    else if (!StoreShownWord())
        return false;
    return true;
}

bool MainWindow::OfferToStoreShownWord() {
    const bool pending = progress_.Pending();
    if (!OfferToKeepShownWord(false))
        return false;
    if (pending)
        ShowWord();
    return true;
}

// Every move leaves the word shown: work in progress on it is offered for keeping first (Next
// and Random save, the others store), so that no later Save takes the word now shown for it.
void MainWindow::Navigate(Command command) {
    if (!OfferToKeepShownWord(command == Command::Next) || ended_)
        return;
    const int current = dictionary_.CurrentWord();
    const int last = dictionary_.WordCount();
    switch (command) {
    case Command::First:
        dictionary_.SetCurrentWord(0);
        break;
    case Command::Previous:
        dictionary_.SetCurrentWord(std::max(0, current - 1));
        break;
    case Command::Next:
        dictionary_.SetCurrentWord(std::min(current + 1, last));
        break;
    case Command::Last:
        dictionary_.SetCurrentWord(last);
        break;
    default:
        return;
    }
    ShowWord();
}

// Only a row of the dictionary is shown: a number past the last word shows the last one.
void MainWindow::GoToTypedNumber() {
    const std::optional<int> row = ParseRow(FromQt(txtNumber_->text()));
    if (!row || !OfferToKeepShownWord(false))
        return;
    dictionary_.SetCurrentWord(std::min(*row, dictionary_.WordCount()));
    ShowWord();
}

// Every row from 0 to WordCount is drawn with the same chance.
void MainWindow::ShowRandomWord() {
    if (!OfferToKeepShownWord(true) || ended_)
        return;
    RandomSource& random = context_.random;
    random.Seed(
        static_cast<std::uint64_t>(std::llround(context_.clock.SecondsSinceMidnight() * 1000)));
    const double r = random.Next();
    const int row = static_cast<int>(std::floor((dictionary_.WordCount() + 1) * r));
    dictionary_.SetCurrentWord(std::min(row, dictionary_.WordCount()));
    ShowWord();
}

} // namespace glyphora
