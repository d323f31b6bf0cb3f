// The reference: a Qt widgets program that shows one maximised window and ends
// after its first paint.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0xD6, 0xDF, 0xF7));
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window w;
  w.setWindowTitle("Minimal");
  // The whole screen first, as the program does, for a display without a
  // window manager to maximise it (such as Xvfb): it would stay at 640 x 480.
  w.setGeometry(QGuiApplication::primaryScreen()->geometry());
  w.showMaximized();
  return app.exec();
}
