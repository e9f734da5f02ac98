// The transliteration table's two lines, its Order menu and where it opens.
#include "dialogs/TransTable.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "dialogs/LetterRow.h"
#include "dialogs/OrderMenu.h"
#include "dialogs/TransliterationAlphabet.h"
#include "ui/PlaceTwips.h"
#include "ui/ScreenPlacement.h"

namespace glyphora {

namespace {

constexpr int kClientWidth = 8544;
constexpr int kClientHeight = 1644;
constexpr int kLetterPointSize = 14;

// The lower line as designed: two blanks before H and before S were meant to keep the plain
// letters under the wider signs. The first choice in the Order menu replaces it with the
// single-blank text; the letters stand in cells either way.
constexpr const char* kDesignPlainLine = "A i y j a w b p f m n r h  H x X z s  S q o k g t T d D";

// Both rows of letters share their left edge and width, and so their cells.
constexpr int kLettersLeft = 1560;
constexpr int kLettersWidth = 6552;

template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                 int left, int top, int width, int height) {
    auto* label = new Label(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    PlaceTwips(*label, left, top, width, height);
    return label;
}

} // namespace

frmTransTable::frmTransTable(QWidget* parent) : QMainWindow(parent, Qt::Tool) {
    setObjectName("frmTransTable");
    setWindowTitle("Transliteration table: Egyptological order");

    const OrderMenu order = AddOrderMenu(*this);
    mnuEgypt = order.mnuEgypt;
    mnuLatin = order.mnuLatin;
    mnuEgypt->setChecked(true);
    connect(mnuEgypt, &QAction::triggered, this, [this] { ShowOrder(true); });
    connect(mnuLatin, &QAction::triggered, this, [this] { ShowOrder(false); });

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    setCentralWidget(client);
    const QFont arial("Arial");
    MakeLabel(client, "Label3", "Transliteration", arial, 240, 120, 1332, 252);
    Label2 = MakeLabel<LetterRow>(client, "Label2", kEgyptologicalOrder,
                                  QFont("Transliteration", kLetterPointSize), kLettersLeft, 360,
                                  kLettersWidth, 492);
    MakeLabel(client, "Label4", "MdC equivalent", arial, 120, 840, 1332, 252);
    Label1 =
        MakeLabel<LetterRow>(client, "Label1", kDesignPlainLine, QFont("Cambria", kLetterPointSize),
                             kLettersLeft, 960, kLettersWidth, 492);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTransTable::ShowOrder(bool egyptological) {
    const QString letters = egyptological ? kEgyptologicalOrder : kAlphabeticalOrder;
    Label1->setText(letters);
    Label2->setText(letters);
    mnuEgypt->setChecked(egyptological);
    mnuLatin->setChecked(!egyptological);
    setWindowTitle(egyptological ? "Transliteration Table: Egyptological order"
                                 : "Transliteration Table: Alphabetical order");
}

frmTransTable& OpenTransTable(QPointer<frmTransTable>& table, QWidget& main) {
    const bool created = table == nullptr;
    if (created)
        table = new frmTransTable(&main);
    // Shown first: the frame around the window, and so its outer height, is known only then.
    table->show();
    const QRect mainFrame = main.frameGeometry();
    const int left = created ? mainFrame.left() : table->frameGeometry().left();
    int top = mainFrame.top() - table->frameGeometry().height();
    if (top < main.screen()->availableVirtualGeometry().top())
        top = mainFrame.top() + mainFrame.height();
    table->move(left, top);
    KeepOnScreen(*table, main);
    table->raise();
    return *table;
}

} // namespace glyphora
