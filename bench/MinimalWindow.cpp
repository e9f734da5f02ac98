// The yardstick of the start-up benchmark: the least a Qt 6 program with a main window of the
// same kind shows (a menu bar with menus, four line edits, a status bar), with nothing loaded.
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    for (const char* title : {"&File", "&Edit", "&Words", "&Tools", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        menu->addAction("Item");
    }
    auto* fields = new QWidget(&window);
    auto* form = new QFormLayout(fields);
    for (const char* label : {"Gardiner", "Transliteration", "Meaning", "Comment"})
        form->addRow(label, new QLineEdit(fields));
    window.setCentralWidget(fields);
    window.statusBar()->showMessage("Ready");
    window.show();
    return QApplication::exec();
}
