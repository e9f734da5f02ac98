// An event loop that ends when the window it watches is hidden or destroyed.
#include "compose/WaitWhileVisible.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace glyphora {
namespace {

class HideWatcher final : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    // A minimised window gets a Hide event too but stays visible: keep waiting then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

void WaitWhileVisible(QWidget* window) {
    if (window == nullptr || !window->isVisible())
        return;
    QEventLoop loop;
    HideWatcher watcher(loop);
    QPointer<QWidget> guard(window);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    if (guard)
        guard->removeEventFilter(&watcher);
}

} // namespace glyphora
