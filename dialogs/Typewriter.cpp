// The typewriter's keys, its Order menu and where it opens beside the window that asks for it.
#include "dialogs/Typewriter.h"

#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <functional>

#include "dialogs/OrderMenu.h"
#include "dialogs/TransliterationAlphabet.h"
#include "ui/FieldBox.h"
#include "ui/PlaceTwips.h"
#include "ui/ScreenPlacement.h"

namespace glyphora {

namespace {

constexpr int kClientWidth = 6072;
constexpr int kClientHeight = 4452;
constexpr int kKeyWidth = 520;
constexpr int kKeyHeight = 444;
constexpr int kKeyPitch = 600;
constexpr int kKeyPointSize = 12;

struct KeyPlace {
    int left;
    int top;
};

// Rows of digits, signs and letters; the last three letters of the bottom row run from right to
// left, so on screen the row ends with key 41, 40, 39.
KeyPlace KeyPosition(int i) {
    if (i < 10)
        return {120 + kKeyPitch * i, 600};
    if (i < 15)
        return {1440 + kKeyPitch * (i - 10), 1200};
    if (i < 24)
        return {360 + kKeyPitch * (i - 15), 1800};
    if (i < 33)
        return {120 + kKeyPitch * (i - 24), 2400};
    if (i < 39)
        return {240 + kKeyPitch * (i - 33), 3000};
    return {5040 - kKeyPitch * (i - 39), 3000};
}

// The one typewriter hangs below the root of the asking window's parents (the main window), so
// it outlives the Search and lookup windows that open it.
QWidget* RootOf(QWidget& widget) {
    QWidget* root = &widget;
    while (root->parentWidget() != nullptr)
        root = root->parentWidget();
    return root;
}

frmTypewriter& TypewriterFor(AppContext& context, QWidget& asking) {
    if (auto* existing = qobject_cast<frmTypewriter*>(context.state.TypewriterWindow.data()))
        return *existing;
    auto* typewriter = new frmTypewriter(context.state, RootOf(asking));
    context.state.TypewriterWindow = typewriter;
    return *typewriter;
}

// Shown first: the frame around the window, and so its outer size, is known only then.
void ShowBeside(frmTypewriter& typewriter, const std::function<int(int width)>& leftFor,
                const QWidget& beside) {
    typewriter.show();
    typewriter.move(leftFor(typewriter.frameGeometry().width()), typewriter.frameGeometry().top());
    KeepOnScreen(typewriter, beside);
    typewriter.raise();
}

} // namespace

std::array<QString, kTypewriterKeys> TypewriterKeyTexts(int order) {
    const QString letters = order == 0 ? kEgyptologicalOrder : kAlphabeticalOrder;
    // The trailing blanks of the first two parts make the split give exactly 42 texts.
    const QStringList parts =
        (QStringLiteral("1 2 3 4 5 6 7 8 9 0 ") + QStringLiteral("? / . , = ") + letters)
            .split(' ');
    std::array<QString, kTypewriterKeys> keys;
    for (int i = 0; i < kTypewriterKeys && i < parts.size(); ++i)
        keys[static_cast<std::size_t>(i)] = parts[i];
    return keys;
}

frmTypewriter::frmTypewriter(WindowState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Tool), state_(state) {
    setObjectName("frmTypewriter");
    setWindowTitle("Typewriter");

    const OrderMenu order = AddOrderMenu(*this);
    mnuEgypt = order.mnuEgypt;
    mnuLatin = order.mnuLatin;
    connect(mnuEgypt, &QAction::triggered, this, [this] { SetKeyOrder(0); });
    connect(mnuLatin, &QAction::triggered, this, [this] { SetKeyOrder(-1); });

    auto* keyboard = new QWidget(this);
    keyboard->setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    setCentralWidget(keyboard);

    const QFont keyFont("Transliteration", kKeyPointSize);
    for (int i = 0; i < kTypewriterKeys; ++i) {
        auto* key = new QPushButton(keyboard);
        key->setObjectName(QString("btnKey_%1").arg(i));
        key->setFont(keyFont);
        key->setAutoDefault(false);
        key->setFocusPolicy(Qt::NoFocus);
        const KeyPlace place = KeyPosition(i);
        PlaceTwips(*key, place.left, place.top, kKeyWidth, kKeyHeight);
        connect(key, &QPushButton::clicked, this,
                [this, i] { Append(keys_[static_cast<std::size_t>(i)]); });
        btnKey[static_cast<std::size_t>(i)] = key;
    }
    btnKey[10]->setStyleSheet("background-color: #C0FFC0");
    btnKey[10]->setToolTip("Wildcard = Any one character");
    btnKey[11]->setStyleSheet("background-color: #C0FFC0");
    btnKey[11]->setToolTip("Wildcard = 0 or more characters");

    const QFont plainFont("Calibri");
    btnSpace = new QPushButton("Space", keyboard);
    btnSpace->setObjectName("btnSpace");
    btnSpace->setFont(plainFont);
    btnSpace->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(*btnSpace, 960, 3600, 3852, 444);
    connect(btnSpace, &QPushButton::clicked, this, [this] { Append(" "); });
    btnBksp = new QPushButton("<- BackSpace", keyboard);
    btnBksp->setObjectName("btnBksp");
    btnBksp->setFont(plainFont);
    btnBksp->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(*btnBksp, 4320, 120, 1452, 372);
    connect(btnBksp, &QPushButton::clicked, this, &frmTypewriter::BackSpace);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetKeyOrder(0);
}

void frmTypewriter::SetKeyOrder(int order) {
    keys_ = TypewriterKeyTexts(order);
    mnuEgypt->setChecked(order == 0);
    mnuLatin->setChecked(order != 0);
    setWindowTitle(order == 0 ? "Typewriter - Egyptological" : "Typewriter - Alphabetical");
    for (int i = 0; i < kTypewriterKeys; ++i)
        btnKey[static_cast<std::size_t>(i)]->setText(keys_[static_cast<std::size_t>(i)]);
}

QLineEdit* frmTypewriter::WritableTarget() const {
    QLineEdit* target = state_.TypewriterTarget;
    // A box that takes no typing (the fields during a review) takes none from here either.
    return target != nullptr && !target->isReadOnly() && target->isEnabled() ? target : nullptr;
}

// The typewriter always works at the end of the target's text, wherever its cursor stands.
void frmTypewriter::Append(const QString& text) {
    if (QLineEdit* target = WritableTarget())
        SetFieldText(target, FieldText(target) + text);
}

void frmTypewriter::BackSpace() {
    QLineEdit* target = WritableTarget();
    if (target != nullptr && !FieldText(target).isEmpty())
        SetFieldText(target, FieldText(target).chopped(1));
}

frmTypewriter& OpenTypewriterBesideMain(AppContext& context, QWidget& main) {
    frmTypewriter& typewriter = TypewriterFor(context, main);
    ShowBeside(
        typewriter,
        [&main](int width) {
            const QRect frame = main.frameGeometry();
            const int left = frame.left() - width;
            return left < main.screen()->availableVirtualGeometry().left()
                       ? frame.left() + frame.width()
                       : left;
        },
        main);
    return typewriter;
}

frmTypewriter& OpenTypewriterBeside(AppContext& context, QWidget& window) {
    frmTypewriter& typewriter = TypewriterFor(context, window);
    ShowBeside(
        typewriter,
        [&window](int width) {
            const QRect frame = window.frameGeometry();
            const QRect screen = window.screen()->geometry();
            const int left = frame.left() + frame.width();
            return left + width > screen.left() + screen.width() ? frame.left() - width : left;
        },
        window);
    return typewriter;
}

} // namespace glyphora
