// The stops of the tour and the waiting for each window, modal or not.
#include "tests/app/WindowTour.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "app/ReviewMode.h"
#include "compose/Compose.h"
#include "dialogs/CancelDialog.h"

namespace glyphora::testing {

namespace {

QWidget* ShownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

void CloseWindow(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

} // namespace

// The window may open inside the command (a modal window, or one the command waits for) or
// after it has returned: a timer finds it either way.
void WindowTour::Visit(const QString& stop, const QString& window,
                       const std::function<void()>& open, const WindowCheck& check,
                       const std::function<void(QWidget&)>& inside) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* shown = ShownWindow(window);
        if (seen || !shown)
            return;
        seen = true;
        poll.stop();
        // Laid out and painted once, as a user would first see it.
        QTest::qWait(30);
        check(*shown, stop);
        visited_ << stop;
        if (inside)
            inside(*shown);
        CloseWindow(*shown);
    });
    poll.start();
    open();
    QElapsedTimer waited;
    waited.start();
    while (!seen && waited.elapsed() < 5000)
        QTest::qWait(10);
}

QStringList WindowTour::Run(const WindowCheck& check) {
    MainWindow& main = *app_.main;
    main.show();
    QTest::qWait(30);
    check(main, "Main");
    visited_ << "Main";
    const auto run = [&main](Command command) {
        return [&main, command] { main.RunCommand(command); };
    };

    Visit("Search", "Search", run(Command::Find), check);
    Visit("Sort", "Sort", run(Command::Sort), check);
    Visit("Preferences", "Preferences", run(Command::Options), check);
    Visit("About", "About", run(Command::AboutProgram), check);
    Visit("Dictionary information", "frmHeader", run(Command::AboutDictionary), check);
    Visit("Print Options", "frmPrintOptions", run(Command::PrintMultiple), check);
    Visit("Typewriter", "frmTypewriter", run(Command::Typewriter), check);
    Visit("Transliteration table", "frmTransTable", run(Command::TransTable), check);
    Visit("Statistics", "frmStatistics", run(Command::Statistics), check);
    Visit("User guide", "frmUserGuide", run(Command::UserGuide), check);
    Visit(
        "Progress", "frmCancelDialog",
        [&main] {
            auto* progress = new frmCancelDialog(main.Context().state, &main);
            progress->setAttribute(Qt::WA_DeleteOnClose);
            progress->Start("Sorting Started");
            progress->SetProgress(0.4);
        },
        check);
    Visit("Compose", "Compose", run(Command::NewWord), check, [this, check](QWidget& compose) {
        Visit(
            "Compose > Lookup", "Lookup", [&compose] { static_cast<Compose&>(compose).Pick(0); },
            check);
    });

    // The review takes over the main window.
    if (auto* review = main.findChild<ReviewMode*>("ReviewMode")) {
        review->Start();
        if (review->Running()) {
            QTest::qWait(30);
            check(main, "Main (review)");
            visited_ << "Main (review)";
            review->Reveal();
            QTest::qWait(30);
            check(main, "Main (review answer)");
            visited_ << "Main (review answer)";
            review->End();
        }
    }
    return visited_;
}

} // namespace glyphora::testing
