// The keyboard user's way around every window: each button, check box, option and labelled box
// has an access key (Alt and the underlined letter) of its own in its window, and the key reaches
// the control.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <map>

#include "tests/app/AppFixture.h"
#include "tests/app/WindowTour.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// The windows whose controls are all reached by access keys. The main window moves with its
// own keys, the typewriter's buttons are letters to type, and the guide and the tables are read.
const QStringList kWindowsWithAccessKeys{"Search",
                                         "Sort",
                                         "Preferences",
                                         "About",
                                         "Dictionary information",
                                         "Print Options",
                                         "Progress",
                                         "Compose",
                                         "Compose > Lookup",
                                         "Statistics"};

// Boxes the window shows without a label, below or beside the box before them, which Tab
// reaches: the dictionary information's three free lines and the Lookup window's categories.
const QStringList kUnlabelled{"txtHeader_4", "txtHeader_5", "txtHeader_6", "cmbCategory"};

bool Shown(const QWidget& widget, const QWidget& window) {
    return widget.isVisibleTo(&window) && !widget.size().isEmpty();
}

QString Key(const QString& text) {
    return QKeySequence::mnemonic(text).toString();
}

// What is wrong with the access keys of one window, one line per fault.
QStringList AccessKeyFaults(QWidget& window) {
    QStringList faults;
    std::map<QString, QString> owners; // key -> the control's text
    const auto take = [&](const QString& text, const QString& what) {
        const QString key = Key(text);
        if (key.isEmpty()) {
            faults << what + " \"" + text + "\" has no access key";
            return;
        }
        if (owners.count(key))
            faults << what + " \"" + text + "\" shares " + key + " with \"" + owners[key] + "\"";
        owners[key] = text;
    };
    if (auto* bar = window.findChild<QMenuBar*>())
        for (QAction* menu : bar->actions())
            take(menu->text(), "menu");
    // A frame of options with an access key leads to its chosen option; the arrow keys choose.
    QList<QGroupBox*> keyedFrames;
    for (QGroupBox* frame : window.findChildren<QGroupBox*>())
        if (Shown(*frame, window) && !Key(frame->title()).isEmpty()) {
            take(frame->title(), "frame " + frame->objectName());
            keyedFrames << frame;
        }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!Shown(*button, window) || button->text().isEmpty())
            continue;
        if (qobject_cast<QRadioButton*>(button) &&
            keyedFrames.contains(qobject_cast<QGroupBox*>(button->parentWidget())))
            continue;
        // Arrows such as "|<" and ">>" have no letter to underline; Tab reaches them.
        const QString text = button->text();
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        take(button->text(), "button " + button->objectName());
    }
    std::map<QWidget*, QLabel*> labelOf;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && Shown(*label, window)) {
            take(label->text(), "label " + label->objectName());
            labelOf[label->buddy()] = label;
        }
    // A box to type in or choose from is reached through its label, unless the window opens
    // with the focus in it.
    for (QWidget* box : window.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
                           qobject_cast<QAbstractSpinBox*>(box);
        if (!input || !Shown(*box, window) || !box->isEnabled() ||
            box->focusPolicy() == Qt::NoFocus)
            continue;
        if (qobject_cast<QLineEdit*>(box) && (qobject_cast<QComboBox*>(box->parentWidget()) ||
                                              qobject_cast<QAbstractSpinBox*>(box->parentWidget())))
            continue; // the line of an editable combo box or a spin box
        if (!labelOf.count(box) && window.focusWidget() != box &&
            !kUnlabelled.contains(box->objectName()))
            faults << "box " + box->objectName() + " has no label with an access key";
    }
    return faults;
}

// Presses Alt and each key of the window's check boxes and labels: the box ticks, the focus
// goes to the labelled box. Buttons are left alone, as pressing them would act.
QStringList UnreachedControls(QWidget& window) {
    QStringList faults;
    if (!QTest::qWaitForWindowActive(&window))
        return {"the window never became active"};
    // Only those with a key: the others are faults already.
    const auto press = [&window](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            QTest::keyClick(&window, key[0].key(), Qt::AltModifier);
        return !key.isEmpty();
    };
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        if (!Shown(*box, window) || !box->isEnabled())
            continue;
        const bool before = box->isChecked();
        if (!press(box->text()))
            continue;
        // The key clicks the box as the mouse would, pressed for a moment.
        if (!QTest::qWaitFor([&] { return box->isChecked() != before; }, 1000))
            faults << "Alt and the key of \"" + box->text() + "\" did not tick it";
        box->setChecked(before);
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->buddy() || !Shown(*label, window) || !label->buddy()->isEnabled())
            continue;
        if (!press(label->text()))
            continue;
        QWidget* focus = QApplication::focusWidget();
        if (focus != label->buddy() && !label->buddy()->isAncestorOf(focus))
            faults << "Alt and the key of \"" + label->text() + "\" did not reach its box";
    }
    return faults;
}

} // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowHasAccessKeysOfItsOwn() {
        AppFixture app;
        QVERIFY(app.Start());
        QStringList faults;
        const QStringList visited = WindowTour(app).Run([&](QWidget& window, const QString& stop) {
            if (!kWindowsWithAccessKeys.contains(stop))
                return;
            QStringList found = AccessKeyFaults(window);
            found += UnreachedControls(window);
            for (const QString& fault : found)
                faults << stop + ": " + fault;
        });
        for (const QString& stop : kWindowsWithAccessKeys)
            QVERIFY2(visited.contains(stop), qPrintable(stop + " was never shown"));
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault)); // a failure message is cut short
        QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
